#pragma once
// Pictures drawn ahead on a thread of its own, so that neither a window, a change of scene nor a
// change of zoom waits for an SVG drawing: what the game may show next, at the present zoom.
#include <cstdint>
#include <vector>

#include <QSize>

#include "scenes/catalogo.h"
#include "ui/qt/trabajador.h"

namespace garrofo::qt {

class DibujosDeAntemano {
public:
    DibujosDeAntemano() = default;
    DibujosDeAntemano(const DibujosDeAntemano&) = delete;
    DibujosDeAntemano& operator=(const DibujosDeAntemano&) = delete;

    // What the game window in scene `escena` may show next: that scene first, the monk, the
    // verbs and the actors, then the scenes one step away. Lets go of the pictures of other
    // scenes and of another zoom, and puts these in place of whatever was still to draw.
    void PrepararEscena(int16_t escena);
    // The title menu's picture, for the first window: alone while the program starts.
    void PrepararTitulo();
    // The title menu's picture, then the first scene and what the game window shows.
    void PrepararInicio();

    // Blocks until nothing is left to draw (for the tests and the bench).
    void Esperar() { hilo_.Esperar(); }

private:
    void pedir(const std::vector<const Dibujo*>& dibujos);

    // At the end the picture being drawn is finished and the rest dropped.
    Trabajador hilo_{false};
};

}  // namespace garrofo::qt
