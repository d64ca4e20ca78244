#pragma once
// What the player can point at in the game window right now: the hotspots of the scene, the
// actor on show and the inventory entries. The reveal, the keyboard focus and the voice all
// take their targets from here.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/juego.h"

namespace garrofo {

enum class ClaseObjetivo : uint8_t { Hotspot, Actor, Entrada };

struct Objetivo {
    ClaseObjetivo clase;
    std::string nombre;       // exactly as the pick appends it
    float x1, x2, y1, y2;     // twips of its control, inclusive; a hotspot's is clipped to the picture
    float x, y;               // a press here picks this target and no other (hotspots and actors)
    bool salida = false;      // a hotspot whose "Ir a" leads to another scene
    Actor actor = Actor::Virgen;  // for an actor
    int entrada = -1;         // for an entry: its row in the list (entries have no rectangle)

    bool operator==(const Objetivo&) const = default;
};

// In a fixed order: the scene's hotspots and the actor on show left to right by the centre of
// their rectangle in the picture (a hotspot's clipped; ties by top), then the entries top to bottom.
std::vector<Objetivo> ObjetivosDelMomento(const Juego& j);

// A point of the scene picture, in twips.
struct Punto {
    float x, y;
};

// A point of whole pixels inside hotspot target `o`'s rectangle where a press picks it, and that
// `libre` accepts when given (a front-end's check that no control covers the point): the middle
// when it does, else the first such point row by row. None where no point does.
std::optional<Punto> PuntoQueElige(int16_t pantalla, const Objetivo& o, const std::function<bool(Punto)>& libre = {});
// The same for the hotspot called `nombre` in the scene on show, on whichever of its rectangles
// has such a point first.
std::optional<Punto> PuntoQueElige(const Juego& j, std::string_view nombre, const std::function<bool(Punto)>& libre = {});

// The ways out of scene `pantalla`: every row of the story (the common ones and the scene's)
// whose steps lead to another scene, with its sentences and that scene, in the order of the rows.
struct Salida {
    std::span<const std::string_view> frases;
    int16_t escena;
};
std::vector<Salida> SalidasDe(int16_t pantalla);

// The scenes those ways lead to, each once.
std::vector<int16_t> EscenasVecinas(int16_t pantalla);

// A hotspot is a way out when its "IR A" sentence is one of the scene's ways out.
bool EsSalida(int16_t pantalla, std::string_view nombre);

}  // namespace garrofo
