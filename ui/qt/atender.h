#pragma once
// The one way from a window event into the game: a handler of the core, run on the program.
#include <functional>

#include "programa/programa.h"

namespace garrofo::qt {

using Manejador = std::function<void(Programa&)>;
using Atender = std::function<void(const Manejador&)>;

}  // namespace garrofo::qt
