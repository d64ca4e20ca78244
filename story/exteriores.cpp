// Outdoors: the front of the house (1), the cemetery (2) and the garden (3).
#include <array>

#include "story/escenas.h"

namespace garrofo {

namespace {
// Short names for the last two arguments of Ir: the ghost's change, then the Virgin's. Going to
// the cemetery is Ir(2, 1440, P1, I, M), so the ghost stays as it is and the Virgin is shown; the
// way back passes O to hide her again.
constexpr Cambio M = Cambio::Mostrar, O = Cambio::Ocultar, I = Cambio::Igual;
constexpr Holder P1 = Holder::Prota1, P3 = Holder::Prota3;
}  // namespace

std::span<const Fila> FilasExteriores(int16_t pantalla) {
    // Static because the returned spans, and the leftover steps in a Pendiente, point into these
    // vectors after the call has ended. Sentences are written in capitals, accents included, since
    // the interpreter compares them exactly with the capitalised command line. The first matching
    // row wins and its steps run in the order listed.
    static const std::array<std::vector<Fila>, 3> escenas{{
        {   // 1 front of the house
            {{"MIRAR LUNA"}, {Responder("Es la luna, con cara de imbecil... Pero es la luna.")}},
            {{"USAR LUNA CON BREBAJE", "USAR BREBAJE CON LUNA"},
             {Responder("¡Ahora si que está el brebaje preparado!"), Quitar("Brebaje"), Coger("Brebaje Lunar")}},
            {{"IR A CEMENTERIO"}, {Ir(2, 1440, P1, I, M)}},
            {{"IR A CASA"}, {Ir(4, 1440, P1)}},
            {{"IR A JARDIN"}, {Ir(3, 7440, P3)}},
        },
        {   // 2 cemetery
            {{"HABLAR CON VIRGEN"}, {Conversar(Companero::Virgen)}},
            {{"IR A PRINCIPAL"}, {Ir(1, 7440, P3, I, O)}},
            {{"MIRAR VIRGEN"},
             {Responder("¡AAHHH!, es un fantasma... No sabía que existían... ¡¡joder, a lo mejor incluso "
                        "existe Dios y todo!!.")}},
            {{"USAR VIRGEN CON BREBAJE LUNAR", "USAR BREBAJE LUNAR CON VIRGEN"}, {Abrir(Ventana::YasTa)}},
            {{"MIRAR TUMBA 1"},
             {Responder("Er Pepe, hijo de un caballo y una jirafa, murió trágicamente mientras se limpiaba "
                        "el culo en un establo. Descanse en paz.")}},
            {{"MIRAR TUMBA 2"},
             {Responder("Fred Malaje, fue un gran asesino, un gran ladrón, se suicidó un día de lluvia "
                        "cuando descubrió que esta mojaba cuando la tocabas. Ahí enterrado está bien.")}},
            {{"MIRAR TUMBA 3"},
             {Responder("Fermuco, el mejor pistolero de todo el oeste. Murió a causa de un meteorito que le "
                        "aplastó cuando se pajeaba pacíficamente en la estación de autobuses. Descanse en "
                        "paz.")}},
            {{"MIRAR TIERRA"}, {Responder("¡Bag!, ¡¡hay muchos gusanos de esos gordos que se comen a los muertos!!")}},
            {{"COGER TIERRA"}, {Responder("Bueno... Cogeré un gusano de estos."), Ingrediente("Gusano")}},
        },
        {   // 3 garden
            {{"USAR SÓTANO CON LLAVE PEQUEÑA", "USAR LLAVE PEQUEÑA CON SÓTANO"}, {Ir(12, 2540, P1, I, O)}},
            {{"IR A PRINCIPAL"}, {Ir(1, 1040, P1, I, O)}},
            {{"IR A SÓTANO"}, {Responder("Está cerrado con llave.")}},
            {{"MIRAR SÓTANO"}, {Responder("Pues la puerta de un sótano de mierda, ¡y yas'ta!.")}},
        },
    }};
    // FilasDeEscena sends every number up to 3 here, so 0 and negatives can arrive too. They get
    // an empty span, and the sentence goes on to the fallback replies.
    if (pantalla < 1 || pantalla > 3) return {};
    return escenas[pantalla - 1];
}

}  // namespace garrofo
