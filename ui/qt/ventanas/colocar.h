#pragma once
// Where a window goes on the screen: centred over the window it belongs to, and kept on the screen.
#include <QWidget>

class QScreen;

namespace garrofo::qt {

// The screen `w` is on, or the primary one before it is shown on any.
const QScreen* PantallaDe(const QWidget& w);

// Neither moves a widget drawn inside another window: what holds it places it.

// Centres `w`, its frame included, on `dueno`'s frame (on the screen's free area when there is none
// or it is hidden), as far as the screen has room. Before the window manager has framed `w`, its
// frame is taken to be like the owner's: a first showing lands where it will stay.
void CentrarSobre(QWidget& w, const QWidget* dueno);

// Moves the window `w` on show (its frame included) so that it lies wholly on its screen, as far
// as it fits: a box grown with the zoom over a window larger than the screen.
void MeterEnPantalla(QWidget& w);

// The margins the style gives the layout of a window: a box drawn inside another window keeps
// them, and so the size it has as a window (the style gives a child's layout narrower ones).
QMargins MargenesDeVentana(const QWidget& w);

// The room a box that fits itself to the screen has: the free area of its screen (the screen of
// the window it answers), or, drawn inside another window, that window's area.
QRect Cabida(const QWidget& w);

}  // namespace garrofo::qt
