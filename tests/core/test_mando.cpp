// The pad in the game window: its shoulders step through the targets in the keyboard's order and
// take the pointer there, a press at the pointer is the press a mouse or Enter makes there, the
// stick's way over the scene shows what is under it, and the D-pad picks the verbs on show.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fake_toolkit.h"
#include "programa/mando.h"
#include "programa/primero.h"
#include "scenes/hotspots.h"

namespace garrofo::test {
namespace {

const Recuadro kFilas[] = {{8775, 1215, 10185, 1440}, {8775, 1455, 10185, 1680}};

// A game on show in scene `n`, as a loaded game would stand there, with two entries.
void EnEscena(Banco& b, int16_t n) {
    b.s.Atender(PulsarJugar);
    Juego& j = b.j();
    j.pantalla = n;
    RestaurarEscena(j);
    j.objetos.entries = {"Biblia", "Gusano"};
}

// Every target of every scene, reached with the right shoulder and pressed with A after "Mirar",
// answers as Enter on the same target answers: the same sentence, reply and walk.
TEST(Mando, AShoulderStepsInTheKeyboardsOrderAndAPressesWhereItLeadsAsEnterDoes) {
    for (int16_t escena = 1; escena <= 12; ++escena) {
        Banco b;
        EnEscena(b, escena);
        Mando m(b.s);
        const size_t n = b.s.Objetivos().size();
        for (size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(m.Hacer(Orden::PunteroSiguiente, kFilas));
            const Objetivo* o = b.s.Enfocado();
            ASSERT_NE(o, nullptr);
            SCOPED_TRACE(testing::Message() << "scene " << escena << ", " << o->nombre);
            EXPECT_EQ(o, &b.s.Objetivos()[i]);
            EXPECT_EQ(b.j().muestra.caption, o->nombre);

            Banco conTeclas;
            EnEscena(conTeclas, escena);
            for (size_t k = 0; k <= i; ++k) conTeclas.s.MoverFoco(1);
            Hacer(conTeclas.s, Orden::Mirar);
            conTeclas.s.PulsarIntro();

            Banco conMando;
            EnEscena(conMando, escena);
            Mando pad(conMando.s);
            for (size_t k = 0; k <= i; ++k) pad.Hacer(Orden::PunteroSiguiente, kFilas);
            Hacer(conMando.s, Orden::Mirar);
            pad.Hacer(Orden::PulsarPuntero, kFilas);

            EXPECT_EQ(conMando.j().acciones, conTeclas.j().acciones);
            EXPECT_EQ(conMando.j().resultado, conTeclas.j().resultado);
            EXPECT_EQ(conMando.j().Pos, conTeclas.j().Pos);
            EXPECT_EQ(conMando.j().Timer1.enabled, conTeclas.j().Timer1.enabled);
            EXPECT_EQ(conMando.j().objetos.selected, conTeclas.j().objetos.selected);
        }
        // The left shoulder goes back the same way, wrapping from the first to the last.
        m.Hacer(Orden::PunteroSiguiente, kFilas);
        EXPECT_EQ(b.s.Enfocado(), &b.s.Objetivos()[0]);
        m.Hacer(Orden::PunteroAnterior, kFilas);
        EXPECT_EQ(b.s.Enfocado(), &b.s.Objetivos()[n - 1]);
    }
}

// The stick's way across the garden shows, at each stop, the name the mouse would show there.
TEST(Mando, TheSticksWayShowsWhatIsUnderThePointer) {
    Banco b;
    EnEscena(b, 1);
    Mando m(b.s);
    std::set<std::string> vistos;
    for (int i = 0; i < 400; ++i) {
        m.Mover({i < 200 ? -1.f : 1.f, 0}, 1.0 / 30, kFilas);
        const LoDeDebajo d = m.Debajo(kFilas);
        if (d.que != LoDeDebajo::Que::Escena) continue;
        EXPECT_EQ(b.j().muestra.caption, NombreEncima(1, d.en.x, d.en.y)) << m.Puntero().x;
        vistos.insert(b.j().muestra.caption);
    }
    EXPECT_EQ(vistos, (std::set<std::string>{"", "Cementerio", "Luna"})) << "the row through the middle of the garden";
}

TEST(Mando, TheDPadPicksTheVerbsOnShowAndAIsSiguienteInADialogue) {
    Banco b;
    EnEscena(b, 2);
    Mando m(b.s);
    const struct {
        Orden orden;
        const char* frase;
    } pasos[] = {
        {Orden::VerboSiguiente, "Ir a "}, {Orden::VerboSiguiente, "Mirar "}, {Orden::VerboAnterior, "Ir a "},
        {Orden::VerboAnterior, "Usar "},  {Orden::VerboSiguiente, "Ir a "},
    };
    for (const auto& p : pasos) {
        m.Hacer(p.orden, kFilas);
        EXPECT_EQ(b.j().acciones.caption, p.frase);
    }
    // After a sentence has run, the first press takes its verb again.
    const std::optional<Punto> tumba = PuntoQueElige(b.j(), "Tumba 1");
    ASSERT_TRUE(tumba);
    PulsarEscena(b.p, tumba->x, tumba->y);
    ASSERT_EQ(b.j().acciones.caption, "Ir a Tumba 1");
    ASSERT_FALSE(PickEsperado(b.j()));
    m.Hacer(Orden::VerboAnterior, kFilas);
    EXPECT_EQ(b.j().acciones.caption, "Ir a ");
    m.Hacer(Orden::VerboAnterior, kFilas);
    EXPECT_EQ(b.j().acciones.caption, "Usar ");
    Hacer(b.s, Orden::Hablar);
    PulsarActor(b.p, Actor::Virgen);
    ASSERT_TRUE(b.j().Siguiente.visible);
    const Etiqueta frase = b.j().acciones;
    m.Hacer(Orden::VerboSiguiente, kFilas);  // no verb on show: nothing
    EXPECT_EQ(b.j().acciones, frase);
    const int16_t linea = b.j().Conversacion;
    m.Hacer(Orden::PulsarPuntero, kFilas);
    EXPECT_EQ(b.j().Conversacion, linea + 1);
}

// Over the title menu the pad's pointer does nothing to the game.
TEST(Mando, NothingWhileTheGameWindowIsAway) {
    Banco b;
    EnEscena(b, 1);
    b.s.Atender(PulsarPalMenu);
    Mando m(b.s);
    const Punto antes = m.Puntero();
    const Juego j = b.j();
    m.Mover({1, 0}, 1, kFilas);
    m.Hacer(Orden::VerboSiguiente, kFilas);
    m.Hacer(Orden::PunteroSiguiente, kFilas);
    m.Hacer(Orden::PulsarPuntero, kFilas);
    EXPECT_EQ(m.Puntero().x, antes.x);
    EXPECT_EQ(b.j().acciones, j.acciones);
    EXPECT_EQ(b.j().muestra, j.muestra);
    EXPECT_FALSE(m.Hacer(Orden::Menu, kFilas)) << "an order of the session's, not the pointer's";
}

}  // namespace
}  // namespace garrofo::test
