#pragma once
// The colours the windows are drawn with, the same in every front-end. Fixed rather than taken
// from the desktop theme, so that the game window stays dark, the "Objetos" heading white on black
// and the name field and command line light on every machine.
#include <cstdint>

namespace garrofo {

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kTextoDeBoton{0, 0, 0};               // also the game window's background
constexpr Rgb kTextoDeVentana{0, 0, 0};
constexpr Rgb kTextoResaltado{255, 255, 255};
constexpr Rgb kTituloInactivo{0xC0, 0xC0, 0xC0};    // text of an inactive title bar
constexpr Rgb kFondoDeVentana{255, 255, 255};
constexpr Rgb kRojo{255, 0, 0};
constexpr Rgb kMorado{192, 0, 192};
constexpr Rgb kBlanco{255, 255, 255};
// Hints (apart from the monk's red replies), the focus mark, the focused target of the reveal and
// the frame of the short notices.
constexpr Rgb kAmarillo{255, 214, 0};

}  // namespace garrofo
