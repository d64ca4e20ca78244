#pragma once
// The system colours the windows are drawn with. Fixed rather than taken from the desktop theme,
// so that the game window stays dark, the "Objetos" heading white on black and the name field
// and command line light on every machine.
#include <cstdint>

namespace garrofo::qt {

struct Rgb {
    uint8_t r, g, b;
};

constexpr Rgb kTextoDeBoton{0, 0, 0};               // also the game window's background
constexpr Rgb kTextoDeVentana{0, 0, 0};
constexpr Rgb kTextoResaltado{255, 255, 255};
constexpr Rgb kTituloInactivo{0xC0, 0xC0, 0xC0};    // text of an inactive title bar
constexpr Rgb kFondoDeVentana{255, 255, 255};
constexpr Rgb kRojo{255, 0, 0};
constexpr Rgb kMorado{192, 0, 192};
constexpr Rgb kColorDePista{255, 214, 0};           // hints, apart from the monk's red replies
constexpr Rgb kBlanco{255, 255, 255};

}  // namespace garrofo::qt
