// Building the sentence: " con ", the end of a sentence, and the actors' names.
#include "game/juego.h"

namespace garrofo {

bool PickEsperado(const Juego& j) { return !j.acciones.caption.empty() && j.veces > 0; }

void PonerCon(Juego& j) {
    const std::string linea = Mayusculas(j.acciones.caption);
    if (linea.starts_with("USAR") && j.ponCon != 0 && linea.find(" CON ") == std::string::npos)
        j.acciones.caption += " con ";
    j.ponCon = -1;
}

void AcabarAccion(Juego& j) {
    j.ponCon = 0;
    j.veces = 0;
}

const char* NombreDeActor(Actor a) { return a == Actor::Virgen ? "Virgen" : "Fantasma"; }

void MoverSobreActor(Juego& j, Actor a) { j.muestra.caption = NombreDeActor(a); }

}  // namespace garrofo
