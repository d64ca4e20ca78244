#pragma once
// Texts as speech says them, written out apart from the code that builds them: the core's tests
// and the voice's tests expect the same words.
#include <string>

#include "side/diario.h"
#include "story/conversaciones.h"

namespace garrofo::test {

// Page `n` (from 1) of the diary: where it is, its date, then its lines joined where the page cut them.
inline std::string PaginaDicha(int n) {
    const PaginaDiario& pag = PaginasDelDiario()[n - 1];
    std::string cuerpo;
    for (std::string_view l : pag.lineas) cuerpo += (cuerpo.empty() ? "" : " ") + std::string(l);
    return "Página " + std::to_string(n) + " de 7.\n" + std::string(pag.fecha) + "\n" + cuerpo;
}

// Line `i` of a dialogue: who says it (the monk the even lines), then the line.
inline std::string LineaDicha(Companero con, size_t i) {
    const char* quien = i % 2 == 0 ? "Monje: " : con == Companero::Virgen ? "Virgen: " : "Fantasma: ";
    return quien + std::string(GuionDe(con)[i]);
}

}  // namespace garrofo::test
