/*
 * Finds the saved game at a list row and words the question asked before deleting it.
 */
#include "vista/partidas.h"

namespace garrofo {

const EntradaDePartida* EntradaEn(const std::vector<EntradaDePartida>& entradas, int fila) {
    // Points into `entradas`, so it lasts only while that vector is unchanged.
    return fila >= 0 && fila < static_cast<int>(entradas.size()) ? &entradas[static_cast<size_t>(fila)] : nullptr;
}

std::string PreguntaDeBorrar(const EntradaDePartida& e) {
    return "¿Borrar la partida guardada automáticamente «" + TextoDeEntrada(e) + "»?";
}

}  // namespace garrofo
