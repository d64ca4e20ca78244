// The "Partidas" window: the saved games, one entry each with its scene's picture, and the
// buttons that load, delete and close.
#include <array>

#include "vista/disposicion.h"

namespace garrofo {

const Disposicion& DisposicionPartidas() {
    static const std::array<Control, 4> c{{
        {"lista", Tipo::Lista, {120, 120, 7320, 4440}, {}, {}, kTextoDeVentana, kFondoDeVentana},
        {"Cargar", Tipo::Boton, {120, 4680, 1095, 375}, "Cargar"},
        {"Borrar", Tipo::Boton, {1320, 4680, 1095, 375}, "Borrar"},
        {"Cerrar", Tipo::Boton, {6345, 4680, 1095, 375}, "Cerrar"},
    }};
    // The list, walked with the arrows.
    static constexpr std::string_view foco[] = {"lista"};
    static const Disposicion d{"Partidas", {0, 0, 7560, 5160}, false, std::nullopt, c, {}, foco};
    return d;
}

// An entry's picture: the scene a fifth of its size, 109 x 79 pixels at 1x.
const Sitio kMiniatura{0, 0, 1635, 1185};

}  // namespace garrofo
