#pragma once
// What the player can point at in the game window right now: the hotspots of the scene, the
// actor on show and the inventory entries. The reveal, the keyboard focus and the voice all
// take their targets from here.
#include <cstdint>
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

// In a fixed order: the scene's hotspots left to right by the centre of their clipped
// rectangle (ties by top), then the actor on show, then the entries top to bottom.
std::vector<Objetivo> ObjetivosDelMomento(const Juego& j);

// A hotspot is a way out when the story has an "IR A" row for it whose steps change the scene.
bool EsSalida(int16_t pantalla, std::string_view nombre);

// The press a player's mouse would make on the target: the scene picture at its point (the
// sprite does not stand in the way), the actor's image, or a click on the entry.
void ActuarSobre(Programa& p, const Objetivo& o);

}  // namespace garrofo
