#include "scenes/catalogo.h"

#include <array>

namespace garrofo {

namespace {

// Holders in their order: the twelve scenes, then the monk's four frames; then the other figures
// in the order of Figura.
constexpr std::array<Dibujo, 29> kDibujos{{
    {"escena-01-fachada.svg", 545, 397, false, false, "Fachada de la casa"},
    {"escena-02-cementerio.svg", 548, 398, false, false, "Cementerio"},
    {"escena-03-jardin.svg", 548, 398, false, false, "Jardín"},
    {"escena-04-entrada.svg", 545, 397, false, false, "Vestíbulo"},
    {"escena-05-escalera.svg", 545, 397, false, false, "Recibidor de la escalera"},
    {"escena-06-cocina.svg", 545, 397, false, false, "Cocina"},
    {"escena-07-pasillo.svg", 545, 397, false, false, "Corredor"},
    {"escena-08-aseo.svg", 545, 397, false, false, "Cuarto de baño"},
    {"escena-09-dormitorio.svg", 545, 397, false, false, "Dormitorio"},
    {"escena-10-salon.svg", 545, 397, false, false, "Salón"},
    {"escena-11-cuarto-caja.svg", 545, 397, false, false, "Cuarto de la caja fuerte"},
    {"escena-12-sotano.svg", 547, 398, false, false, "Sótano"},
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

constexpr size_t kPrimeraFigura = 16;

}  // namespace

const Dibujo* DibujoDe(Holder h) {
    if (h == Holder::Ninguno) return nullptr;
    return &kDibujos[static_cast<size_t>(h) - 1];
}

const Dibujo& DibujoDe(Figura f) { return kDibujos[kPrimeraFigura + static_cast<size_t>(f)]; }

std::span<const Dibujo> TodosLosDibujos() { return kDibujos; }

}  // namespace garrofo
