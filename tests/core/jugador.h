#pragma once
// Plays the game through the handlers a player can reach: verbs, presses on the scene picture,
// the actor images, the inventory list and the dialogue button.
#include <gtest/gtest.h>

#include <string>

#include "fake_toolkit.h"
#include "scenes/hotspots.h"

namespace garrofo::test {

// The centre of the press rectangle called `nombre` in scene `escena`.
inline bool PuntoDe(int16_t escena, std::string_view nombre, float& x, float& y) {
    for (const Hotspot& h : Hotspots()) {
        if (h.escena == escena && h.nombre == nombre && h.EnClic()) {
            // Centres of the rectangles are whole twips at 15 per pixel, as a mouse would give.
            x = 15.0f * static_cast<int>((h.x1 + h.x2) / 30);
            y = 15.0f * static_cast<int>((h.y1 + h.y2) / 30);
            return true;
        }
    }
    return false;
}

struct Jugador {
    Banco& b;

    void Verbo(garrofo::Verbo v) { PulsarVerbo(b.p, v); }

    void Escena(std::string_view nombre) {
        float x = 0, y = 0;
        ASSERT_TRUE(PuntoDe(b.j().pantalla, nombre, x, y)) << nombre << " in scene " << b.j().pantalla;
        PulsarEscena(b.p, x, y);
    }

    void Lista(std::string_view item) {
        const auto& e = b.j().objetos.entries;
        for (size_t i = 0; i < e.size(); ++i) {
            if (e[i] == item) {
                ElegirDeLista(b.p, static_cast<int>(i));
                return;
            }
        }
        FAIL() << item << " is not in the inventory";
    }

    void Actor(garrofo::Actor a) { PulsarActor(b.p, a); }

    // Verb and one scene name.
    void Hacer(garrofo::Verbo v, std::string_view nombre) {
        Verbo(v);
        Escena(nombre);
    }

    // Lets every walk finish, as the timers would.
    void Esperar() {
        Juego& j = b.j();
        for (int i = 0; i < 2000 && j.Timer1.enabled; ++i) {
            PasoDeCamino(j);
            if (j.TimerAndando.enabled) TickAndando(j);
            if (j.AndandoAtras.enabled) TickAndandoAtras(j);
        }
    }
};

}  // namespace garrofo::test
