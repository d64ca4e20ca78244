// The whole solution, from a new game to the end window, played only through what a player can
// click: the walkthrough's moves on the handlers.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/comun/recorrido.h"
#include "jugador.h"
#include "side/caja.h"
#include "side/diario.h"
#include "side/fin.h"
#include "programa/primero.h"
#include "programa/ventanas_laterales.h"

namespace garrofo::test {
namespace {

using recorrido::Inventario;
using recorrido::Jugada;
using recorrido::Paso;

// The diary page that lists the brew's ingredients.
constexpr int kPaginaDeLaReceta = 6;

bool Tiene(const Inventario& inv, std::string_view item) {
    return std::find(inv.begin(), inv.end(), item) != inv.end();
}

garrofo::Actor ActorLlamado(std::string_view nombre) {
    for (garrofo::Actor a : {garrofo::Actor::Virgen, garrofo::Actor::Fantasma})
        if (NombreDeActor(a) == nombre) return a;
    // ASSERT_ and FAIL return without a value, so they cannot be used in a function that returns
    // an Actor. This failure is not fatal: the move goes on with the actor returned below.
    ADD_FAILURE() << nombre << " is no actor";
    return garrofo::Actor::Virgen;
}

// The move, with the player's hand in any window it opens.
void Jugar(Banco& b, Jugador& yo, const Paso& paso) {
    // A reference, so the checks after each click see the game as it is by then.
    Juego& j = b.j();
    switch (paso.jugada) {
        case Jugada::Ir:
        case Jugada::Verbo: yo.Hacer(paso.verbo, paso.cosa); break;

        case Jugada::UsarCon:
            yo.Hacer(paso.verbo, paso.cosa);
            yo.Lista(paso.objeto);
            break;

        case Jugada::Conversacion:
            yo.Verbo(paso.verbo);
            yo.Actor(ActorLlamado(paso.cosa));
            EXPECT_FALSE(j.hablar.visible);
            // The count must be exact: a dialogue that ends early fails inside the loop, and one
            // that goes on too long fails at the flag check after it. While it lasts "Siguiente"
            // takes the place of the hablar control, and the end swaps them back.
            for (int i = 0; i < recorrido::kSiguientesDelFantasma; ++i) {
                ASSERT_EQ(j.HablarConFantasma, 1) << "the dialogue ended after " << i << " lines";
                ASSERT_TRUE(j.Siguiente.visible);
                PulsarSiguiente(j);
            }
            EXPECT_EQ(j.HablarConFantasma, 0);
            EXPECT_FALSE(j.Siguiente.visible);
            EXPECT_TRUE(j.hablar.visible);
            yo.Esperar();
            break;

        case Jugada::Diario: {
            // Paged to the end past the recipe, and put away with its own button.
            bool leido = false;
            // Set before the click, because the window opens and is dealt with inside the call to
            // Lista. A failed ASSERT_ in here leaves only the lambda; the caller sees it through
            // the fatal failure it records.
            b.tk.enModal = [&](Ventana v) {
                ASSERT_EQ(v, Ventana::LibroAbierto);
                leido = true;
                LibroAbierto& d = b.p.diario;
                // The book opens on page 1, so the first press leads to page 2 and pagina is the
                // page just reached. On the last page the button for the next one must be gone.
                for (int pagina = 2; pagina <= recorrido::kPaginasDelDiario; ++pagina) {
                    PulsarSiguientePagina(d);
                    if (pagina == kPaginaDeLaReceta) {
                        EXPECT_EQ(d.Label2[4].caption, "El brabaje tenía estos ingredientes:");
                    }
                }
                EXPECT_EQ(d.pagina, recorrido::kPaginasDelDiario);
                EXPECT_FALSE(d.Command2.visible);
                PulsarYaLoHeLeido(b.p);
            };
            yo.Verbo(paso.verbo);
            yo.Lista(paso.objeto);
            // The handler refers to locals of this case, so it must not outlive them: a window
            // opened by a later move would call it with dead references.
            b.tk.enModal = nullptr;
            EXPECT_TRUE(leido);
            EXPECT_EQ(b.tk.modales.back(), Ventana::LibroAbierto);
            break;
        }

        case Jugada::Caja: {
            bool abierta = false;
            b.tk.enModal = [&](Ventana v) {
                ASSERT_EQ(v, Ventana::CajaFuerte);
                abierta = true;
                for (Simbolo s : recorrido::kCombinacion) PulsarSimbolo(b.p, s);
                // The last symbol of the combination closes the safe by itself; no other button is
                // pressed.
                EXPECT_FALSE(b.tk.Visible(Ventana::CajaFuerte));
            };
            yo.Hacer(paso.verbo, paso.cosa);
            b.tk.enModal = nullptr;
            EXPECT_TRUE(abierta);
            break;
        }

        case Jugada::Tirar: {
            // The winning throw opens the end window; "Fin" ends the program there and then.
            bool visto = false;
            Juego antes;
            b.tk.enModal = [&](Ventana v) {
                ASSERT_EQ(v, Ventana::YasTa);
                visto = true;
                // A full copy taken while the end window is open. The checks after the throw
                // compare against it, to show that the rest of the move changed neither the
                // sentence, the reply nor the items once "Fin" was pressed.
                antes = j;
                PulsarFin(b.p);
            };
            yo.Verbo(paso.verbo);
            yo.Lista(paso.objeto);
            yo.Actor(ActorLlamado(paso.cosa));
            b.tk.enModal = nullptr;
            ASSERT_TRUE(visto);
            EXPECT_EQ(b.tk.modales.back(), Ventana::YasTa);
            EXPECT_EQ(j.acciones.caption, antes.acciones.caption);
            EXPECT_EQ(j.resultado.caption, antes.resultado.caption);
            EXPECT_EQ(j.objetos.entries, antes.objetos.entries);
            break;
        }
    }
}

// What the table says must hold after the move.
void Comprobar(const Juego& j, const Paso& paso, const Inventario& antes) {
    ASSERT_EQ(j.pantalla, paso.escena);
    for (std::string_view item : paso.ganados) {
        // Checked against the list from before the move, so an item already held does not count as
        // gained.
        EXPECT_FALSE(Tiene(antes, item)) << item << " was held before";
        EXPECT_TRUE(Tiene(j.objetos.entries, item)) << item << " is not held";
    }
    // These columns are optional: a row that leaves one empty makes no claim about it. When the
    // inventory is given, its order counts too.
    if (paso.cuentas) {
        EXPECT_EQ(j.Brebaje, paso.cuentas->brebaje);
        EXPECT_EQ(j.CogiLaLlave, paso.cuentas->cogiLaLlave);
    }
    if (paso.inventario) {
        EXPECT_EQ(j.objetos.entries, *paso.inventario);
    }
    if (paso.respuesta) {
        EXPECT_TRUE(j.resultado.visible);
        EXPECT_EQ(j.resultado.caption, *paso.respuesta);
    }
    // Checked after every move, so an actor left showing in another scene is caught at the move
    // that did it.
    EXPECT_EQ(j.Virgen.visible, j.pantalla == recorrido::kEscenaDeLaVirgen);
    EXPECT_EQ(j.Fantasma.visible, j.pantalla == recorrido::kEscenaDelFantasma);
}

TEST(Recorrido, FromANewGameToTheEnd) {
    Banco b;
    Jugador yo{b};
    PulsarJugar(b.p);
    ASSERT_TRUE(b.tk.Visible(Ventana::Juego));

    const auto& pasos = recorrido::Pasos();
    for (size_t n = 0; n < pasos.size(); ++n) {
        SCOPED_TRACE(recorrido::Describir(n, pasos[n]));
        // A copy, taken before the move because Jugar changes the list in place.
        const Inventario antes = b.j().objetos.entries;
        Jugar(b, yo, pasos[n]);
        // An ASSERT_ inside Jugar or Comprobar leaves only that function. Without this return the
        // remaining moves would run on from a wrong state and bury the first failure.
        if (HasFatalFailure()) return;
        Comprobar(b.j(), pasos[n], antes);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(b.tk.terminaciones, 1);
    EXPECT_TRUE(b.p.terminado);
}

}  // namespace
}  // namespace garrofo::test
