#pragma once
// Which windows are on show, in which order, which one blocks the rest, and the message boxes
// waiting to be answered: the program's one answer to "where is the player", which every
// front-end draws and none keeps for itself.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/modelo.h"

namespace garrofo {

// A message box with a single OK button.
struct Caja {
    std::string texto, titulo;
    Icono icono = Icono::Ninguno;
    bool operator==(const Caja&) const = default;
};

struct Ventanas {
    std::vector<Ventana> aLaVista;  // bottom to top, in the order they were shown
    std::vector<Ventana> modales;   // those of them that block what lies under them, bottom to top
    std::deque<Caja> cajas;         // waiting to be answered: the first is on show, over everything

    bool Visible(Ventana v) const;
    bool Modal(Ventana v) const;
    // The window that blocks every other now (the top one of the modal ones), if any.
    std::optional<Ventana> QueBloquea() const;
    // The window in front: the one that blocks, else the top one on show.
    std::optional<Ventana> EnFrente() const;

    void Mostrar(Ventana v, bool modal);  // on top of the rest
    void Ocultar(Ventana v);
};

}  // namespace garrofo
