// The safe pad: a heading, the ten symbol buttons in two columns, and the button to give up.
#include <vector>

#include "side/caja.h"
#include "vista/disposicion.h"

namespace garrofo {

namespace {

std::vector<Control> controles() {
    std::vector<Control> c{
        {"Label1", Tipo::Etiqueta, {1320, 120, 3015, 495}, "Inicie la combinación",
         {Familia::MsSansSerif, 12, true, true}, kTextoDeVentana},
    };
    for (const BotonSimbolo& b : BotonesDeLaCaja())
        c.push_back({b.control, Tipo::Boton, {b.left, b.top, 975, 495}, b.caption});
    c.push_back({"NiPutaIdea", Tipo::Boton, {120, 3960, 1695, 375}, "Ni puta idea"});
    return c;
}

}  // namespace

const Disposicion& DisposicionCaja() {
    static const std::vector<Control> c = controles();
    static const Disposicion d{"Combinación de la caja fuerte", {0, 0, 5445, 4485}, false, std::nullopt, c};
    return d;
}

}  // namespace garrofo
