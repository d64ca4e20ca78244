/*
 * Finds the order for a key by trying the press as it came, then without Shift, each time in the
 * rows for every window before the given window's own.
 */
#include "web/teclas_web.h"

#include <string>

namespace garrofo::web {

namespace {

std::optional<Orden> buscar(std::string_view tecla, Ambito donde) {
    for (const Accion& a : Acciones()) {
        if (a.ambito != donde) continue;
        for (const Atajo& t : a.atajos)
            if (tecla == t.tecla) return t.orden;
    }
    // The letters' row names no key: any letter, with or without Shift.
    if (donde == Ambito::Juego && LetraDe(tecla) != 0) return Orden::Letra;
    return std::nullopt;
}

}  // namespace

std::optional<Orden> OrdenDeTecla(std::string_view tecla, std::optional<Ambito> ambito) {
    std::string sinMayus(tecla);
    if (const size_t i = sinMayus.find("Shift+"); i != std::string::npos) sinMayus.erase(i, 6);
    // "Shift+C" bound as such wins over "C"; if only "+" is bound, "Shift++" loses its first six
    // characters and still finds it.
    for (std::string_view t : {tecla, std::string_view(sinMayus)})
        for (Ambito donde : {Ambito::Todas, ambito.value_or(Ambito::Todas)})
            if (auto o = buscar(t, donde)) return o;
    return std::nullopt;
}

}  // namespace garrofo::web
