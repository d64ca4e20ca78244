// The hints of the whole game, from a new game to the end, in the order the objectives come.
#include "story/pistas.h"

#include <algorithm>
#include <array>

#include "scenes/camino.h"

namespace garrofo {

// A namespace-scope const is private to its file by default; the extern declaration in pistas.h is
// what lets other files link to this one.
const std::string_view kPista = "Pista: ";

namespace {

using V = Verbo;
// Each fact retires one row of kFilas: the talk with the Virgin, the talk with the ghost and the
// reading of the diary.
constexpr Hecho kVirgen = Hecho::OidaLaVirgen, kFantasma = Hecho::OidoElFantasma, kReceta = Hecho::LeidaLaReceta;

// Row order is priority, because FilaDelMomento stops at the first row that fits. With an empty
// inventory and no facts the Virgin's row comes first; once she has been heard, the worm's row for
// the same scene takes over, and holding the worm retires both. Agua stands before Sotano on
// purpose: while there is no walk to scene 12 it is passed over and the row about the locked door
// speaks instead. The three texts of a row go from vague to exact.
const std::vector<FilaDePista> kFilas = {
    {Meta::HablarConLaVirgen, {.sin = {"Gusano"}, .sinHecho = kVirgen}, 2,
     "Has venido a callar un rumor. Igual deberías saludar a quien lo ha montado.",
     "La que llora aceite anda por el cementerio. Dale palique, que no muerde.",
     "«Hablar con Virgen» en el cementerio, y aguanta el rollo hasta el final.",
     {{V::Hablar, {"Virgen"}, Luego::Conversar}}},
    {Meta::Gusano, {.sin = {"Gusano"}}, 2,
     "Los muertos no están solos: algo gordo y blandito se los zampa. Te hará falta.",
     "Escarba en el cementerio y llévate uno de esos bichos que se comen a los muertos.",
     "«Coger Tierra» en el cementerio. Un gusano gordo, ¡qué rico!",
     {{V::Coger, {"Tierra"}}}},
    {Meta::Tarro, {.sin = {"Tarro"}}, 6,
     "Para hacer un mejunje hace falta algo donde echarlo, ¿no, listo?",
     "En la cocina, donde se guarda lo frío, hay un cacharro de cristal.",
     "«Mirar Nevera» en la cocina, y el tarro al bolsillo.",
     {{V::Mirar, {"Nevera"}}}},
    {Meta::LlavePequena, {.sin = {"Llave Pequeña"}}, 6,
     "Las cosas pequeñas se caen y acaban debajo de los muebles. Agáchate, monje.",
     "Busca bajo el asiento grande de la cocina. Algo brilla entre la roña.",
     "«Coger Sofá» en la cocina: debajo hay una llave pequeña.",
     {{V::Coger, {"Sofá"}}}},
    {Meta::Rata, {.sin = {"Rata Muerta"}}, 8,
     "Algo se ha muerto en esta casa y huele a gloria. Sigue la peste hasta el aseo.",
     "Mira en el armarito de las medicinas del aseo, el que cuelga de la pared.",
     "«Mirar Botiquín» en el aseo, y la rata a la saca.",
     {{V::Mirar, {"Botiquín"}}}},
    {Meta::HablarConElFantasma, {.sin = {"Llave Principal"}, .sinHecho = kFantasma}, 8,
     "En el aseo no estás solo. Alguien tiene muchas ganas de conocerte... mucho.",
     "Ese ser transparente del aseo quiere palique. Habla con él, si tienes huevos.",
     "«Hablar con Fantasma» en el aseo, y aguanta hasta que se calle.",
     {{V::Hablar, {"Fantasma"}, Luego::Conversar}}},
    {Meta::Diario, {.sin = {"Diario"}}, 9,
     "El dueño de esta casa dejó algo escrito. Los secretos se guardan con la ropa.",
     "En el dormitorio, usa el mueble donde se guarda la ropa.",
     "«Usar Armario» en el dormitorio. Dentro hay un diario.",
     {{V::Usar, {"Armario"}}}},
    {Meta::LeerElDiario, {.con = {"Diario"}, .sin = {"Brebaje", "Brebaje Lunar"}, .sinHecho = kReceta}, 0,
     "Llevas encima las memorias de un pajillero. Igual dicen algo útil, quién sabe.",
     "Lee lo que llevas encima hasta la página de los ingredientes.",
     "«Mirar Diario», y pasa páginas hasta la receta del brebaje.",
     {{V::Mirar, {"Diario"}, Luego::Leer}}},
    {Meta::Migas, {.sin = {"Migas"}}, 10,
     "La receta pide pan, y en el salón alguien comía bocatas tirado a la bartola.",
     "Busca entre los cojines del salón. Migas hay seguro.",
     "«Coger Sofá» en el salón, y unas migas de bocata al bolsillo.",
     {{V::Coger, {"Sofá"}}}},
    {Meta::CajaFuerte, {.sin = {"Llave Principal"}}, 11,
     "Para salir hace falta llave, y el diario dice dónde está. Los cuadros no son de adorno.",
     "Cinco cuadros, cinco dibujos: del de la caja hacia la entrada, el orden de los botones.",
     "«Usar Caja Fuerte» y pulsa: Antorcha, Sonrisa, Lineas, ¿?, Huella.",
     {{V::Usar, {"Caja Fuerte"}, Luego::Marcar, {"Antorcha", "Sonrisa", "Lineas", "¿?", "Huella"}}}},
    {Meta::Agua, {.sin = {"Agua"}}, 12,
     "Falta lo más fácil de la receta, y aquí abajo hay de sobra. ¡Ni que fuera vino!",
     "Lo que hay en el suelo vale. Mete el tarro y listo.",
     "«Coger Charco» en el sótano, y el brebaje se hace solo.",
     {{V::Coger, {"Charco"}}}},
    {Meta::Sotano, {.con = {"Llave Pequeña"}, .sin = {"Agua"}}, 3,
     "Falta algo mojado para el brebaje. En el jardín hay una bajada cerrada.",
     "La puerta de abajo del jardín se abre con la llave que había en la cocina.",
     "«Usar Sótano con Llave Pequeña» en el jardín.",
     {{V::Usar, {"Sótano", "Llave Pequeña"}}}},
    {Meta::SalirDeLaCasa, {.con = {"Llave Principal"}, .enLaCasa = true}, 4,
     "Ya tienes con qué salir de esta casa de locos. Lo que falta está fuera.",
     "Vuelve a la entrada y abre la puerta de la calle con la llave de la caja.",
     "«Usar Puerta con Llave Principal» en la entrada.",
     {{V::Usar, {"Puerta", "Llave Principal"}}}},
    {Meta::BrebajeLunar, {.con = {"Brebaje"}}, 1,
     "El diario dice que el mejunje tiene que coger la luz brillante del cielo.",
     "Sal delante de la casa y enséñale el brebaje a esa cara de imbécil de ahí arriba.",
     "«Usar Luna con Brebaje» delante de la casa.",
     {{V::Usar, {"Luna", "Brebaje"}}}},
    {Meta::Tirar, {.con = {"Brebaje Lunar"}}, 2,
     "Ya tienes el remedio. A ver quién llora aceite por última vez.",
     "Vuelve al cementerio y tírale el brebaje lunar a la de los ojetes.",
     "«Usar Brebaje Lunar con Virgen» en el cementerio, y ¡a tomar por culo!",
     {{V::Usar, {"Brebaje Lunar", "Virgen"}, Luego::Fin}}},
};

// Where each scene is, for "lo tuyo está en ...".
constexpr std::array<std::string_view, 12> kSitios{
    "la puerta de la casa", "el cementerio", "el jardín",  "la entrada", "la escalera", "la cocina",
    "el pasillo de arriba", "el aseo",       "el dormitorio", "el salón", "el cuarto de la caja fuerte",
    "el sótano",
};

// Compares whole names exactly, so holding "Brebaje Lunar" does not count as holding "Brebaje".
// The names in kFilas must match the inventory's spelling, capitals and accents included.
bool tiene(const Juego& j, std::string_view item) {
    const auto& e = j.objetos.entries;
    return std::find(e.begin(), e.end(), item) != e.end();
}

// Every part of the condition must hold, and a part left at its default asks nothing: an empty
// `con` or `sin` list passes.
bool seCumple(const CuandoPista& c, const Juego& j, Hechos hechos) {
    // The enum value is the bit number, LeidaLaReceta being bit 2. A fourth Hecho needs a wider
    // Hechos, or test() throws.
    if (c.sinHecho && hechos.test(static_cast<size_t>(*c.sinHecho))) return false;
    // The basement, scene 12, counts as outside here. Out of doors the row about leaving the house
    // drops out, so a later one such as BrebajeLunar can be chosen.
    if (c.enLaCasa && (j.pantalla < 4 || j.pantalla > 11)) return false;
    return std::all_of(c.con.begin(), c.con.end(), [&](std::string_view i) { return tiene(j, i); }) &&
           std::none_of(c.sin.begin(), c.sin.end(), [&](std::string_view i) { return tiene(j, i); });
}

}  // namespace

std::span<const FilaDePista> FilasDePistas() { return kFilas; }

// The pointer refers to a row of kFilas, which lives as long as the program; the caller must check
// it for null.
const FilaDePista* FilaDelMomento(const Juego& j, Hechos hechos) {
    // Place 0 means anywhere and is never looked up as a scene. Otherwise it is enough that
    // PrimerPaso has a value: an empty name means the player already stands there.
    for (const FilaDePista& f : kFilas)
        if (seCumple(f.cuando, j, hechos) && (f.lugar == 0 || PrimerPaso(j.pantalla, f.lugar))) return &f;
    return nullptr;
}

Respuesta RespuestaDesde(const FilaDePista& f, int16_t pantalla) {
    // Place 0 gets an empty step, the same value as being in the right scene already, so both
    // cases take the early return below.
    const std::optional<std::string_view> paso = f.lugar == 0 ? std::string_view() : PrimerPaso(pantalla, f.lugar);
    if (!paso || paso->empty()) return {std::string(f.respuesta), f.jugadas};
    // Only places 1 to 12 get this far, which keeps the index in range: the jar's row has place 6
    // and reads kSitios[5], "la cocina".
    std::string texto = "«Ir a " + std::string(*paso) + "», que lo tuyo está en " +
                        std::string(kSitios[static_cast<size_t>(f.lugar - 1)]) + ".";
    // Only the first step of the walk is given; asking again from the next scene yields the next
    // step. The move keeps a view of the step's name, while the text holds its own copy.
    return {std::move(texto), {{Verbo::Abrir, {*paso}}}};
}

}  // namespace garrofo
