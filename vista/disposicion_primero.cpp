// The title menu: the banner across the top, the two title lines, the buttons below.
#include <array>

#include "vista/disposicion.h"

namespace garrofo {

namespace {

constexpr Letra kArialNegrita{Familia::Arial, 9.75, true};
constexpr Letra kArial{Familia::Arial, 9.75};

// "Continuar" and "Partidas" sit in the free space right of the buttons, shown only when the
// game has autosaves.
const std::array<Control, 12> kControles{{
    {"Image1", Tipo::Imagen, {120, 120, 6270, 2010}, {}, {}, kTextoDeVentana, {}, Borde::Simple},
    {"Label1", Tipo::Etiqueta, {120, 2160, 6255, 255}, "Pelufrax Juegos, presenta: GARROFO 3", kArialNegrita, kTextoDeVentana},
    {"Label4", Tipo::Etiqueta, {1440, 2520, 3255, 255}, "( DE VUELTA A LA TOLVERA )", kArial, kTextoDeVentana},
    {"jugar", Tipo::Boton, {120, 3480, 735, 375}, "Jugar"},
    {"Command2", Tipo::Boton, {960, 3480, 735, 375}, "Historia"},
    {"Command3", Tipo::Boton, {1800, 3480, 735, 375}, "Salir"},
    {"Guardar", Tipo::Boton, {120, 3960, 1095, 375}, "Guardar"},
    {"Cargar", Tipo::Boton, {1440, 3960, 1095, 375}, "Cargar"},
    {"Label3", Tipo::Etiqueta, {3600, 3840, 1815, 255}, "www.pelufrax.es", {}, kTextoDeVentana},
    {"Label2", Tipo::Etiqueta, {3600, 4080, 2775, 255}, "1999, Pelufrax Juegos", {}, kTextoDeVentana},
    {"Continuar", Tipo::Boton, {2640, 3480, 900, 375}, "Continuar"},
    {"Partidas", Tipo::Boton, {2640, 3960, 900, 375}, "Partidas"},
}};

const std::array<Accesible, 1> kAccesibles{{{"Image1", Rol::Grafico, "Garrofo 3"}}};

// "Continuar" when the game has autosaves to go on from, else "Jugar".
constexpr std::string_view kPrimerFoco[] = {"Continuar", "jugar"};

const Disposicion kPrimero{"Garrofo 3", {0, 0, 6480, 4440}, false, kTituloInactivo, kControles, kAccesibles, kPrimerFoco};

// In the free row under the subtitle, above "Jugar".
const std::array<Control, 2> kDelNavegador{{
    {"Exportar", Tipo::Boton, {120, 3000, 1095, 375}, "Exportar"},
    {"Importar", Tipo::Boton, {1440, 3000, 1095, 375}, "Importar"},
}};

}  // namespace

const Disposicion& DisposicionPrimero() { return kPrimero; }
std::span<const Control> BotonesDelNavegador() { return kDelNavegador; }

}  // namespace garrofo
