#pragma once
// Where the reveal's marks go over the scene picture: the frame, marker and name of every hotspot
// and of the actor on show, or of the focused target alone. Worked out again from twips at each
// painting, so it follows the picture's size; the front-end measures the names and paints.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/objetivos.h"
#include "vista/rectangulo.h"

namespace garrofo {

// Sizes of the 1x layout, in pixels; each painting takes them at the present zoom.
inline constexpr double kHolguraDeRotulo = 4;  // between a label's edge and its text
inline constexpr double kHuecoDeRotulo = 3;    // between a frame and its label
inline constexpr double kRadioDePunto = 4;     // a hotspot's dot; the focused one is half as large again
inline constexpr double kCrecerEnfocada = 1.5;
inline constexpr double kMarcoDeRevelado = 2;  // a frame's light line; its dark edge is twice as wide

struct MarcaDeRevelado {
    std::string nombre;
    Rectangulo rectangulo;  // its frame: the target's, in the picture's pixels, grown round its marker when smaller
    PuntoEnPixeles centro;
    bool salida, enfocada;
    Rectangulo rotulo;      // where its name goes: inside the picture, clear of the others and off the frames
};

// The size of a name in the labels' font, as the front-end draws it.
using MedirTexto = std::function<Tamano(std::string_view)>;
// Where an actor's image has its corner, in the picture's pixels.
using OrigenDeActor = std::function<PuntoEnPixeles(Actor)>;

// `enfocado`: place of the focused target in `objetivos`, -1 for none. With `todos` every hotspot
// and actor is marked, else only the focused one. `imagen`: the scene picture's size in pixels.
std::vector<MarcaDeRevelado> MarcasDelRevelado(const std::vector<Objetivo>& objetivos, int enfocado, bool todos,
                                               Tamano imagen, const OrigenDeActor& origen, const MedirTexto& medir);

}  // namespace garrofo
