#pragma once
// A saved game as the "Partidas" window lists it: `partida` or an autosave, when it was written,
// and what it holds or why it does not read; and the same in words, for the list and for speech.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/formato.h"

namespace garrofo {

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

}  // namespace garrofo
