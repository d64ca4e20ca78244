#pragma once
// The pictures of the game, drawn from their SVG files at the size they are shown at: their
// natural size times the zoom, for the screen's device pixel ratio. Never a finished picture
// scaled up.
#include <set>

#include <QImage>
#include <QSize>
#include <QString>

#include "scenes/catalogo.h"

namespace garrofo::qt {

// Draws `d` from `carpeta` at the logical size `tamano` times `escala` (the screen's device
// pixel ratio). A file that is missing or not a valid drawing gives a stand-in of the same size:
// opaque grey for an opaque picture, a grey block on a transparent ground for a figure.
QImage DibujarDesde(const Dibujo& d, const QString& carpeta, QSize tamano, double escala);

// `d`'s natural size times the present zoom, in logical pixels.
QSize TamanoConZoom(const Dibujo& d);

// The picture drawn from the files built into the program at `tamano` for the screen's scale,
// once: kept until `Podar` lets it go. Safe to call from any thread; a call for a picture that
// another thread is drawing waits for that drawing.
QImage Dibujar(const Dibujo& d, QSize tamano);
inline QImage Dibujar(const Dibujo& d) { return Dibujar(d, TamanoConZoom(d)); }

// The same for a thread that is not the GUI's: the screen's scale and the zoom it was asked for
// at, read on the GUI thread.
QImage DibujarPara(const Dibujo& d, QSize tamano, double escala, double zoom);

// The screen's device pixel ratio. GUI thread only.
double EscalaDePantalla();

// Lets go of every picture drawn for another zoom than the present one, and of every scene
// but `escenas`: what the game may show next, so memory stays bounded at any zoom.
void Podar(const std::set<const Dibujo*>& escenas);

// How many bytes of pictures are kept, and whether one of `d`'s is, for the tests.
long long BytesDeDibujos();
bool EnMemoria(const Dibujo& d);

}  // namespace garrofo::qt
