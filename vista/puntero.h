#pragma once
// The pad's pointer over the game window: where it may go, how the stick moves it, how it slows
// over what can be pointed at and never passes one by, and what lies under it. Pure rules in the
// game window's twips (its client area, 1x); a front-end reads the stick and draws the ring.
#include <span>
#include <string_view>
#include <vector>

#include "game/juego.h"
#include "scenes/objetivos.h"

namespace garrofo {

// A box in the game window's twips, both edges inside.
struct Recuadro {
    float x1, y1, x2, y2;
    bool Contiene(Punto p) const { return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2; }
    bool operator==(const Recuadro&) const = default;
};

// A target as the pointer finds it: its box, and the point where a press picks it.
struct Blanco {
    int objetivo;  // its place among the targets of the moment
    Recuadro caja;
    Punto punto;
};

// The targets of the moment (scenes/objetivos.h) in the window's twips. An inventory entry takes the
// box of its row as the front-end shows it (`filas`, by row); an entry without one is left out.
std::vector<Blanco> BlancosDelPuntero(const Juego& j, const std::vector<Objetivo>& objetivos, std::span<const Recuadro> filas);

// The stick, each axis from -1 to 1, right and down positive.
struct Stick {
    float x = 0, y = 0;
};

struct ReglasDelPuntero {
    float velocidad = 1;  // times the normal speed
    bool iman = true;     // slows over the targets and stops on each one it reaches
};

inline constexpr float kZonaMuerta = 0.2f;             // a stick at rest rarely reads 0
inline constexpr float kTwipsPorSegundo = 7500;        // full deflection at normal speed: 500 pixels a second
inline constexpr float kFreno = 0.35f;                 // the speed over or near a target
inline constexpr float kCercania = 8 * kTwipsPorPixel;  // how near counts as near
inline constexpr float kVelocidadMinima = 0.25f, kVelocidadMaxima = 4;

// The player's speeds, slowest first; `paso` one up (1) or down (-1) from the nearest to `ahora`,
// staying at the ends.
inline constexpr float kVelocidades[] = {0.5f, 0.75f, 1, 1.5f, 2, 3};
float OtraVelocidad(float ahora, int paso);

// The speed the stick asks for, in twips a second on each axis: none inside the dead zone, then
// rising with the square of the deflection past it, to the full speed at the rim.
Punto VelocidadDelStick(Stick s, float velocidad);

// Where the pointer at `p` is after `segundos` with the stick at `s`: inside the window; with the
// magnet, slowed while over or near a target, and stopped on the edge of the first target its way
// enters (one it was not over), so that no sweep, however fast or long the step, passes one by.
Punto MoverPuntero(Punto p, Stick s, double segundos, const std::vector<Blanco>& blancos, ReglasDelPuntero r = {});

// The window's client area the pointer stays in, and where it starts: the scene's middle.
Recuadro LimitesDelPuntero();
Punto PunteroAlEmpezar();

// What a mouse press at `p` (window twips) would reach, as the game window stacks its controls:
// the topmost control on show there that holds the point. Labels and the monk take the press and
// do nothing with it; the list, an entry's row (`filas`) or nothing.
struct LoDeDebajo {
    enum class Que { Nada, Escena, Actor, Entrada, Verbo, Siguiente, Menu, Pista };
    Que que = Que::Nada;
    Punto en{0, 0};  // Escena: the point in the scene picture's twips, on its pixel
    Actor actor = Actor::Virgen;
    int fila = -1;
    Verbo verbo = Verbo::Abrir;
    bool operator==(const LoDeDebajo& o) const {
        return que == o.que && en.x == o.en.x && en.y == o.en.y && actor == o.actor && fila == o.fila && verbo == o.verbo;
    }
};
LoDeDebajo LoQueHayBajo(const Juego& j, Punto p, std::span<const Recuadro> filas);

}  // namespace garrofo
