/*
 * Sets the entry's own text, from TextoDeEntrada, inside the question.
 */
#include "vista/borrar_partida.h"

namespace garrofo {

std::string PreguntaDeBorrar(const EntradaDePartida& e) {
    return "¿Borrar la partida guardada automáticamente «" + TextoDeEntrada(e) + "»?";
}

}  // namespace garrofo
