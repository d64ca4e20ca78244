// Inside the mansion (4..11) and the basement under the garden (12).
#include <array>

#include "story/escenas.h"

namespace garrofo {

namespace {
// Short names that keep the rows below readable. They fill the last two arguments of Ir: Ir(5,
// 1040, P1, I, O) passes Igual for the first only to reach the second, and rows that leave both
// out take the defaults. M serves just the move from 7 to 8, the scene with the FANTASMA rows.
constexpr Cambio M = Cambio::Mostrar, O = Cambio::Ocultar, I = Cambio::Igual;
constexpr Holder P1 = Holder::Prota1, P3 = Holder::Prota3;
}  // namespace

// Gives the story rows of one scene from 4 to 12, each pairing its sentences with the steps they
// cause. Sentences are in upper case because EsSalida upper-cases a hotspot's name before
// comparing, so a new "IR A" row must spell the name the same way. A row may list several
// sentences, as the entrance door does for both orders of key and door. A sentence alone does not
// identify a row: scene 11 has two for "USAR CAJA FUERTE", one of them with a condition.
std::span<const Fila> FilasDeLaCasa(int16_t pantalla) {
    // Built on the first call and kept, so the spans returned here and the sentence views in
    // Salida stay valid. Passages between these scenes are written twice, once from each side: 5
    // leads to 6 by "PUERTA IZQUIERDA" and 6 back to 5 by "PUERTA"; change both together. The
    // paintings hint at the safe's combination in kBotones: torch in 11, smile and two lines in
    // 10, the unrecognisable one and the footprint in 4. Reordering the symbols there affects
    // these replies.
    static const std::array<std::vector<Fila>, 9> escenas{{
        {   // 4 entrance hall
            {{"USAR PUERTA CON LLAVE PRINCIPAL", "USAR LLAVE PRINCIPAL CON PUERTA"}, {Ir(1, 3440, P3, I, O)}},
            {{"IR A PUERTA"},
             {Responder("¡Coño, está cerrada!. Juraría que estaba abierta cuando yo entré... Que raro. "
                        "Entonces necesito las llaves para abrir esta puerta.")}},
            {{"IR A PASILLO"}, {Ir(5, 1040, P1, I, O)}},
            {{"MIRAR CUADRO IZQUIERDO"},
             {Responder("Vaya cuadro de mierda más feo. ¿Qué cojones será?, parece la huella de un zapato.")}},
            {{"MIRAR CUADRO DERECHO"}, {Responder("No tengo ni idea de lo que puede ser esa mierda...")}},
        },
        {   // 5 staircase hall
            {{"IR A PASILLO"}, {Ir(7, 1440, P1)}},
            {{"IR A PRINCIPAL"}, {Ir(4, 7440, P3)}},
            {{"IR A PUERTA IZQUIERDA"}, {Ir(6, 1440, P1)}},
            {{"IR A PUERTA DERECHA"}, {Ir(10, 5440, P3)}},
        },
        {   // 6 kitchen
            {{"IR A PUERTA"}, {Ir(5, 1040, P1, I, O)}},
            {{"MIRAR NEVERA"},
             {Responder("No hay nada en especial, excepto ese tarro de cristal, lo cogeré."), Ingrediente("Tarro")}},
            {{"MIRAR ARMARIOS"}, {Responder("¡Sólo hay bichos, joder, que mierda más asquerosa!")}},
            {{"COGER SOFÁ"},
             {Responder("Mmm... Debajo del sofá hay una llave pequeña tirada en el suelo... La cogeré."),
              Coger("Llave Pequeña")}},
        },
        {   // 7 corridor
            {{"IR A PASILLO"}, {Ir(5, 7040, P3, I, O)}},
            {{"MIRAR PLANTUJO"}, {Responder("Vaya plantujo de mierda más feo.")}},
            {{"IR A PUERTA DERECHA"}, {Ir(8, 1440, P1, M)}},
            {{"IR A PUERTA IZQUIERDA"}, {Ir(9, 1440, P1)}},
        },
        {   // 8 bathroom
            {{"HABLAR CON FANTASMA"}, {Conversar(Companero::Fantasma)}},
            {{"IR A PUERTA"}, {Ir(7, 6040, P3, O, O)}},
            {{"MIRAR LAVABO"},
             {Responder("Bag!, pues un lavabo de esos que sirven para... Joder, tanto tiempo sin entrar en un "
                        "aseo que me confundo.")}},
            {{"MIRAR BAÑERA"}, {Responder("Si que tiene que ser la planta grande... ¡Vaya tiesto más tocho!")}},
            {{"MIRAR BOTIQUÍN"},
             {Responder("Mmm... Aquí hay una rata muerta. Se me hace la boca agua, me la guardaré en el "
                        "bolsillo para cuando llegue la época de la hambruna. Seré la envidia de todos los "
                        "monjes."),
              Ingrediente("Rata Muerta")}},
            {{"MIRAR VATER"}, {Responder("¡Tiene la forma perfecta de mi culo!")}},
            {{"MIRAR FANTASMA"}, {Responder("Tiene cara de ... MARICONAZO.")}},
        },
        {   // 9 bedroom
            {{"USAR ARMARIO"}, {Responder("¡Coño!, aquí hay un diario. Lo cogeré."), Ingrediente("Diario")}},
            {{"USAR CAMA"},
             {Responder("Todo el día sobando en la abadía, al final te cansas de ello. Así que, prefiero "
                        "HACER ALGO por una vez en mi vida.")}},
            {{"MIRAR CAMA"}, {Responder("Pues una puta cama de mierda, ¡ya ves tú!")}},
            {{"MIRAR ESTANTERÍA"}, {Responder("Sólo hay mierda y más mierda. En fin, nada importante")}},
            {{"MIRAR ARMARIO"}, {Responder("¿Que crees que es un rinoceronte?")}},
            {{"IR A PUERTA"}, {Ir(7, 4040, P3, O, O)}},
        },
        {   // 10 living room
            {{"COGER SOFÁ"}, {Responder("Mmm... Aquí hay migas de pan, cogeré algunas..."), Ingrediente("Migas")}},
            {{"MIRAR CUADRO IZQUIERDO"}, {Responder("Con imaginación parece que es como una sonrisa ...")}},
            {{"MIRAR CUADRO DERECHO"},
             {Responder("¿Qué podría parecer este ...?. ¿¿Una pelota de tenis rajada??. ¿O son dos líneas?")}},
            {{"MIRAR TELEVISIÓN"}, {Responder("Está rota. Vaya putada, ahora están haciendo la porno")}},
            {{"MIRAR SOFÁ"}, {Responder("Me apuesto un cristo de porcelana a que ese sofá vale más de 300 Euros")}},
            {{"IR A ESCALERAS"}, {Ir(5, 4040, P3, I, O)}},
            {{"IR A PASILLO"}, {Ir(11, 7040, P3, I, O)}},
        },
        {   // 11 safe room
            {{"IR A PASILLO"}, {Ir(10, 1040, P1, I, O)}},
            {{"MIRAR CUADRO"}, {Responder("Tiene el dibujo de una antorcha. Creo...")}},
            {{"MIRAR CAJA FUERTE"}, {Responder("Mmmm... ¿Se podrá abrir?")}},
            {{"USAR CAJA FUERTE"}, {Responder("Mejor no.")}, Condicion::LlaveCogida},
            {{"USAR CAJA FUERTE"}, {Abrir(Ventana::CajaFuerte)}},
        },
        {   // 12 basement
            {{"IR A PUERTA"}, {Ir(3, 5440, P1)}},
            {{"MIRAR CHARCO"}, {Responder("Es un charco con agua... No es nada del otro mundo, ¿sabes?")}},
            {{"COGER CHARCO"}, {Responder("Cogeré un poco de agua..."), Ingrediente("Agua")}},
        },
    }};
    // Must come before the lookup: scene 3 would index -1 and scene 13 would index 9, past the
    // nine entries. An empty span tells the caller there are no rows.
    if (pantalla < 4 || pantalla > 12) return {};
    // Scene 4 is entry 0 and scene 12 is entry 8, so the blocks above must stay in scene order.
    return escenas[pantalla - 4];
}

}  // namespace garrofo
