#pragma once
// The title menu's "Guardar" and "Cargar", on the one saved game.
#include <optional>
#include <string>
#include <string_view>

#include "save/partida.h"

namespace garrofo {

struct Programa;

// Writes the game to the file; the old file survives any failure. Reports in a message box.
// The user's data folder is made on the first save there.
void PulsarGuardar(Programa& p);

// Reads the whole file first; only a good one changes the game, which is then shown.
void PulsarCargar(Programa& p);

// The browser's "Exportar": the saved game's bytes, as the file holds them, to take elsewhere;
// none, with a box that says so, when there is no saved game to read.
std::optional<std::string> PartidaParaExportar(Programa& p);

// The browser's "Importar": a saved game's bytes brought from elsewhere, checked whole as
// "Cargar" checks its file. A good one becomes the saved game, byte for byte, and is loaded; a bad
// one changes nothing and a box says why.
void ImportarPartida(Programa& p, std::string_view bytes);
inline constexpr std::string_view kNoHayQueExportar =
    "No hay ninguna partida guardada que exportar: guarda antes una con «Guardar».";
std::string NoSeImporta(std::string_view motivo);

// The load's steps for a game already read whole, as "Cargar" does them: the game window shows it.
void CargarYMostrar(Programa& p, const Partida& partida);

}  // namespace garrofo
