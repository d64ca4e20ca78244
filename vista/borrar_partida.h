#pragma once
// The question the "Partidas" window asks before it deletes an autosave, shown and said.
#include <string>
#include <string_view>

#include "programa/partidas.h"

namespace garrofo {

inline constexpr std::string_view kTituloDeBorrar = "Borrar";
std::string PreguntaDeBorrar(const EntradaDePartida& e);

}  // namespace garrofo
