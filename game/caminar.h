#pragma once
// Where the monk may stand in each scene.
#include <cstdint>

namespace garrofo {

struct Limites {
    float izquierdo, derecho;  // left edge of the sprite, twips
};

// Limits of scene 1..12; nullptr for any other number.
const Limites* LimitesDeEscena(int16_t pantalla);

}  // namespace garrofo
