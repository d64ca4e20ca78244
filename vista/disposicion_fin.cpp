// The end window: the monk, the congratulation, the end text, how many hints the game took, and
// the button that ends it all.
#include <array>

#include "side/fin.h"
#include "vista/disposicion.h"

namespace garrofo {

const Disposicion& DisposicionFin() {
    static const std::array<Control, 6> c{{
        {"Image1", Tipo::Imagen, {120, 120, 900, 2370}},
        {"Label1", Tipo::Etiqueta, {1320, 120, 4815, 375}, kTituloFin, {Familia::MsSansSerif, 12, true, true}, kTextoDeVentana},
        {"Label2", Tipo::Etiqueta, {1200, 600, 4935, 975}, kTextoFin, {}, kTextoDeVentana},
        {"Label4", Tipo::Etiqueta, {1200, 1620, 4935, 255}, {}, {}, kTextoDeVentana},
        {"Label3", Tipo::Etiqueta, {2880, 1920, 975, 255}, "FIN", {Familia::MsSansSerif, 12, true}, kTextoDeVentana},
        {"Command1", Tipo::Boton, {5280, 2040, 1095, 375}, "Fin"},
    }};
    static const std::array<Accesible, 1> a{{{"Image1", Rol::Grafico, "Monje"}}};
    static const Disposicion d{"Fin del Juego", {0, 0, 6495, 2580}, false, std::nullopt, c, a};
    return d;
}

}  // namespace garrofo
