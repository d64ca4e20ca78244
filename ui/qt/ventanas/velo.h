#pragma once
// A side window drawn inside the game window. Where the platform can neither place a side window
// nor keep it over the game (Wayland: the compositor puts it where it likes, may bring a
// full-screen game up over it, and the title bar Qt draws there lets the player minimise it, which
// the program cannot undo), the diary, the safe and the end window are drawn inside the game
// window instead: centred on a cover that takes every press meant for the game, with the
// keyboard, and a window of their own again once they hide.
class QWidget;

namespace garrofo::qt {

class VentanaBase;

// Whether a side window shown now over `juego` goes inside it: on Wayland (or everywhere, once
// DibujarDentroSiempre asks) with the game window on show, windowed or filling the screen.
bool VaDentro(const QWidget& juego);
// The window tests have no Wayland: they ask for the side windows inside with this.
void DibujarDentroSiempre(bool si);

// Shows the hidden side window `lateral` inside `juego`, over the cover, with the keyboard; the
// game window is blocked as a modal window blocks it.
void MostrarDentro(VentanaBase& lateral, QWidget& juego);
// Once `lateral` has hidden: the top-level modal window it was, transient for `juego`, the cover
// gone and the game's keyboard focus back where it was.
void SacarFuera(VentanaBase& lateral, QWidget& juego);

// The side window drawn inside the game window now, or none.
QWidget* LateralDentro();

}  // namespace garrofo::qt
