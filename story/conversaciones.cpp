/*
 * Runs the scripted dialogues with the two companions. AbrirConversacion resets the counter,
 * raises the companion's flag, swaps the verb buttons for Siguiente and shows the opening line.
 * Each PulsarSiguiente then advances Conversacion and shows that line of the script chosen by the
 * flag, until the ninth press ends the dialogue and brings the verbs back.
 */
#include "story/conversaciones.h"

namespace garrofo {

namespace {

// Entry 0 is the opening that AbrirConversacion shows; from 1 on, odd entries belong to the
// companion and even ones to the player's character. Inserting a single line would swap the
// speakers of all that follow.
const Guion kVirgen{
    "¿Quien eres?",
    "Soy la Virgen de los Ojetes Rebentaos, y lloro acéite de oliva virgen... (como yo!, jajaja!!!)",
    "Eso me parece estupendo, pero tienes que irte, o mejor... ¿por qué no te apareces en la iglesia?, "
    "vendrían multitud de imb... eh... de fieles.",
    "Bueno... por un módico precio... se puede hacer muchas cosas.",
    "¡Y una mierda!, la iglésia no está en venta...",
    "¡¡jejeje!!, no me hagas reir.",
    "Esto... yo lo decía para quedar bien. De todas maneras mi misión es que TÚ te marches de aquí.",
    "Yo de aquí no me muevo, je je, a ver si puedes hacer que desaparezca, CAPULLO.",
    "¡Coño, si tiene razón!,  ¿y como lo hago?... ¡CAGENTÓ!.",
};

const Guion kFantasma{
    "¿Eres un fantasma?",
    "Uig, soy lo que tú me pidas, guapetón",
    "Joder!, ya decía yo que era raro que no estuvieras en el cielo. ¡Es que eres marica!.",
    "Hacércate aquí, que te voy a pegar unas pajillas. Mmm...",
    "Esto... ¿Eres chico o chica?",
    "Mmm... Soy chica guapetón, ¿vienes?",
    "¡Joder!, entonces nada. Si fueras chico pues... ¡un momento!, que coño, yo soy monje y no follo.",
    "Bueno, pichurri, tú te lo pierdes. Y cuando quieras vienes y... en fin.",
    "...¡Increíble!, esto es increíble...",
};

// Shows line n (1..8) of a script, or ends the dialogue at 9.
void decirLinea(Juego& j, const Guion& guion, int16_t& bandera) {
    const int16_t n = j.Conversacion;
    if (n >= 1 && n <= 8) {
        j.resultado.visible = j.Resultado2.visible = true;
        const bool hablaElOtro = n % 2 == 1;
        j.resultado.caption = hablaElOtro ? std::string_view{} : guion[n];
        j.Resultado2.caption = hablaElOtro ? guion[n] : std::string_view{};
        return;
    }
    j.resultado.caption.clear();
    j.Resultado2.caption.clear();
    j.Conversacion = 0;
    // `bandera` is the caller's flag by reference; lowering it marks the dialogue as over, so
    // PulsarSiguiente no longer picks this script.
    bandera = 0;
    AcabarConversacion(j);
    j.resultado.visible = j.Resultado2.visible = false;
}

}  // namespace

const Guion& GuionDe(Companero c) { return c == Companero::Virgen ? kVirgen : kFantasma; }

// AcabarConversacion undoes exactly this, so both must list the same images; one missing there
// would stay hidden after the talk.
void EmpezarConversacion(Juego& j) {
    for (Imagen* v : {&j.abrir, &j.Mirar, &j.hablar, &j.coger, &j.usar, &j.PalPista}) v->visible = false;
    j.Siguiente.visible = true;
}

void AcabarConversacion(Juego& j) {
    for (Imagen* v : {&j.abrir, &j.Mirar, &j.hablar, &j.coger, &j.usar, &j.PalPista}) v->visible = true;
    j.Siguiente.visible = false;
}

void AbrirConversacion(Juego& j, Companero c) {
    VaciarRespuesta(j);
    j.Conversacion = 0;
    (c == Companero::Virgen ? j.HablarConVirgen : j.HablarConFantasma) = 1;
    EmpezarConversacion(j);
    MostrarRespuesta(j, GuionDe(c)[0]);
}

void PulsarSiguiente(Juego& j) {
    if (!j.Siguiente.visible) return;
    if (j.HablarConVirgen != 1 && j.HablarConFantasma != 1) {
        // No dialogue behind the button (never in play): back to the verbs rather than a dead end.
        j.Conversacion = 0;
        AcabarConversacion(j);
        return;
    }
    j.Conversacion = static_cast<int16_t>(j.Conversacion + 1);
    if (j.HablarConVirgen == 1)
        decirLinea(j, kVirgen, j.HablarConVirgen);
    else
        decirLinea(j, kFantasma, j.HablarConFantasma);
}

}  // namespace garrofo
