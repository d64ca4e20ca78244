#pragma once
// The pictures of the game, drawn from their SVG files at their natural pixel size.
#include <future>
#include <vector>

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
// Safe to call from any thread.
const QImage& Dibujar(const Dibujo& d);

// Draws `dibujos`, in that order, on a thread of its own at the screen's present scale, so that
// showing them later costs no drawing. The future waits for that thread when it goes.
[[nodiscard]] std::future<void> DibujarDeAntemano(std::vector<const Dibujo*> dibujos);

}  // namespace garrofo::qt
