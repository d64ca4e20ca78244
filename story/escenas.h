#pragma once
// The row tables of the twelve scenes.
#include <span>

#include "story/filas.h"

namespace garrofo {

std::span<const Fila> FilasExteriores(int16_t pantalla);  // scenes 1..3
std::span<const Fila> FilasDeLaCasa(int16_t pantalla);    // scenes 4..12

}  // namespace garrofo
