#include "voz/lector.h"

#include <utility>

#include "save/partida.h"

namespace garrofo {

const std::string_view kVozEncendida = "Leer en voz alta";
const std::string_view kVozApagada = "Dejar de leer en voz alta";

void Lector::Comparar(const Visto& ahora) {
    // Off, nothing is looked at: turning on starts from what is on show then.
    if (!encendido_) return;
    Visto antes = visto_;
    visto_ = ahora;
    // A loaded game is a new start: its scene is said even when it is the one on show.
    if (visto_.partidasCargadas != antes.partidasCargadas) {
        texto(std::string(kPartidaCargada));
        antes.escena.clear();
    }
    // The sentence as the player builds it, the scene it took them to; a dialogue shows one line
    // at a time, in either label; a reply uses the first.
    for (auto campo : {&Visto::frase, &Visto::escena, &Visto::resultado, &Visto::resultado2, &Visto::pagina})
        if (!(visto_.*campo).empty() && visto_.*campo != antes.*campo) texto(visto_.*campo);
    if (!visto_.pista.empty() && (visto_.pista != antes.pista || visto_.pistasPedidas != antes.pistasPedidas))
        texto(visto_.pista);
    if (!visto_.muestra.empty() && visto_.muestra != antes.muestra) nombre(visto_.muestra);
}

void Lector::Texto(const std::string& t) {
    if (encendido_) texto(t);
}

void Lector::texto(const std::string& t) {
    confirmando_ = false;
    if (yaCorto_) {
        voz_.Anadir(t);
    } else {
        voz_.Decir(t);
        yaCorto_ = true;
    }
    ultimoEsTexto_ = true;
}

void Lector::nombre(const std::string& n) {
    // The first name after speech is turned on waits for the confirmation rather than cutting it.
    if (std::exchange(confirmando_, false) && voz_.Hablando()) {
        voz_.Anadir(n);
        return;
    }
    if (ultimoEsTexto_ && voz_.Hablando()) return;
    voz_.Decir(n);
    ultimoEsTexto_ = false;
}

void Lector::Encender(const Visto& ahora) {
    visto_ = ahora;
    encendido_ = true;
    voz_.Decir(std::string(kVozEncendida));
    ultimoEsTexto_ = false;
    confirmando_ = true;
}

void Lector::Apagar() {
    if (!encendido_) return;
    encendido_ = false;
    // Said whole: nothing after it cuts it off.
    voz_.Decir(std::string(kVozApagada));
}

void Lector::Callar() {
    if (encendido_) voz_.Callar();
}

void Lector::NombreEnfocado(std::string_view n) {
    if (encendido_ && !n.empty()) nombre(ParaDecir(n));
}

std::string ParaDecir(std::string_view nombre) {
    // Signs an engine reads as punctuation, that is as nothing: said in words.
    if (nombre == "¿?") return "signos de interrogación";
    return std::string(nombre);
}

}  // namespace garrofo
