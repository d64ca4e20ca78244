// Sentences understood in every scene, the fallback replies and the random refusals.
#include <array>

#include "story/filas.h"

namespace garrofo {

// There is one "MIRAR" row for each name in ObjetosDelJuego, so a new object needs a row here too.
// The diary's row opens its window where the others reply. None of these rows moves to another
// scene, so they add nothing to SalidasDe. The table is static, which keeps the returned span
// valid.
std::span<const Fila> FilasComunes() {
    static const std::vector<Fila> filas = {
        {{"MIRAR BIBLIA"}, {Responder("¡Pues una biblia de mierda!")}},
        {{"MIRAR LLAVE PRINCIPAL"}, {Responder("Es la llave que estaba en la caja fuerte")}},
        {{"MIRAR GUSANO"}, {Responder("Es un gusano de esos que se comen a los muertos.")}},
        {{"MIRAR TARRO"}, {Responder("Es un tarro vacío de cristal, y punto.")}},
        {{"MIRAR LLAVE PEQUEÑA"}, {Responder("Es la llave esa de mierda que me encontré debajo del sofá.")}},
        {{"MIRAR RATA MUERTA"}, {Responder("Torradita tiene que estar deliciosa...")}},
        {{"MIRAR MIGAS"}, {Responder("Son migas de un bocata de garbanzos")}},
        {{"MIRAR AGUA"}, {Responder("Pues agua. Ya ves...")}},
        {{"MIRAR BREBAJE"}, {Responder("Parece que le falta algo, pero... ¿el que?")}},
        {{"MIRAR BREBAJE LUNAR"}, {Responder("Es un brabaje para matar a los fantasmas...")}},
        {{"MIRAR DIARIO"}, {Abrir(Ventana::LibroAbierto)}},
    };
    return filas;
}

// The spelling matters: SacarLaLlave, for one, takes "Llave Principal" by this exact text, and the
// rows above use the same names in upper case.
std::span<const std::string_view> ObjetosDelJuego() {
    static constexpr std::array<std::string_view, 11> objetos{
        "Biblia", "Gusano", "Brebaje Lunar", "Tarro", "Llave Pequeña", "Rata Muerta",
        "Diario", "Migas", "Agua", "Brebaje", "Llave Principal",
    };
    return objetos;
}

// One fixed reply each for looking, talking and going, apart from the refusals in
// RespuestasAlAzar.
const std::string_view kRespuestaMirar = "Mmm... Cojonudo.";
const std::string_view kRespuestaHablar =
    "¿Te he contado aquella vez que me fuí a escalar a la montaña del Tío Pep, y me encontré un "
    "escarabajo pelotero, al cual me follé seis veces?... ¡Coño!, ¿con quién hablo?.";
const std::string_view kRespuestaIr = "...Pos vale...";

// Only supplies the choices; the caller draws one and should use the span's size, so that texts
// can be added here freely.
std::span<const std::string_view> RespuestasAlAzar() {
    static constexpr std::array<std::string_view, 5> textos{
        "Eso no vale.", "Vaya idea más tonta.", "No funciona.", "Eso no tira...", "No funcionaría.",
    };
    return textos;
}

const std::string_view kTodosLosIngredientes =
    "Ya tengo todos los ingredientes. Sería preferible que no los gastase todos. Usaré un poco de "
    "cada uno y haré la mezcla que pone en el diario...";

}  // namespace garrofo
