#pragma once
// The title menu's "Guardar" and "Cargar": the one saved game, `partida` in the current directory.
#include <string_view>

#include "save/formato.h"

namespace garrofo {

struct Juego;
struct Programa;

inline constexpr std::string_view kFicheroPartida = "partida";
inline constexpr std::string_view kPartidaGuardada = "Partida guardada.";
inline constexpr std::string_view kNoSeHaGuardado = "No se ha podido guardar la partida.";
inline constexpr std::string_view kNoSePuedeCargar =
    "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.";

// What a save takes from the game window.
Partida PartidaDe(const Juego& j);

// Writes the game to the file; the old file survives any failure. Reports in a message box.
void PulsarGuardar(Programa& p);

// Reads the whole file first; only a good one changes the game, which is then shown.
void PulsarCargar(Programa& p);

}  // namespace garrofo
