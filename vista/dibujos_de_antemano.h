#pragma once
// Which pictures to draw ahead, so that a change of scene waits for none: the front-end draws
// them off its main thread at the present zoom.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "scenes/catalogo.h"

namespace garrofo {

struct DibujosPorAdelantado {
    std::vector<const Dibujo*> dibujos;  // in the order to draw them
    std::set<const Dibujo*> escenas;     // the scene pictures among them: any other scene's may go
};

// Pictures of the scenes next door kept ready: at 3x, two of them.
inline constexpr long long kBytesDeVecinas = 16LL << 20;

// Scene `escena`'s picture, what the game window shows in any scene, and as many of the scenes
// next door as kBytesDeVecinas holds, `bytes` being what a picture takes drawn at the present zoom.
DibujosPorAdelantado DibujosDeLaEscena(int16_t escena, const std::function<long long(const Dibujo&)>& bytes);
// The title picture alone: what the title menu needs to paint the first time.
DibujosPorAdelantado DibujosDelTitulo();
// The title picture, the first scene ("Jugar" leads there) and what the game window shows.
DibujosPorAdelantado DibujosDelInicio();

}  // namespace garrofo
