#pragma once
// The safe pad `CajaFuerte`: five symbols in the right order give the main key.
#include <cstdint>
#include <span>
#include <string_view>

namespace garrofo {

struct CajaFuerte {
    bool cargado = false;
    int16_t bien = 0;  // right symbols pressed in a row; 5 once open
};

enum class Simbolo : uint8_t {
    DosLineas, Pistola, Hielo, Antorcha, Sonrisa, Irreconocible, Huella, Zombi, Planta, Tenis,
};

struct BotonSimbolo {
    Simbolo simbolo;
    std::string_view control;  // control name
    std::string_view caption;
    int left, top;             // twips; all are 975 x 495
    int16_t paso;              // place in the combination 1..5, 0 for a decoy
};

// The ten symbol buttons, in their order on the pad (two columns, five rows).
std::span<const BotonSimbolo> BotonesDeLaCaja();

// Said aloud when the pad is shown.
inline constexpr std::string_view kCajaFuerteAbierta = "Caja fuerte.";

struct Juego;
void CargarCaja(CajaFuerte& c);
// A press on a symbol: true when it completes the combination.
bool MarcarSimbolo(CajaFuerte& c, Simbolo s);
// What the open safe gives the game.
void SacarLaLlave(Juego& j);

}  // namespace garrofo
