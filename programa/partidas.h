#pragma once
// The "Partidas" window: `partida` and the autosaves, newest first, each with its scene, when it
// was written and what the monk carries; a file that does not read is listed as damaged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/formato.h"

namespace garrofo {

struct Programa;

struct EntradaDePartida {
    std::string ruta;
    bool autoguardado = true;  // false: `partida`, which is never deleted from here
    int64_t cuando = 0;        // last written, nanoseconds since 1970
    std::optional<Partida> partida;  // none: damaged
    std::string motivo;              // why it is damaged
};

struct ListaDePartidas {
    std::vector<EntradaDePartida> entradas;
    int elegida = 0;
};

inline constexpr std::string_view kDanada = "dañada";

std::string FechaDe(int64_t cuando);  // "13/12/2026 15:20", local time
// The entry in words, for the list and for speech.
std::string TituloDeEntrada(const EntradaDePartida& e);   // the scene, or "dañada"
std::string DetalleDeEntrada(const EntradaDePartida& e);  // date, and what is carried or why it is damaged
std::string TextoDeEntrada(const EntradaDePartida& e);    // both

// The title menu's "Partidas": reads the list and shows the window until it is closed.
void PulsarPartidas(Programa& p);
void ElegirPartida(Programa& p, int indice);
// Loads the entry picked as "Cargar" loads `partida`; a damaged one does nothing.
void CargarElegida(Programa& p);
// Deletes the autosave picked (never `partida`) and reads the list again.
void BorrarElegida(Programa& p);
void CerrarPartidas(Programa& p);

}  // namespace garrofo
