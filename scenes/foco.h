#pragma once
// The keyboard's focus in the game window: one target of the moment, or none.
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/objetivos.h"

namespace garrofo {

struct Foco {
    int16_t escena = 0;   // the scene it was set in
    int posicion = -1;    // place in the list of targets; -1: no target
    ClaseObjetivo clase = ClaseObjetivo::Hotspot;
    std::string nombre;
};

// The focused target among `objetivos`, the targets of now, after the game has moved on: none
// once the scene has changed; a target that is gone hands the focus to the one that took its
// place (the next one), wrapping to the first.
const Objetivo* Enfocado(Foco& f, int16_t pantalla, const std::vector<Objetivo>& objetivos);

// One target forwards (paso 1) or backwards (-1), wrapping; from no target forwards goes to the
// first and backwards to the last. The name goes to `muestra`, as pointing at it would show it.
// Every change of the focus by the player passes here.
void MoverFoco(Juego& j, Foco& f, int paso);

// Between the scene's things (hotspots and the actor) and the inventory: to the first target of
// the group the focus is not in; from no target, to the inventory. Nothing when that group is empty.
void CambiarDeGrupo(Juego& j, Foco& f);

// The first target (ultimo false) or the last one.
void IrAlExtremo(Juego& j, Foco& f, bool ultimo);

// The next target after the focused one, wrapping, whose name starts with `letra` (A to Z, either
// case); nothing when none does.
void SaltarALetra(Juego& j, Foco& f, char letra);

}  // namespace garrofo
