#pragma once
// The two scripted dialogues: the monk with the Virgin and with the ghost.
#include <array>
#include <string_view>

#include "game/juego.h"
#include "story/filas.h"

namespace garrofo {

// Line 0 is the monk's opening; odd lines are the partner's, even lines the monk's.
using Guion = std::array<std::string_view, 9>;
const Guion& GuionDe(Companero c);

// The steps of the sentence that opens a dialogue.
void AbrirConversacion(Juego& j, Companero c);

}  // namespace garrofo
