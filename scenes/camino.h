#pragma once
// The way on foot between two scenes: only through the "Ir a" ways out, since a door that needs a
// key is a task of its own, not a step of a walk.
#include <cstdint>
#include <optional>
#include <string_view>

namespace garrofo {

// The thing of scene `desde` whose "Ir a" is the first step of a shortest walk to scene `hasta`:
// "" when already there, none when no walk leads there. The name lives as long as the program.
std::optional<std::string_view> PrimerPaso(int16_t desde, int16_t hasta);

}  // namespace garrofo
