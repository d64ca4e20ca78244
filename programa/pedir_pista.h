#pragma once
// Asking for a hint in the game window, and what the hints follow after every event.
#include <cstdint>
#include <string>

#include "game/modelo.h"

namespace garrofo {

struct Programa;

// The next text of the objective of the moment, shown apart from the replies: its nudge, then its
// pointer, then its answer, and the answer again. A new objective starts again at its nudge.
// Nothing in a dialogue, where the "?" is hidden; nothing else of the game changes.
void PedirPista(Programa& p);

// What a hint on show outlives: it goes when the sentence, the reply or the scene changes.
struct Momento {
    std::string acciones;
    Etiqueta resultado, resultado2;
    int16_t pantalla = 0;
    bool operator==(const Momento&) const = default;
};
Momento MomentoDe(Programa& p);

// After each event: what the player did that the game keeps nowhere (a dialogue begun, the
// recipe read), and whether the hint on show stays.
void SeguirPistas(Programa& p, const Momento& antes);

// A loaded game starts its hints afresh, its count at zero.
void OlvidarPistas(Programa& p);

}  // namespace garrofo
