#pragma once
// The end window `YasTa`: both ways out of it end the program.
#include <string>
#include <string_view>

namespace garrofo {

extern const std::string_view kTituloFin;  // "¡Enhorabuena!. Te has pasado el juego"
extern const std::string_view kTextoFin;
// The line under the end text: how many hints the game asked for.
std::string LineaDePistas(int pedidas);

}  // namespace garrofo
