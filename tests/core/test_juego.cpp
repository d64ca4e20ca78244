// The game window: a new game, scene changes, the restore after loading, the menu image.
#include <gtest/gtest.h>

#include "fake_toolkit.h"
#include "programa/primero.h"

namespace garrofo::test {
namespace {

// Follows the game window from its first creation through scene changes, a restore after loading
// and the ways out to the menu or the end. The window's state is made on first use and then kept,
// so hiding and showing it neither resets the inventory nor stops a walk. A scene change and a
// restore differ on purpose: the former stops the walking timers, while the latter leaves Timer1
// running.
TEST(Juego, ANewGame) {
    Banco b;
    // Has to precede the first call to j(), which creates the game.
    EXPECT_FALSE(b.p.JuegoCreado());
    const Juego& j = b.j();
    EXPECT_EQ(j.pantalla, 1);
    EXPECT_EQ(j.Image1.picture, Holder::Uno);
    EXPECT_EQ(j.Image3.left, 980);
    EXPECT_EQ(j.Image3.top, 3520);
    EXPECT_EQ(j.Image3.picture, Holder::Prota1);
    EXPECT_EQ(j.objetos.entries, std::vector<std::string>{"Biblia"});
    EXPECT_EQ(j.acciones.caption, "");
    EXPECT_FALSE(j.resultado.visible);
    EXPECT_FALSE(j.Resultado2.visible);
    EXPECT_FALSE(j.Virgen.visible || j.Fantasma.visible || j.Siguiente.visible);
    EXPECT_TRUE(j.abrir.visible && j.Mirar.visible && j.hablar.visible && j.coger.visible && j.usar.visible);
    EXPECT_FALSE(j.Timer1.enabled || j.TimerAndando.enabled || j.AndandoAtras.enabled);
    EXPECT_EQ(j.ponCon, -1);
    EXPECT_EQ(j.veces, 0);
    EXPECT_EQ(j.Pos, 0);
    // The OR of the five fields is zero only if each of them is zero.
    EXPECT_EQ(j.Brebaje | j.CogiLaLlave | j.HablarConFantasma | j.HablarConVirgen | j.Conversacion, 0);
}

TEST(Juego, TheLoadStepRunsOncePerProcess) {
    Banco b;
    PulsarJugar(b.p);
    // An emptied list serves as the mark: a second run of the load step would put the bible back.
    b.j().objetos.Clear();
    PulsarJugar(b.p);  // showing it again is no new game
    EXPECT_EQ(b.j().objetos.Count(), 0);
}

TEST(Juego, SceneChangesShowTheActorsOfTheirScene) {
    Banco b;
    Juego& j = b.j();
    j.resultado = {"hola", true};
    j.Timer1.enabled = j.TimerAndando.enabled = true;
    // The fifth argument governs Fantasma and the sixth Virgen. Igual leaves an actor as it was,
    // so leaving this scene needs an explicit Ocultar.
    IrAPantalla(j, 2, 1440, Holder::Prota1, Cambio::Igual, Cambio::Mostrar);
    EXPECT_TRUE(j.Virgen.visible);
    EXPECT_EQ(j.Image1.picture, Holder::Dos);
    EXPECT_EQ(j.resultado.caption, "");
    EXPECT_TRUE(j.resultado.visible);  // emptied, visibility kept
    EXPECT_FALSE(j.Timer1.enabled || j.TimerAndando.enabled);
    EXPECT_EQ(j.Image3.top, 3420);
    IrAPantalla(j, 1, 7440, Holder::Prota3, Cambio::Igual, Cambio::Ocultar);
    EXPECT_FALSE(j.Virgen.visible);
    EXPECT_EQ(j.Image3.left, 7440);
    EXPECT_EQ(j.Image3.picture, Holder::Prota3);
    IrAPantalla(j, 8, 1440, Holder::Prota1, Cambio::Mostrar, Cambio::Igual);
    EXPECT_TRUE(j.Fantasma.visible);
}

TEST(Juego, RestoreAfterLoadingPlacesTheMonkAndKeepsAWalkGoing) {
    // Scenes 2 and 8 are those with an actor to show; 1 and 12 are the ends of the valid range.
    for (int16_t escena : {1, 2, 8, 12}) {
        Banco b;
        Juego& j = b.j();
        j.Timer1.enabled = true;
        j.Resultado2 = {"x", true};
        j.pantalla = escena;
        RestaurarEscena(j);
        EXPECT_EQ(j.Image3.left, 3040);
        EXPECT_EQ(j.Image3.top, 3420);
        EXPECT_EQ(j.Image3.picture, Holder::Prota3);
        EXPECT_EQ(j.Virgen.visible, escena == 2);
        EXPECT_EQ(j.Fantasma.visible, escena == 8);
        EXPECT_EQ(j.Image1.picture, HolderDeEscena(escena));
        EXPECT_EQ(j.Resultado2.caption, "");
        EXPECT_TRUE(j.Resultado2.visible);
        EXPECT_TRUE(j.Timer1.enabled);
    }
    Banco b;
    b.j().pantalla = 13;  // no such scene: nothing is placed
    RestaurarEscena(b.j());
    // 980 is where a new game puts the figure; a restore that went ahead would have moved it to
    // 3040.
    EXPECT_EQ(b.j().Image3.left, 980);
    EXPECT_EQ(b.j().Image1.picture, Holder::Uno);
}

TEST(Juego, MenuImageAndCloseBoxes) {
    Banco b;
    PulsarJugar(b.p);
    EXPECT_TRUE(b.tk.Visible(Ventana::Juego));
    EXPECT_FALSE(b.tk.Visible(Ventana::Primero));
    b.j().Timer1.enabled = true;
    PulsarPalMenu(b.p);
    EXPECT_FALSE(b.tk.Visible(Ventana::Juego));
    EXPECT_TRUE(b.tk.Visible(Ventana::Primero));
    EXPECT_TRUE(b.j().Timer1.enabled);  // a walk goes on behind the menu

    PulsarHistoria(b.p);
    ASSERT_EQ(b.tk.mensajes.size(), 1u);
    EXPECT_EQ(b.tk.mensajes[0].titulo, "Historia");
    EXPECT_EQ(b.tk.mensajes[0].icono, Icono::Aviso);
    EXPECT_TRUE(b.tk.mensajes[0].texto.starts_with("Tendrás que investigar"));

    // Each way out gets a program of its own, because each one ends it, and must do so exactly
    // once.
    for (auto cerrar : {&PulsarSalir, &CerrarPrimero, &CerrarJuego}) {
        Banco c;
        cerrar(c.p);
        EXPECT_TRUE(c.p.terminado);
        EXPECT_EQ(c.tk.terminaciones, 1);
    }
}

}  // namespace
}  // namespace garrofo::test
