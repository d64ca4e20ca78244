// Every sentence a row knows can be built with the mouse from what its scene offers: a row that no
// click sequence can produce is dead story.
#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "jugador.h"
#include "story/filas.h"

namespace garrofo::test {
namespace {

struct Nombre {
    enum { Hotspot, Actor, Item } fuente;
    std::string texto;
};

std::vector<Nombre> nombresDeEscena(int16_t escena) {
    std::vector<Nombre> n;
    for (const Hotspot& h : Hotspots())
        if (h.escena == escena && h.EnClic()) n.push_back({Nombre::Hotspot, h.nombre});
    if (escena == 2) n.push_back({Nombre::Actor, "Virgen"});
    if (escena == 8) n.push_back({Nombre::Actor, "Fantasma"});
    for (std::string_view item : ObjetosDelJuego()) n.push_back({Nombre::Item, std::string(item)});
    return n;
}

// A game standing in `escena` with every item of the story in the inventory.
void preparar(Banco& b, int16_t escena) {
    Juego& j = b.j();
    IrAPantalla(j, escena, 3000, Holder::Prota1, escena == 8 ? Cambio::Mostrar : Cambio::Ocultar,
                escena == 2 ? Cambio::Mostrar : Cambio::Ocultar);
    j.objetos.Clear();
    for (std::string_view item : ObjetosDelJuego()) j.objetos.AddItem(item);
}

void elegir(Jugador& yo, const Nombre& n) {
    switch (n.fuente) {
        case Nombre::Hotspot: yo.Escena(n.texto); break;
        case Nombre::Actor: yo.Actor(n.texto == "Virgen" ? Actor::Virgen : Actor::Fantasma); break;
        case Nombre::Item: yo.Lista(n.texto); break;
    }
}

// Every finished sentence (upper-cased) that clicks can build in `escena`.
std::set<std::string> frasesPosibles(int16_t escena) {
    std::set<std::string> frases;
    const auto nombres = nombresDeEscena(escena);
    for (int v = 0; v < 5; ++v) {
        const auto verbo = static_cast<Verbo>(v);
        for (const Nombre& primero : nombres) {
            const size_t segundos = verbo == Verbo::Usar ? nombres.size() : 1;
            for (size_t k = 0; k < segundos; ++k) {
                Banco b;
                Jugador yo{b};
                preparar(b, escena);
                yo.Verbo(verbo);
                elegir(yo, primero);
                if (PickEsperado(b.j())) elegir(yo, nombres[k]);
                if (!PickEsperado(b.j())) frases.insert(Mayusculas(b.j().acciones.caption));
            }
        }
    }
    return frases;
}

TEST(FrasesAlcanzables, EveryRowOfEveryScene) {
    std::set<std::string> enAlgunaEscena;
    for (int16_t escena = 1; escena <= 12; ++escena) {
        const auto posibles = frasesPosibles(escena);
        enAlgunaEscena.insert(posibles.begin(), posibles.end());
        for (const Fila& fila : FilasDeEscena(escena))
            for (std::string_view frase : fila.frases)
                EXPECT_TRUE(posibles.count(std::string(frase))) << "scene " << escena << ": " << frase;
    }
    for (const Fila& fila : FilasComunes())
        for (std::string_view frase : fila.frases) EXPECT_TRUE(enAlgunaEscena.count(std::string(frase))) << frase;
}

TEST(FrasesAlcanzables, TheSearchDoesFindDeadRows) {
    // A sentence no name of scene 1 can make must be reported missing.
    const auto posibles = frasesPosibles(1);
    EXPECT_TRUE(posibles.count("IR A CASA"));
    EXPECT_TRUE(posibles.count("USAR LUNA CON BREBAJE"));
    EXPECT_FALSE(posibles.count("MIRAR NEVERA"));
    EXPECT_FALSE(posibles.count("USAR CAJA FUERTE"));
}

}  // namespace
}  // namespace garrofo::test
