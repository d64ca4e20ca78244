// Building sentences: verbs, picks, " con ", the verb-ending shortcut, actors and the list.
#include <gtest/gtest.h>

#include "jugador.h"

namespace garrofo::test {
namespace {

using V = garrofo::Verbo;

// `veces` holds how many names the sentence still waits for: two for Usar, one for the other
// verbs. The leftover "Usar Biblia con " shows that a verb replaces the caption rather than adding
// to it.
TEST(Frase, VerbsStartASentenceAndClearTheReply) {
    const struct { V verbo; const char* texto; int16_t veces; } casos[] = {
        {V::Abrir, "Ir a ", 1}, {V::Mirar, "Mirar ", 1}, {V::Hablar, "Hablar con ", 1},
        {V::Coger, "Coger ", 1}, {V::Usar, "Usar ", 2},
    };
    for (const auto& c : casos) {
        Banco b;
        Juego& j = b.j();
        j.resultado = {"algo", true};
        j.Resultado2 = {"otro", true};
        j.acciones.caption = "Usar Biblia con ";
        PulsarVerbo(b.p, c.verbo);
        EXPECT_EQ(j.acciones.caption, c.texto);
        EXPECT_EQ(j.veces, c.veces);
        EXPECT_EQ(j.resultado.caption, "");
        EXPECT_FALSE(j.resultado.visible);
        EXPECT_EQ(j.Resultado2.caption, "otro");  // the partner's line is not a reply
    }
}

TEST(Frase, HiddenVerbsDoNothing) {
    Banco b;
    // Starting a dialogue hides the verb buttons, so the press below meets a hidden one and must
    // leave the sentence alone.
    EmpezarConversacion(b.j());
    b.j().acciones.caption = "Mirar Luna";
    PulsarVerbo(b.p, V::Usar);
    EXPECT_EQ(b.j().acciones.caption, "Mirar Luna");
}

TEST(Frase, UsarWaitsForTheSecondNameAfterCon) {
    Banco b;
    Jugador yo{b};
    Juego& j = b.j();
    IrAPantalla(j, 3, 3000, Holder::Prota1, Cambio::Igual, Cambio::Igual);
    j.objetos.AddItem("Llave Pequeña");
    yo.Verbo(V::Usar);
    yo.Escena("Sótano");
    EXPECT_EQ(j.acciones.caption, "Usar Sótano con ");
    // Usar began at 2 and the first pick took one off; the second name completes the sentence and
    // runs it.
    EXPECT_EQ(j.veces, 1);
    yo.Lista("Llave Pequeña");
    EXPECT_EQ(j.pantalla, 12);  // "USAR SÓTANO CON LLAVE PEQUEÑA" ran
    EXPECT_EQ(j.acciones.caption, "Usar Sótano con Llave Pequeña");
    yo.Lista("Biblia");  // a finished sentence takes no more names
    EXPECT_EQ(j.acciones.caption, "Usar Sótano con Llave Pequeña");
}

TEST(Frase, TheSameEntryTwice) {
    Banco b;
    Jugador yo{b};
    yo.Verbo(V::Usar);
    yo.Lista("Biblia");
    yo.Lista("Biblia");
    EXPECT_EQ(b.j().acciones.caption, "Usar Biblia con Biblia");
    // Clicking the entry that is already selected still counts as a pick, so one item can fill
    // both places.
    EXPECT_EQ(b.j().objetos.selected, 0);
}

TEST(Frase, NoPickBeforeAVerb) {
    Banco b;
    Jugador yo{b};
    yo.Lista("Biblia");
    yo.Escena("Luna");
    yo.Actor(Actor::Virgen);
    EXPECT_EQ(b.j().acciones.caption, "");
    EXPECT_TRUE(b.j().Timer1.enabled);  // the clicks still walk
    // 7020 comes from the last click, the one on the actor, which replaces the target set by Luna.
    // The list click starts no walk.
    EXPECT_EQ(b.j().Pos, 7020);
}

TEST(Frase, AVerbInTheMiddleDiscardsTheSentence) {
    Banco b;
    Jugador yo{b};
    yo.Verbo(V::Usar);
    yo.Lista("Biblia");
    yo.Verbo(V::Mirar);
    EXPECT_EQ(b.j().acciones.caption, "Mirar ");
    // The Usar pick had already brought `veces` from 2 to 1, where Mirar also starts, so it is the
    // caption that tells the two sentences apart.
    EXPECT_EQ(b.j().veces, 1);
}

// Armario ends any sentence at once: Usar goes from 2 straight to -1 without " con ". With Biblia
// picked first, it takes the second place as usual.
TEST(Frase, AcabarAccionCompletesWithOneName) {
    const struct { V verbo; const char* primero; const char* esperado; } casos[] = {
        {V::Usar, nullptr, "Usar Armario"},
        {V::Mirar, nullptr, "Mirar Armario"},
        {V::Usar, "Biblia", "Usar Biblia con Armario"},
    };
    for (const auto& c : casos) {
        Banco b;
        Jugador yo{b};
        IrAPantalla(b.j(), 9, 3000, Holder::Prota1, Cambio::Igual, Cambio::Igual);
        yo.Verbo(c.verbo);
        if (c.primero) yo.Lista(c.primero);
        yo.Escena("Armario");
        EXPECT_EQ(b.j().acciones.caption, c.esperado);
        EXPECT_EQ(b.j().ponCon, -1);
        EXPECT_EQ(b.j().veces, -1);
    }
}

TEST(Frase, ActorsWalkAndPickButLeaveTheReply) {
    Banco b;
    Jugador yo{b};
    Juego& j = b.j();
    IrAPantalla(j, 2, 1440, Holder::Prota1, Cambio::Igual, Cambio::Mostrar);
    MostrarRespuesta(j, "antes");
    yo.Actor(Actor::Virgen);  // no verb waits: the reply stays on show
    EXPECT_EQ(j.resultado.caption, "antes");
    EXPECT_TRUE(j.resultado.visible);
    // Set by hand because pressing a verb would clear "antes"; this way the new reply has an old
    // one to replace.
    j.acciones.caption = "Mirar ";
    j.veces = 1;
    yo.Actor(Actor::Virgen);
    EXPECT_EQ(j.Pos, 7020);
    EXPECT_TRUE(j.Timer1.enabled);
    EXPECT_EQ(j.acciones.caption, "Mirar Virgen");
    EXPECT_TRUE(j.resultado.caption.starts_with("¡AAHHH!"));
    yo.Esperar();
    // Steps of 30 from 1440 reach 3990 and then 4020, so 4000 is the scene's limit cutting the
    // last step short.
    EXPECT_EQ(j.Image3.left, 4000);  // short of the Virgin
    // Pointing names the actor passed in, whatever the scene: this is still scene 2.
    MoverSobreActor(j, Actor::Fantasma);
    EXPECT_EQ(j.muestra.caption, "Fantasma");
}

}  // namespace
}  // namespace garrofo::test
