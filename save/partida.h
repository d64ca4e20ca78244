#pragma once
// The title menu's "Guardar" and "Cargar": the one saved game, `partida` in the working directory
// or in the user's data folder (save/lugar.h).
#include <optional>
#include <string>
#include <string_view>

#include "save/formato.h"
#include "save/lugar.h"

namespace garrofo {

struct Juego;

inline constexpr std::string_view kPartidaGuardada = "Partida guardada.";
// Said aloud after a load: the loaded game shows no box.
inline constexpr std::string_view kPartidaCargada = "Partida cargada.";
// The "Error" box of a failed save: the file and the reason.
std::string NoSeHaGuardado(const std::string& ruta, const std::string& motivo);
inline constexpr std::string_view kPartidaInvalida = "La partida tiene datos que el fichero no puede guardar";
inline constexpr std::string_view kNoSePuedeCargar =
    "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.";

// What a save takes from the game window.
Partida PartidaDe(const Juego& j);

// The load steps, for a saved game already read whole: nothing here can fail.
void PonerPartida(Juego& j, const Partida& p);

// Writes the game to `ruta`, making its folders first when asked; the old file survives any
// failure, whose reason it returns.
std::optional<std::string> GuardarPartida(const Juego& j, const std::string& ruta, bool crearCarpetas);

// The whole file read and checked; none when it cannot be read or is not a saved game.
std::optional<Partida> LeerPartidaDe(const std::string& ruta);

}  // namespace garrofo
