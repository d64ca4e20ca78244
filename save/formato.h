#pragma once
// The saved game as bytes: what the file `partida` holds and its exact form. Knows nothing of the
// windows, so that it can be checked on its own.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace garrofo {

// What a saved game holds: the inventory in list order (UTF-8) and six of the game variables.
struct Partida {
    std::vector<std::string> objetos;
    int16_t Brebaje = 0;
    int16_t CogiLaLlave = 0;  // -1 or 0
    int16_t HablarConFantasma = 0;
    int16_t HablarConVirgen = 0;
    int16_t Conversacion = 0;
    int16_t pantalla = 1;

    bool operator==(const Partida&) const = default;
};

// A real save with every item is about 200 bytes; anything bigger than this is not one of ours.
inline constexpr std::size_t kMaximoBytes = 64 * 1024;

// A state the game can be in: the ranges below and items that the file can hold. Both the writer
// and the reader refuse anything else, so that every saved file loads back to the same state.
bool PartidaValida(const Partida& p);

// The file's bytes; nullopt when the state is not valid (never in play).
std::optional<std::string> EscribirPartida(const Partida& p);

// The state in the bytes; nullopt unless the whole file is good.
std::optional<Partida> LeerPartida(std::string_view bytes);

}  // namespace garrofo
