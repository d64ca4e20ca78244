/*
 * Keeps every drawing in one fixed table and finds a row by arithmetic on an enum value, with no
 * search. Scenes and the monk's frames are reached through Holder, the remaining figures through
 * Figura, so the order of the rows has to match both enums. What is handed out points into the
 * table itself and lasts as long as the program.
 */
#include "scenes/catalogo.h"

#include <array>

namespace garrofo {

namespace {

// Holders in their order: the twelve scenes, then the monk's four frames; then the other figures
// in the order of Figura.
constexpr std::array<Dibujo, 29> kDibujos{{
    {"escena-01-fachada.svg", 545, 397, false, false, "front of the house"},
    {"escena-02-cementerio.svg", 548, 398, false, false, "cemetery"},
    {"escena-03-jardin.svg", 548, 398, false, false, "garden"},
    {"escena-04-entrada.svg", 545, 397, false, false, "entrance hall"},
    {"escena-05-escalera.svg", 545, 397, false, false, "staircase hall"},
    {"escena-06-cocina.svg", 545, 397, false, false, "kitchen"},
    {"escena-07-pasillo.svg", 545, 397, false, false, "corridor"},
    {"escena-08-aseo.svg", 545, 397, false, false, "bathroom"},
    {"escena-09-dormitorio.svg", 545, 397, false, false, "bedroom"},
    {"escena-10-salon.svg", 545, 397, false, false, "living room"},
    {"escena-11-cuarto-caja.svg", 545, 397, false, false, "safe room"},
    {"escena-12-sotano.svg", 547, 398, false, false, "basement"},
    {"prota1.svg", 60, 158, true},
    {"prota2.svg", 60, 158, true},
    {"prota1.svg", 60, 158, true, true},
    {"prota2.svg", 60, 158, true, true},
    {"virgen.svg", 60, 158, true},
    {"fantasma.svg", 100, 153, true},
    {"verbo-ir-a.svg", 110, 45, false},
    {"verbo-mirar.svg", 127, 56, false},
    {"verbo-hablar.svg", 128, 44, false},
    {"verbo-coger.svg", 127, 49, false},
    {"verbo-usar.svg", 116, 50, false},
    {"siguiente.svg", 110, 33, false},
    {"menu.svg", 57, 29, true},
    {"titulo.svg", 414, 130, true},
    {"pagina-diario.svg", 300, 461, false},
    {"icono.svg", 32, 32, false},
    {"pista.svg", 20, 29, true},
}};

// Twelve scenes plus four monk frames come first, so Figura::Fantasma, value 1, lands on row 17,
// "fantasma.svg". A row added before the figures must raise this number too, or each figure shows
// its neighbour's drawing.
constexpr size_t kPrimeraFigura = 16;

}  // namespace

const Dibujo* DibujoDe(Holder h) {
    if (h == Holder::Ninguno) return nullptr;
    // Ninguno has no row, hence the minus one: value 1 is row 0.
    return &kDibujos[static_cast<size_t>(h) - 1];
}

const Dibujo& DibujoDe(Figura f) { return kDibujos[kPrimeraFigura + static_cast<size_t>(f)]; }

std::span<const Dibujo> TodosLosDibujos() { return kDibujos; }

}  // namespace garrofo
