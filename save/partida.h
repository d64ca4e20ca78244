#pragma once
// The title menu's "Guardar" and "Cargar": the one saved game, `partida` in the working directory
// or in the user's data folder (save/lugar.h).
#include <string>
#include <string_view>

#include "save/formato.h"
#include "save/lugar.h"

namespace garrofo {

struct Juego;
struct Programa;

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

// Writes the game to the file; the old file survives any failure. Reports in a message box.
// The user's data folder is made on the first save there.
void PulsarGuardar(Programa& p);

// Reads the whole file first; only a good one changes the game, which is then shown.
void PulsarCargar(Programa& p);

// The load's steps for a game already read whole, as "Cargar" does them: the game window shows it.
void CargarYMostrar(Programa& p, const Partida& partida);

}  // namespace garrofo
