#pragma once
// What the "Partidas" window shows and says of itself, beside the list the program holds: the
// entry at a row, said when the list reaches it or the window shows it, and the question before
// deleting an autosave.
#include <string>
#include <string_view>
#include <vector>

#include "save/entradas.h"

namespace garrofo {

// The entry at `fila`, or none when the row is outside the list.
const EntradaDePartida* EntradaEn(const std::vector<EntradaDePartida>& entradas, int fila);

inline constexpr std::string_view kTituloDeBorrar = "Borrar";
std::string PreguntaDeBorrar(const EntradaDePartida& e);

}  // namespace garrofo
