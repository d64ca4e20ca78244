#pragma once
// Which window the player is in: a window of the desktop, or a side window drawn inside the game
// window, which has its own keys, its own focus and blocks the game as a window would.
class QWidget;

namespace garrofo::qt {

// The window `w` belongs to: the nearest of `w` and its ancestors that is a window or a side
// window drawn inside another. None for none.
QWidget* VentanaDe(const QWidget* w);

// Where the program's model says the player is, as drawn: the binding answers while it lives.
class DondeEstaElJugador {
public:
    virtual ~DondeEstaElJugador() = default;
    virtual QWidget* QueBloquea() const = 0;
    virtual QWidget* EnFrente() const = 0;
};
void PreguntarA(const DondeEstaElJugador* donde);
void DejarDePreguntarA(const DondeEstaElJugador* donde);

// The window that blocks every other now: a modal window, or the window drawn inside the game
// window on top (a side window or a box); none when nothing blocks.
QWidget* VentanaQueBloquea();

// The window in front, where the keys go: the one that blocks, or else the top window on show.
QWidget* VentanaEnFrente();

// The top-level window that a box opened over `w` belongs to: a window drawn inside the game has
// no frame of its own, and its boxes belong to the game window (and are drawn inside it too).
QWidget* DuenoDeCaja(QWidget* w);

}  // namespace garrofo::qt
