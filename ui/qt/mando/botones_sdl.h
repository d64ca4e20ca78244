#pragma once
// SDL's names of a pad's buttons and makers, in the game's.
#include <optional>

#include <SDL2/SDL_gamecontroller.h>

#include "programa/botones.h"

namespace garrofo::qt {

// The button at that place of the pad; none for those the game does not use.
std::optional<BotonDelMando> BotonDe(SDL_GameControllerButton b);

// Whose names the pad's buttons carry: PlayStation's and Nintendo's pads their own, every other Xbox's.
Marca MarcaDe(SDL_GameControllerType t);

}  // namespace garrofo::qt
