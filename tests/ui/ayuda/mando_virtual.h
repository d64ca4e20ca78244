#pragma once
// A pad for the tests: a virtual one attached through SDL's own call, read by the test rather
// than on the binding's timer, so that a busy machine plays the same game.
#include <SDL2/SDL.h>

#include "ayuda/banco.h"

namespace garrofo::qt::test {

// The pads of every program made while it lives are read by hand.
class MandosAMano {
public:
    MandosAMano() { Enlace::sondearMandos = false; }
    ~MandosAMano() { Enlace::sondearMandos = true; }
};

// A pad attached to SDL; `tipo` other than a game controller gives one SDL has no map for.
class PadVirtual {
public:
    explicit PadVirtual(Banco& b, const char* nombre = "Mando virtual", Uint16 vendedor = 0, Uint16 producto = 0,
                        SDL_JoystickType tipo = SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    ~PadVirtual() { Soltar(); }
    PadVirtual(const PadVirtual&) = delete;
    PadVirtual& operator=(const PadVirtual&) = delete;

    // Pulled out.
    void Soltar();
    // One reading of the pads, after the event loop's pending news (which window is active), as a
    // reading on the timer would come.
    void Leer(double segundos = 1.0 / 60);
    // A button held (after the event loop's pending news) or let go, then read.
    void Mantener(SDL_GameControllerButton boton, bool abajo);
    // Pressed and let go.
    void Boton(SDL_GameControllerButton boton);
    // The left stick at (x, y), from -1 to 1; read at the next reading.
    void Stick(float x, float y);

private:
    Banco& b_;
    SDL_Joystick* joy_ = nullptr;
    SDL_JoystickID id_ = -1;
};

}  // namespace garrofo::qt::test
