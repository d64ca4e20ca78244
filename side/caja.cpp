/*
 * Keeps the state of the safe's combination pad and hands over its key. CargarCaja starts at zero,
 * MarcarSimbolo advances or resets the count on each press, and SacarLaLlave applies the reward
 * once a press has returned true.
 */
#include "side/caja.h"

#include <array>

#include "game/juego.h"

namespace garrofo {

namespace {

// Rows must stay in the order of Simbolo, since MarcarSimbolo uses the enum value as index. The
// combination reads Antorcha, Sonrisa, DosLineas, Irreconocible, Huella.
constexpr std::array<BotonSimbolo, 10> kBotones{{
    {Simbolo::DosLineas, "DosLineas", "Lineas", 1440, 720, 3},
    {Simbolo::Pistola, "Pistola", "Pistola", 2640, 720, 0},
    {Simbolo::Hielo, "Hielo", "Hielo", 1440, 1320, 0},
    {Simbolo::Antorcha, "Antorcha", "Antorcha", 2640, 1320, 1},
    {Simbolo::Sonrisa, "Sonrisa", "Sonrisa", 1440, 1920, 2},
    {Simbolo::Irreconocible, "Irreconocible", "¿?", 2640, 1920, 4},
    {Simbolo::Huella, "Huella", "Huella", 1440, 2520, 5},
    {Simbolo::Zombi, "Zombi", "Zombi", 2640, 2520, 0},
    {Simbolo::Planta, "Planta", "Panta", 1440, 3120, 0},
    {Simbolo::Tenis, "Tenis", "Tenis", 2640, 3120, 0},
}};

}  // namespace

std::span<const BotonSimbolo> BotonesDeLaCaja() { return kBotones; }

void CargarCaja(CajaFuerte& c) {
    c.cargado = true;
    c.bien = 0;
}

bool MarcarSimbolo(CajaFuerte& c, Simbolo s) {
    // With bien at 2, DosLineas (3) gives 3, while Pistola (0) or Antorcha (1) gives 0.
    const int16_t paso = kBotones[static_cast<size_t>(s)].paso;
    // A right symbol advances only from the step before it; anything else starts over.
    c.bien = (paso != 0 && c.bien == paso - 1) ? paso : 0;
    return c.bien == 5;
}

void SacarLaLlave(Juego& j) {
    CogerObjeto(j, "Llave Principal");
    MostrarRespuesta(j, "Por fin la abrí. Sólo hay una llave, la cogeré y cerraré la caja fuerte.");
    j.CogiLaLlave = -1;
}

}  // namespace garrofo
