/*
 * Decides from the focused target's index and class what the game window rings or reveals.
 */
#include "vista/foco.h"

namespace garrofo {

int EntradaEnfocada(const std::vector<Objetivo>& objetivos, int enfocado) {
    // Only a negative index is caught; one past the end would read outside the vector.
    return enfocado >= 0 ? objetivos[static_cast<size_t>(enfocado)].entrada : -1;
}

bool RevelarTodos(bool espacio, bool fijado, bool dialogo) { return (espacio || fijado) && !dialogo; }

bool RevelarAlgo(const std::vector<Objetivo>& objetivos, int enfocado, bool todos, bool bloqueada) {
    const bool enEscena = enfocado >= 0 && objetivos[static_cast<size_t>(enfocado)].clase != ClaseObjetivo::Entrada;
    return !bloqueada && (todos || enEscena);
}

}  // namespace garrofo
