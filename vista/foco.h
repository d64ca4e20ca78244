#pragma once
// What the game window shows of the keyboard's focus: which inventory entry is ringed, and what
// the reveal marks.
#include <vector>

#include "scenes/objetivos.h"

namespace garrofo {

// The inventory row of the focused target (`enfocado`, its place in `objetivos`), or -1 when the
// focus is on no entry.
int EntradaEnfocada(const std::vector<Objetivo>& objetivos, int enfocado);

// Every hotspot is marked while Space is held or Tab has fixed it, but not in a dialogue.
bool RevelarTodos(bool espacio, bool fijado, bool dialogo);

// Whether the reveal is on show: all of it, or the focused target when it lies in the picture;
// nothing while a modal window blocks the game window.
bool RevelarAlgo(const std::vector<Objetivo>& objetivos, int enfocado, bool todos, bool bloqueada);

}  // namespace garrofo
