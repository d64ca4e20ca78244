#pragma once
// Every picture of the game: its drawing under scenes/art/, natural size and transparency.
#include <span>
#include <string_view>

#include "game/modelo.h"

namespace garrofo {

enum class Figura : uint8_t {
    Virgen, Fantasma,
    VerboIrA, VerboMirar, VerboHablar, VerboCoger, VerboUsar,
    Siguiente, Menu, Titulo, PaginaDiario, Icono, Pista,
};

struct Dibujo {
    std::string_view archivo;  // under scenes/art/
    int ancho, alto;           // pixels
    bool transparente;         // figures: the scene shows through outside them
    bool espejo = false;       // drawn mirrored left to right
    std::string_view nombre = {};  // what a scene shows
};

const Dibujo* DibujoDe(Holder h);  // nullptr for Holder::Ninguno
const Dibujo& DibujoDe(Figura f);
std::span<const Dibujo> TodosLosDibujos();

}  // namespace garrofo
