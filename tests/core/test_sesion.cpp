// The session: every event of a front-end passes through it, keys included, and none runs once
// the program has ended.
#include <gtest/gtest.h>

#include "fake_toolkit.h"
#include "jugador.h"
#include "programa/acciones.h"
#include "programa/primero.h"
#include "side/fin.h"

namespace garrofo::test {
namespace {

TEST(Sesion, NoEventRunsAfterTheEnd) {
    Banco b;
    b.s.Atender(PulsarJugar);
    b.s.EncenderVoz();
    b.s.Atender(PulsarSalir);
    ASSERT_TRUE(b.s.Terminado());
    EXPECT_EQ(b.tk.terminaciones, 1);
    const size_t dicho = b.voz.dicho.size();

    bool corrio = false;
    b.s.Atender([&](Programa&) { corrio = true; });
    EXPECT_FALSE(corrio);
    const Juego antes = b.j();
    for (Orden o : {Orden::IrA, Orden::Siguiente, Orden::Intro, Orden::Menu, Orden::Fin}) EXPECT_TRUE(Hacer(b.s, o));
    EXPECT_EQ(b.j().acciones, antes.acciones);
    EXPECT_EQ(b.j().muestra, antes.muestra);
    EXPECT_EQ(b.tk.terminaciones, 1);
    EXPECT_EQ(b.voz.dicho.size(), dicho);
}

TEST(Sesion, TheFinOfTheEndWindowStopsTheHandlerThatOpenedIt) {
    Banco b;
    b.s.Atender(PulsarJugar);
    IrAPantalla(b.j(), 2, 3000, Holder::Prota1, Cambio::Igual, Cambio::Mostrar);  // the cemetery
    CogerObjeto(b.j(), "Brebaje Lunar");
    b.tk.enModal = [&](Ventana v) {
        ASSERT_EQ(v, Ventana::YasTa);
        Hacer(b.s, Orden::Fin);  // Enter in the end window
    };
    b.s.Atender([](Programa& p) { PulsarVerbo(p, Verbo::Usar); });
    b.s.Atender([](Programa& p) { ElegirDeLista(p, p.juego().objetos.Count() - 1); });
    int despues = 0;
    b.s.Atender([&](Programa& p) {
        PulsarActor(p, Actor::Virgen);
        ++despues;  // the handler that waited on the end window returns; no event comes after it
    });
    EXPECT_TRUE(b.s.Terminado());
    EXPECT_EQ(b.tk.terminaciones, 1);
    b.s.Atender([&](Programa&) { ++despues; });
    EXPECT_EQ(despues, 1);
}

// The keys of the game window make the calls a click makes, through the session: the verb, the
// focus (its name where the pointer's would be), and Enter on it.
TEST(Sesion, TheGameWindowsKeysAreTheClicksCalls) {
    Banco b;
    b.s.Atender(PulsarJugar);
    EXPECT_TRUE(Hacer(b.s, Orden::IrA));
    EXPECT_EQ(b.j().acciones.caption, "Ir a ");
    EXPECT_EQ(b.s.Enfocado(), nullptr);
    EXPECT_TRUE(Hacer(b.s, Orden::Siguiente));
    const Objetivo* o = b.s.Enfocado();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o, &b.s.Objetivos().front());
    EXPECT_EQ(b.j().muestra.caption, o->nombre);
    EXPECT_TRUE(Hacer(b.s, Orden::Anterior));
    EXPECT_EQ(b.s.Enfocado(), &b.s.Objetivos().back());
    EXPECT_TRUE(Hacer(b.s, Orden::Menu));
    EXPECT_TRUE(b.tk.Visible(Ventana::Primero));
    EXPECT_FALSE(b.tk.Visible(Ventana::Juego));
    // The keys list is the program's, over whatever is in front.
    EXPECT_TRUE(Hacer(b.s, Orden::Teclas));
    EXPECT_EQ(b.p.ventanas.AmbitoDelTeclado(), Ambito::Teclas);
    EXPECT_TRUE(Hacer(b.s, Orden::CerrarTeclas));
    EXPECT_EQ(b.p.ventanas.AmbitoDelTeclado(), Ambito::Menu);
    // The front-end's own orders are left to it.
    for (Orden o : {Orden::Voz, Orden::Agrandar, Orden::VerTodo, Orden::BotonElegido})
        EXPECT_FALSE(Hacer(b.s, o));
}

}  // namespace
}  // namespace garrofo::test
