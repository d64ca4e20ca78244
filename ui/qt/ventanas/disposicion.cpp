#include "ui/qt/ventanas/disposicion.h"

#include "ui/qt/dibujo/escala.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace garrofo::qt {

// A place of the 1x layout first, then zoomed: every control lands within half a pixel of its 1x
// place times the zoom, and at 1x nothing changes.
int APixeles(float twips) { return Escalar(static_cast<double>(std::lround(twips / kTwipsPorPixel))); }

QRect EnPixeles(const Sitio& s) {
    return {APixeles(static_cast<float>(s.left)), APixeles(static_cast<float>(s.top)),
            APixeles(static_cast<float>(s.width)), APixeles(static_cast<float>(s.height))};
}

QFont FuenteDe(const Letra& l) {
    QFont f;
    switch (l.familia) {
        // "Arial Black" has no free twin as heavy; DejaVu Sans Bold is the closest installed.
        case Familia::ArialBlack: f.setFamily("DejaVu Sans"); f.setBold(true); break;
        case Familia::Arial:
        case Familia::MsSansSerif:
        case Familia::PorDefecto: f.setFamily("Liberation Sans"); break;
        case Familia::Estrecha: f.setFamily("Liberation Sans Narrow"); break;
    }
    if (l.negrita) f.setBold(true);
    f.setUnderline(l.subrayada);
    f.setPixelSize(std::max(1, Escalar(std::round(l.puntos * 96.0 / 72.0))));
    return f;
}

const Control& ControlDe(const Disposicion& d, std::string_view nombre) {
    for (const Control& c : d.controles)
        if (c.nombre == nombre) return c;
    throw std::out_of_range("no control " + std::string(nombre));
}

}  // namespace garrofo::qt
