#pragma once
// The pictures of the game, drawn from their SVG files at their natural pixel size.
#include <QImage>
#include <QString>

#include "scenes/catalogo.h"

namespace garrofo::qt {

// Draws `d` from `carpeta` at its natural size times `escala` (the screen's device pixel ratio;
// the logical size stays the natural one). A file that is missing or not a valid drawing gives a
// stand-in of the same size: opaque grey for an opaque picture, a grey block on a transparent
// ground for a figure.
QImage DibujarDesde(const Dibujo& d, const QString& carpeta, double escala);

// The picture drawn from the files built into the program, once per picture and screen scale.
const QImage& Dibujar(const Dibujo& d);

}  // namespace garrofo::qt
