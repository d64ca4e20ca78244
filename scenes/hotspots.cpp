/*
 * Turns a point in a scene into the name of the thing there, from one table of rectangles in
 * twips. Pointing and pressing each go through the whole table and filter it by scene and by use,
 * so a thing may have a different rectangle for each. Pointing only changes the caption, while a
 * press also clears the replies, sets the walk going and may end the pending verb.
 */
#include "scenes/hotspots.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "game/juego.h"

namespace garrofo {

namespace {

using U = UsoHotspot;

// Scene 5's left door differs between pressing and pointing; the bedroom's wardrobe and bed and
// the safe end the pending verb.
const std::array kHotspots{
    Hotspot{1, "Luna", 2445, 3840, 525, 3000},
    Hotspot{1, "Casa", 5055, 6675, 2580, 5325},
    Hotspot{1, "Cementerio", 7005, 8100, 1635, 5865},
    Hotspot{1, "Jardin", 15, 795, 2220, 5865},

    Hotspot{2, "Tumba 1", 990, 2175, 2445, 3270},
    Hotspot{2, "Tumba 2", 3845, 4695, 2490, 3495},
    Hotspot{2, "Tumba 3", 7005, 7665, 3180, 4200},
    Hotspot{2, "Tierra", 6435, 6570, 3735, 3855},
    Hotspot{2, "Principal", 15, 930, 3990, 5940},

    Hotspot{3, "Principal", 7260, 8130, 3045, 5880},
    Hotspot{3, "Sótano", 5025, 6120, 3630, 4380},

    Hotspot{4, "Puerta", 285, 1230, 2430, 5760},
    Hotspot{4, "Pasillo", 7410, 8070, 2895, 5835},
    Hotspot{4, "Cuadro Izquierdo", 2310, 3840, 1500, 3135},
    Hotspot{4, "Cuadro Derecho", 5175, 6795, 1543, 2430},

    Hotspot{5, "Puerta Izquierda", 875, 3165, 2520, 5595, U::Clic},
    Hotspot{5, "Puerta Izquierda", 575, 3165, 2520, 4595, U::Encima},
    Hotspot{5, "Puerta Derecha", 4860, 6765, 75, 1950},
    Hotspot{5, "Principal", 225, 765, 965, 6885},
    Hotspot{5, "Pasillo", 7305, 8040, 2505, 5865},

    Hotspot{6, "Puerta", 165, 990, 2505, 4740},
    Hotspot{6, "Nevera", 1725, 2865, 2925, 4965},
    Hotspot{6, "Armarios", 3795, 5805, 1890, 2715},
    Hotspot{6, "Sofá", 6300, 7935, 3735, 5745},

    Hotspot{7, "Pasillo", 75, 960, 705, 5745},
    Hotspot{7, "Puerta Izquierda", 3900, 5145, 2085, 4290},
    Hotspot{7, "Puerta Derecha", 6585, 7275, 2625, 5310},
    Hotspot{7, "Plantujo", 1605, 2895, 2745, 4500},

    Hotspot{8, "Puerta", 225, 1035, 2085, 4800},
    Hotspot{8, "Lavabo", 1830, 2775, 3160, 4605},
    Hotspot{8, "Bañera", 3750, 5535, 3900, 4725},
    Hotspot{8, "Botiquín", 4440, 5445, 1065, 2100},
    Hotspot{8, "Vater", 6600, 7455, 3960, 4980},

    Hotspot{9, "Puerta", 120, 1005, 2715, 4845},
    Hotspot{9, "Armario", 1650, 3135, 2295, 4815, U::Ambos, true},
    Hotspot{9, "Cama", 3900, 6315, 3795, 5010, U::Ambos, true},
    Hotspot{9, "Estantería", 6675, 7635, 3195, 3945},

    Hotspot{10, "Cuadro Izquierdo", 930, 2505, 780, 1995},
    Hotspot{10, "Cuadro Derecho", 3315, 4905, 780, 1980},
    Hotspot{10, "Televisión", 2775, 3855, 2745, 3510},
    Hotspot{10, "Sofá", 5805, 7320, 3330, 5280},
    Hotspot{10, "Escaleras", 4080, 5625, 5070, 5730},
    Hotspot{10, "Pasillo", 75, 1140, 2235, 5775},

    Hotspot{11, "Cuadro", 2010, 3000, 270, 855},
    Hotspot{11, "Caja Fuerte", 2310, 3210, 2145, 3105, U::Ambos, true},
    Hotspot{11, "Pasillo", 7290, 8160, 2490, 5775},

    Hotspot{12, "Charco", 5430, 7035, 4425, 5145},
    Hotspot{12, "Puerta", 660, 1710, 1275, 1845},
};

// Pos is a 16-bit twip count; a half goes to the even neighbour. Out-of-range points (never
// inside a picture) are clamped rather than wrapped.
int16_t redondear(float x) {
    // In the default rounding mode nearbyint takes 2.5 to 2 and 3.5 to 4, where std::round would
    // give 3 and 4.
    const float r = std::nearbyint(x);
    // The limits are checked while the value is still a float, because converting one that does
    // not fit in int16_t is undefined.
    if (r > INT16_MAX) return INT16_MAX;
    if (r < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(r);
}

}  // namespace

std::span<const Hotspot> Hotspots() { return kHotspots; }

std::string NombreEncima(int16_t pantalla, float x, float y) {
    std::string nombre;
    // There is no early exit: where rectangles overlap, the later row wins, so the order of the
    // table matters. In scene 5 the left door's pointing rectangle starts at 575 and "Principal"
    // reaches 765; in the strip they share, "Principal" is the name shown.
    for (const Hotspot& h : kHotspots)
        if (h.escena == pantalla && h.EnEncima() && h.Contiene(x, y)) nombre = h.nombre;
    return nombre;
}

Pulsado NombreAlPulsar(int16_t pantalla, float x, float y) {
    Pulsado r;
    for (const Hotspot& h : kHotspots) {
        if (h.escena != pantalla || !h.EnClic() || !h.Contiene(x, y)) continue;
        r.nombre = h.nombre;
        // The name is replaced by each later match, but this flag stays set once any match has set
        // it.
        r.acabaVerbo = r.acabaVerbo || h.acabaVerbo;
    }
    return r;
}

// Off every hotspot the name is empty, so this also wipes the previous caption.
void MoverSobreEscena(Juego& j, float x, float y) { j.muestra.caption = NombreEncima(j.pantalla, x, y); }

std::string PulsarEnEscena(Juego& j, float x, float y) {
    BorrarAmbasRespuestas(j);
    // The walk starts on every press, even when no pick is awaited, and takes only the horizontal
    // position.
    EmpezarCamino(j, redondear(x));
    // The caller gets the same empty string here as for a press that hits nothing.
    if (!PickEsperado(j)) return {};
    // A verb-ending rectangle ends the verb even where a later one gives the name.
    const Pulsado pulsado = NombreAlPulsar(j.pantalla, x, y);
    if (pulsado.acabaVerbo) AcabarAccion(j);
    return pulsado.nombre;
}

}  // namespace garrofo
