#pragma once
// Windows drawn inside the game window. Where the platform can neither place a window nor keep it
// over the game (Wayland: the compositor puts it where it likes, may bring a full-screen game up
// over it, hands the keyboard to the game on a click beside it, and the title bar Qt draws there
// lets the player minimise it, which the program cannot undo), the diary, the safe, the end
// window, the message boxes and the keys box are drawn inside the game window instead: each
// centred on a cover of its own that takes every press meant for what lies under it, with the
// keyboard, and a window again once it hides. A box over the diary so covers the diary too.
#include <functional>

class QDialog;
class QWidget;

namespace garrofo::qt {

// Whether a window shown now over `juego` goes inside it: on Wayland (or everywhere, once
// DibujarDentroSiempre asks) with the game window on show, windowed or filling the screen.
bool VaDentro(const QWidget& juego);
// The window tests have no Wayland: they ask for the windows inside with this.
void DibujarDentroSiempre(bool si);

// Shows the hidden window `cosa` inside `juego`, over a cover laid over the game and whatever is
// drawn inside it already, with the keyboard; what lies under it is blocked as a modal window
// blocks it.
void MostrarDentro(QWidget& cosa, QWidget& juego);
// Once `cosa` has hidden: the window it was (its parent, kind and modality back, transient for
// `juego` when it has no parent), its cover gone and the keyboard back where it was before it.
void SacarFuera(QWidget& cosa, QWidget& juego);

// Shows the dialog `caja`, made with the window it answers as its parent, and returns at once:
// inside `juego` (if given) when it answers the game (or what is drawn inside it) and VaDentro holds, else
// as a modal window of its own. Once answered it is taken out, `alContestar` gets its result (what
// exec() would have returned), and it is deleted.
void MostrarCaja(QDialog* caja, QWidget* juego, std::function<void(int)> alContestar = {});

// What is drawn inside the game window on top of the rest now, or none.
QWidget* LoDeDentro();

// The program ends: everything drawn inside `juego` hides and is taken out, the top first.
void SacarTodoFuera(QWidget& juego);

}  // namespace garrofo::qt
