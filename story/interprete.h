#pragma once
// The command interpreter's helpers that tests and other windows may call.
#include <string_view>

#include "game/juego.h"

namespace garrofo {

struct Programa;

bool ContienePalabras(std::string_view palabras, std::string_view frase);
void RespuestaAlAzar(Programa& p);
void ComprobarIngredientes(Juego& j);

}  // namespace garrofo
