#pragma once
// The title menu's "Guardar" and "Cargar", on the one saved game.
#include "save/partida.h"

namespace garrofo {

struct Programa;

// Writes the game to the file; the old file survives any failure. Reports in a message box.
// The user's data folder is made on the first save there.
void PulsarGuardar(Programa& p);

// Reads the whole file first; only a good one changes the game, which is then shown.
void PulsarCargar(Programa& p);

// The load's steps for a game already read whole, as "Cargar" does them: the game window shows it.
void CargarYMostrar(Programa& p, const Partida& partida);

}  // namespace garrofo
