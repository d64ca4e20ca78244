#pragma once
// The steps both measured programs take the same way, so that the game and the floor differ
// only in what they are.
#include "medida.h"

namespace banco {

// Seconds each still or walking stretch lasts (BANCO_SEGUNDOS, 10 by default).
int Segundos();

// The zoom this run measures at (BANCO_ZOOM, 1 by default). Every line a run at another zoom
// notes carries it in its key: "memoria_mb_z3".
double ZoomDelBanco();

// Waits for the first painting of the window and notes the start-up time; with
// BANCO_SOLO_ARRANQUE set, the program ends there.
void AnotarArranque(const char* programa, const Pintado& p);

// Lets the window settle, then notes CPU milliseconds and wake-ups per second over a stretch
// with nothing to do, under `clave`_cpu_ms (per 10 s) and `clave`_despertares.
void AnotarQuieto(const char* programa, const char* clave);

// Notes a walk: CPU as a percentage of one core, and wake-ups per second.
void AnotarAndar(const char* programa, const Consumo& c);

}  // namespace banco
