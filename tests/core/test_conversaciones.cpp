// The two dialogues, line by line with `Siguiente`.
#include <gtest/gtest.h>

#include "jugador.h"
#include "story/conversaciones.h"

namespace garrofo::test {
namespace {

bool verbosVisibles(const Juego& j) {
    return j.abrir.visible && j.Mirar.visible && j.hablar.visible && j.coger.visible && j.usar.visible;
}
bool verbosOcultos(const Juego& j) {
    return !(j.abrir.visible || j.Mirar.visible || j.hablar.visible || j.coger.visible || j.usar.visible);
}

TEST(Conversaciones, BothScriptsLineByLine) {
    const struct { int16_t escena; const char* frase; Companero con; } casos[] = {
        {2, "Hablar con Virgen", Companero::Virgen},
        {8, "Hablar con Fantasma", Companero::Fantasma},
    };
    for (const auto& c : casos) {
        Banco b;
        Juego& j = b.j();
        j.pantalla = c.escena;
        j.acciones.caption = c.frase;
        for (int vez = 0; vez < 2; ++vez) {  // a dialogue can be held again from the start
            EjecutarAccion(b.p);
            const Guion& g = GuionDe(c.con);
            const int16_t& bandera = c.con == Companero::Virgen ? j.HablarConVirgen : j.HablarConFantasma;
            EXPECT_EQ(bandera, 1);
            EXPECT_EQ(j.resultado.caption, g[0]);
            EXPECT_TRUE(j.resultado.visible);
            EXPECT_FALSE(j.Resultado2.visible);  // untouched by the opening
            EXPECT_TRUE(verbosOcultos(j));
            EXPECT_TRUE(j.Siguiente.visible);
            for (int n = 1; n <= 8; ++n) {
                PulsarSiguiente(j);
                EXPECT_EQ(j.Conversacion, n);
                EXPECT_TRUE(j.resultado.visible && j.Resultado2.visible);
                EXPECT_EQ(j.resultado.caption, n % 2 ? "" : g[n]);
                EXPECT_EQ(j.Resultado2.caption, n % 2 ? g[n] : "");
            }
            PulsarSiguiente(j);
            EXPECT_EQ(j.Conversacion, 0);
            EXPECT_EQ(bandera, 0);
            EXPECT_FALSE(j.resultado.visible || j.Resultado2.visible);
            EXPECT_EQ(j.resultado.caption + j.Resultado2.caption, "");
            EXPECT_TRUE(verbosVisibles(j));
            EXPECT_FALSE(j.Siguiente.visible);
        }
    }
}

TEST(Conversaciones, TheVirginsEighthLineKeepsItsTwoBlanks) {
    EXPECT_NE(GuionDe(Companero::Virgen)[8].find("razón!,  ¿y"), std::string_view::npos);
}

TEST(Conversaciones, APressOnTheSceneHidesTheLineButTheDialogueGoesOn) {
    Banco b;
    Juego& j = b.j();
    j.pantalla = 8;
    j.acciones.caption = "Hablar con Fantasma";
    EjecutarAccion(b.p);
    PulsarSiguiente(j);
    PulsarEscena(b.p, 3000, 3000);
    EXPECT_FALSE(j.resultado.visible || j.Resultado2.visible);
    EXPECT_EQ(j.acciones.caption, "Hablar con Fantasma");  // no pick during a dialogue
    PulsarSiguiente(j);
    EXPECT_TRUE(j.resultado.visible && j.Resultado2.visible);
    EXPECT_EQ(j.resultado.caption, GuionDe(Companero::Fantasma)[2]);
}

TEST(Conversaciones, HiddenButtonAndOddFlags) {
    Banco b;
    Juego& j = b.j();
    PulsarSiguiente(j);  // hidden: nothing
    EXPECT_EQ(j.Conversacion, 0);

    // Both flags up (never in play): the Virgin is played and ended, the ghost's flag stays.
    j.HablarConVirgen = j.HablarConFantasma = 1;
    EmpezarConversacion(j);
    for (int i = 0; i < 9; ++i) PulsarSiguiente(j);
    EXPECT_EQ(j.HablarConVirgen, 0);
    EXPECT_EQ(j.HablarConFantasma, 1);

    // The button shown with no dialogue behind it leads back to the verbs instead of a dead end.
    j.HablarConFantasma = 0;
    EmpezarConversacion(j);
    j.Conversacion = 4;
    PulsarSiguiente(j);
    EXPECT_TRUE(verbosVisibles(j));
    EXPECT_FALSE(j.Siguiente.visible);
    EXPECT_EQ(j.Conversacion, 0);
}

}  // namespace
}  // namespace garrofo::test
