#pragma once
// The game's invariants, the same that the core's random play checks after every event: what
// must hold between any two events, whatever the player did.
#include <set>
#include <string>

#include "game/juego.h"

namespace garrofo::test {

// "" when all hold; otherwise the broken ones, separated by "; ".
inline std::string InvariantesRotas(const Juego& j) {
    const bool virgen = j.HablarConVirgen == 1, fantasma = j.HablarConFantasma == 1;
    const bool verbos[] = {j.abrir.visible, j.Mirar.visible, j.hablar.visible, j.coger.visible, j.usar.visible};
    std::string fallos;
    auto exigir = [&](bool ok, const char* que) {
        if (!ok) fallos += std::string(que) + "; ";
    };
    exigir(!(virgen && fantasma), "two dialogues at once");
    exigir(j.Siguiente.visible == (virgen || fantasma), "Siguiente without a dialogue or the reverse");
    for (bool v : verbos) exigir(v == !(virgen || fantasma), "verbs shown during a dialogue or hidden without one");
    exigir(j.Brebaje >= 0 && j.Brebaje <= 6, "Brebaje out of 0..6");
    exigir(j.pantalla >= 1 && j.pantalla <= 12, "pantalla out of 1..12");
    exigir(j.Conversacion >= 0 && j.Conversacion <= 8, "Conversacion out of 0..8");
    exigir(j.Virgen.visible == (j.pantalla == 2), "Virgen outside scene 2");
    exigir(j.Fantasma.visible == (j.pantalla == 8), "Fantasma outside scene 8");
    std::set<std::string> vistos;
    for (const std::string& e : j.objetos.entries) exigir(vistos.insert(Mayusculas(e)).second, "an item twice");
    return fallos;
}

}  // namespace garrofo::test
