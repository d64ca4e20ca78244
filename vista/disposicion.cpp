/*
 * Turns a design font into an installed one at the present zoom, and finds a control by name, the
 * first match winning.
 */
#include "vista/disposicion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "vista/escala.h"

namespace garrofo {

Tipografia TipografiaDe(const Letra& l) {
    // A point is 1/72 inch, so 8.25 points at 96 dpi are 11 pixels, rounded before Escalar; max
    // keeps the result from falling below 1.
    Tipografia t{"Liberation Sans", l.negrita, l.subrayada, std::max(1, Escalar(std::round(l.puntos * 96.0 / 72.0)))};
    switch (l.familia) {
        // "Arial Black" has no free twin as heavy; DejaVu Sans Bold is the closest installed.
        case Familia::ArialBlack: t.familia = "DejaVu Sans"; t.negrita = true; break;
        case Familia::Arial:
        case Familia::MsSansSerif:
        case Familia::PorDefecto: break;
        case Familia::Estrecha: t.familia = "Liberation Sans Narrow"; break;
    }
    return t;
}

const Control& ControlDe(const Disposicion& d, std::string_view nombre) {
    for (const Control& c : d.controles)
        if (c.nombre == nombre) return c;
    throw std::out_of_range("no control " + std::string(nombre));
}

}  // namespace garrofo
