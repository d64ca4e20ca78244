#pragma once
// The scenes' names as speech says them on entering each.
#include <cstdint>
#include <string_view>

namespace garrofo {

// "" for a number that is no scene.
std::string_view NombreDeLugar(int16_t escena);

}  // namespace garrofo
