// The walk: steps of 30 twips towards `Pos`, two frames per direction.
#include "game/caminar.h"

#include <array>

#include "game/juego.h"

namespace garrofo {

namespace {

constexpr float kPaso = 30;

// Indexed by scene number minus one. The left edge comes first, then the right, in the same twips
// as `Image3.left`.
constexpr std::array<Limites, 12> kLimites{{
    {600, 7000},   // 1 front of the house
    {600, 4000},   // 2 cemetery: short of the Virgin
    {600, 7000},   // 3 garden
    {600, 7000},   // 4 entrance hall
    {600, 7000},   // 5 staircase hall
    {600, 6000},   // 6 kitchen
    {600, 6000},   // 7 corridor
    {700, 4000},   // 8 bathroom: short of the ghost
    {700, 7000},   // 9 bedroom
    {600, 7000},   // 10 living room
    {600, 7000},   // 11 safe room
    {1600, 4500},  // 12 basement
}};

// Ends the steps and the leg frames together, leaving the picture on a fixed frame whichever one
// the last tick showed.
void pararDerecha(Juego& j) {
    j.Timer1.enabled = j.TimerAndando.enabled = false;
    j.Image3.picture = Holder::Prota1;
}

void pararIzquierda(Juego& j) {
    j.Timer1.enabled = j.AndandoAtras.enabled = false;
    j.Image3.picture = Holder::Prota3;
}

}  // namespace

// nullptr outside scenes 1 to 12, on which PasoDeCamino does nothing.
const Limites* LimitesDeEscena(int16_t pantalla) {
    return pantalla >= 1 && pantalla <= 12 ? &kLimites[pantalla - 1] : nullptr;
}

// Both frame timers go off because the direction is only settled by the first step, which turns on
// the one it needs. Called during a walk, it simply changes the target.
void EmpezarCamino(Juego& j, int16_t destino) {
    j.TimerAndando.enabled = false;
    j.AndandoAtras.enabled = false;
    j.Timer1.enabled = true;
    j.Pos = destino;
}

// The walk ends on the first step that reaches or passes `Pos`, without snapping back: from 1000
// towards 1050 it goes 1030, 1060 and stops. The scene's edges do clamp: in scene 2, a step from
// 3990 lands on 4000, not 4020.
void PasoDeCamino(Juego& j) {
    const Limites* lim = LimitesDeEscena(j.pantalla);
    if (!lim) return;
    const float destino = j.Pos;
    float& left = j.Image3.left;
    if (destino >= left) {
        // Set before the stop tests, so that pararDerecha can turn it off again on the last step.
        j.TimerAndando.enabled = true;
        left += kPaso;
        if (left >= destino) pararDerecha(j);
        if (left >= lim->derecho) {
            left = lim->derecho;
            pararDerecha(j);
        }
    } else {
        j.AndandoAtras.enabled = true;
        left -= kPaso;
        if (left <= destino) pararIzquierda(j);
        if (left <= lim->izquierdo) {
            left = lim->izquierdo;
            pararIzquierda(j);
        }
    }
}

// Turns the opposite frame timer off, so that after a change of direction only one of them sets
// the picture. `Andando` flips between 0 and -1.
void TickAndando(Juego& j) {
    j.AndandoAtras.enabled = false;
    if (j.Andando == 0) {
        j.Image3.picture = Holder::Prota1;
        j.Andando = -1;
    } else if (j.Andando == -1) {
        j.Image3.picture = Holder::Prota2;
        j.Andando = 0;
    }
}

void TickAndandoAtras(Juego& j) {
    j.TimerAndando.enabled = false;
    if (j.AndandoPaTras == 0) {
        j.Image3.picture = Holder::Prota3;
        j.AndandoPaTras = -1;
    } else if (j.AndandoPaTras == -1) {
        j.Image3.picture = Holder::Prota4;
        j.AndandoPaTras = 0;
    }
}

}  // namespace garrofo
