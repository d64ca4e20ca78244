#pragma once
// The "Partidas" window: `partida` and the autosaves, newest first, each with its scene, when it
// was written and what the monk carries; a file that does not read is listed as damaged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/entradas.h"

namespace garrofo {

struct Programa;

// The title menu's "Partidas": reads the list and shows the window until it is closed.
void PulsarPartidas(Programa& p);
void ElegirPartida(Programa& p, int indice);
// Loads the entry picked as "Cargar" loads `partida`; a damaged one does nothing.
void CargarElegida(Programa& p);
// Deletes the autosave picked (never `partida`) and reads the list again.
void BorrarElegida(Programa& p);
// Supr and "Borrar": asks first, over the window; `partida` and a list with nothing picked are
// left alone. "Sí" deletes, "No" leaves it.
void PreguntarBorrar(Programa& p);
void ContestarPregunta(Programa& p, bool si);
void CerrarPartidas(Programa& p);

}  // namespace garrofo
