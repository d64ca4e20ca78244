#pragma once
// The five verbs of the game window, once: the control each is drawn in, the verb it starts, its
// picture, the words a screen reader says for it and its image in the game's model.
#include <iterator>
#include <string_view>

#include "game/juego.h"
#include "scenes/catalogo.h"

namespace garrofo {

struct VerboDelJuego {
    std::string_view control;
    Verbo verbo;
    Figura figura;
    std::string_view nombre;
    Imagen Juego::*imagen;
};

inline constexpr VerboDelJuego kVerbos[] = {
    {"abrir", Verbo::Abrir, Figura::VerboIrA, "Ir a", &Juego::abrir},
    {"Mirar", Verbo::Mirar, Figura::VerboMirar, "Mirar", &Juego::Mirar},
    {"hablar", Verbo::Hablar, Figura::VerboHablar, "Hablar con", &Juego::hablar},
    {"coger", Verbo::Coger, Figura::VerboCoger, "Coger", &Juego::coger},
    {"usar", Verbo::Usar, Figura::VerboUsar, "Usar", &Juego::usar},
};

static_assert([] {
    for (size_t i = 0; i < std::size(kVerbos); ++i)
        if (static_cast<size_t>(kVerbos[i].verbo) != i) return false;
    return true;
}(), "kVerbos in the order of Verbo");

// The row of `v`.
constexpr const VerboDelJuego& VerboDe(Verbo v) { return kVerbos[static_cast<size_t>(v)]; }

}  // namespace garrofo
