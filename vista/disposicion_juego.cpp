// The game window: 703 x 519 pixels of client area, the scene at the upper left, the inventory to
// its right, the name field, the command line and the verbs below.
#include <array>

#include "vista/disposicion.h"
#include "vista/verbos.h"

namespace garrofo {

namespace {

constexpr Letra kRespuesta{Familia::ArialBlack, 9.75};
constexpr Letra kRotulo{Familia::MsSansSerif, 9.75, true};

// Topmost first: the list lies over everything, the scene picture under everything. A hint lies
// over the actors, below the reply, and the "?" asks for it just under "Menú".
const std::array<Control, 19> kControles{{
    {"objetos", Tipo::Lista, {8760, 1200, 1455, 2790}, {}, {}, kTextoDeVentana, kFondoDeVentana},
    {"pista", Tipo::Etiqueta, {840, 1380, 7335, 615}, {}, kRespuesta, kAmarillo, {}, Borde::Contorno},
    {"Fantasma", Tipo::Imagen, {5640, 1800, 1500, 2295}},
    {"Virgen", Tipo::Imagen, {5640, 2520, 900, 2370}},
    {"PalMenu", Tipo::Imagen, {9120, 4080, 855, 435}},
    {"PalPista", Tipo::Imagen, {9390, 4605, 300, 435}},
    {"Siguiente", Tipo::Imagen, {3960, 6960, 1650, 495}},
    {"Resultado2", Tipo::Etiqueta, {840, 1440, 7215, 975}, {}, kRespuesta, kMorado, {}, Borde::Contorno},
    {"resultado", Tipo::Etiqueta, {840, 480, 7335, 855}, {}, kRespuesta, kRojo, {}, Borde::Contorno},
    {"Label1", Tipo::Etiqueta, {9000, 840, 975, 255}, "Objetos", kRotulo, kTextoResaltado, kTextoDeVentana},
    {"coger", Tipo::Imagen, {6000, 6840, 1905, 735}},
    {"hablar", Tipo::Imagen, {3960, 6840, 1920, 660}},
    {"abrir", Tipo::Imagen, {120, 6840, 1650, 675}},
    {"Mirar", Tipo::Imagen, {1920, 6840, 1905, 840}},
    {"usar", Tipo::Imagen, {7920, 6840, 1740, 750}},
    {"Image3", Tipo::Imagen, {1200, 2400, 1215, 1455}},
    {"acciones", Tipo::Etiqueta, {2400, 6360, 6015, 375}, {}, kRotulo, kTextoDeBoton, kTituloInactivo, Borde::Simple},
    {"muestra", Tipo::Etiqueta, {120, 6360, 2175, 375}, {}, kRotulo, kTextoDeBoton, kTextoResaltado, Borde::Simple},
    {"Image1", Tipo::Imagen, {kEsquinaDeLaEscena.left, kEsquinaDeLaEscena.top, 9075, 4155}},
}};

// The verbs by the words they put in the sentence. The actors are also targets of the scene
// picture, which holds the targets of the moment and is named by the scene on show.
const std::array<Accesible, 12> kAccesibles = [] {
    std::array<Accesible, 12> a{};
    auto it = a.begin();
    for (const VerboDelJuego& v : kVerbos) *it++ = {v.control, Rol::Boton, v.nombre};
    for (const Accesible& o : {Accesible{"Siguiente", Rol::Boton, "Siguiente"}, Accesible{"PalMenu", Rol::Boton, "Menú"},
                               Accesible{"PalPista", Rol::Boton, "Pista"}, Accesible{"Image1", Rol::Grafico, {}},
                               Accesible{"Image3", Rol::Grafico, "Monje"}, Accesible{"Virgen", Rol::Grafico, "Virgen"},
                               Accesible{"Fantasma", Rol::Grafico, "Fantasma"}})
        *it++ = o;
    return a;
}();

const Disposicion kJuego{"Garrofo 3", {0, 0, 10545, 7785}, true, kTextoDeBoton, kControles, kAccesibles};

}  // namespace

const Disposicion& DisposicionJuego() { return kJuego; }

}  // namespace garrofo
