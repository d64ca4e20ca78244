#pragma once
// The named rectangles of every scene picture, in twips from the picture's top-left corner.
#include <cstdint>
#include <span>
#include <string>

namespace garrofo {

enum class UsoHotspot : uint8_t {
    Ambos,   // for presses and for pointing
    Clic,    // only when a button is pressed
    Encima,  // only when the pointer moves
};

struct Hotspot {
    int16_t escena;
    const char* nombre;
    float x1, x2, y1, y2;  // inclusive bounds
    UsoHotspot uso = UsoHotspot::Ambos;
    bool acabaVerbo = false;  // a press here completes the sentence with this name alone

    bool Contiene(float x, float y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
    bool EnClic() const { return uso != UsoHotspot::Encima; }
    bool EnEncima() const { return uso != UsoHotspot::Clic; }
};

// All hotspots, scene by scene, each scene's in test order (the last containing one wins).
std::span<const Hotspot> Hotspots();

// The name the pointer shows at (x, y) of scene `pantalla`; "" where there is none.
std::string NombreEncima(int16_t pantalla, float x, float y);

// What a press at (x, y) of scene `pantalla` picks, and whether a verb-ending rectangle holds the point.
struct Pulsado {
    std::string nombre;  // "" where there is none
    bool acabaVerbo = false;
};
Pulsado NombreAlPulsar(int16_t pantalla, float x, float y);

}  // namespace garrofo
