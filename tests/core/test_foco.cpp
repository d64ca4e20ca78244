// The keyboard's focus: moving, wrapping, and what becomes of it when the game moves on.
#include <gtest/gtest.h>

#include "jugador.h"
#include "scenes/foco.h"

namespace garrofo::test {
namespace {

// Keys: '>' next, '<' previous. Then, optionally, the game moves on; then more keys.
enum class Suceso { Nada, OtraEscena, MismaEscena, QuitarEnfocado, BrebajeALaLuna };

struct Caso {
    const char* teclas;
    Suceso suceso;
    const char* despues;
    const char* enfocado;  // "" for no target
};

// Scene 1 with Biblia, Gusano, Tarro and Brebaje: Jardin, Luna, Casa, Cementerio, then the four.
const Caso kCasos[] = {
    {"", Suceso::Nada, "", ""},
    {">", Suceso::Nada, "", "Jardin"},
    {"<", Suceso::Nada, "", "Brebaje"},
    {">>", Suceso::Nada, "", "Luna"},
    {"<<", Suceso::Nada, "", "Tarro"},
    {"><", Suceso::Nada, "", "Brebaje"},  // back from the first wraps to the last
    {"<>", Suceso::Nada, "", "Jardin"},   // on from the last wraps to the first
    {">>>>>>>>", Suceso::Nada, "", "Brebaje"},
    {">>>>>>>>>", Suceso::Nada, "", "Jardin"},
    {">>", Suceso::OtraEscena, "", ""},          // a new scene starts without a focus
    {">>", Suceso::OtraEscena, ">", "Puerta"},   // and then from its first target
    {">>", Suceso::OtraEscena, "<", "Llave"},
    {">>", Suceso::MismaEscena, "", "Luna"},     // going nowhere new keeps it
    {">>>>>>", Suceso::QuitarEnfocado, "", "Tarro"},   // Gusano gone: the next takes its place
    {"<", Suceso::QuitarEnfocado, "", "Jardin"},       // the last gone: wraps to the first
    {">>", Suceso::QuitarEnfocado, "", "Luna"},        // a hotspot stays where it is
    {"<", Suceso::BrebajeALaLuna, "", "Brebaje Lunar"},
    {">>>>>>", Suceso::BrebajeALaLuna, ">", "Tarro"},
};

std::string enfocado(Banco& b, Foco& f) {
    const auto v = ObjetivosDelMomento(b.j());
    const Objetivo* o = Enfocado(f, b.j().pantalla, v);
    return o ? o->nombre : "";
}

void pulsar(Banco& b, Foco& f, const char* teclas) {
    for (const char* t = teclas; *t; ++t) {
        MoverFoco(b.j(), f, *t == '>' ? 1 : -1);
        EXPECT_EQ(b.j().muestra.caption, enfocado(b, f)) << "the name shows as pointing would show it";
    }
}

TEST(Foco, KeySequences) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.teclas) + " / " + std::to_string(static_cast<int>(c.suceso)) + " / " + c.despues);
        Banco b;
        Juego& j = b.j();
        j.objetos.entries = {"Biblia", "Gusano", "Tarro", "Brebaje"};
        Foco f;
        pulsar(b, f, c.teclas);
        switch (c.suceso) {
            case Suceso::Nada: break;
            case Suceso::OtraEscena:
                j.objetos.entries.back() = "Llave";
                IrAPantalla(j, 4, 1440, Holder::Prota1, Cambio::Igual, Cambio::Igual);
                break;
            case Suceso::MismaEscena: IrAPantalla(j, 1, 1440, Holder::Prota1, Cambio::Igual, Cambio::Igual); break;
            case Suceso::QuitarEnfocado: QuitarObjeto(j, f.clase == ClaseObjetivo::Entrada ? f.nombre : "Gusano"); break;
            case Suceso::BrebajeALaLuna:
                PulsarVerbo(b.p, Verbo::Usar);
                MoverFoco(b.j(), f, 0);  // stays: the pick comes from the list, as a click would make it
                ElegirDeLista(b.p, 3);
                PulsarEscena(b.p, 3000, 1500);  // the moon
                ASSERT_EQ(j.objetos.entries.back(), "Brebaje Lunar");
                break;
        }
        pulsar(b, f, c.despues);
        EXPECT_EQ(enfocado(b, f), c.enfocado);
    }
}

// The other moves: '|' between the scene's things and the inventory (Up or Down), '[' the first
// target (Home), ']' the last (End), a letter the next target whose name starts with it.
struct CasoDeSalto {
    int16_t escena;
    bool conObjetos;  // Biblia, Gusano, Tarro, Brebaje Lunar; else none
    const char* teclas;
    const char* enfocado;
};

// Scene 2: Principal, Tumba 1, Tumba 2, Virgen, Tierra, Tumba 3, then the entries.
const CasoDeSalto kSaltos[] = {
    {2, true, "|", "Biblia"},          // from no target to the inventory
    {2, true, "||", "Principal"},      // and back to the scene's first thing
    {2, true, ">>>>|", "Biblia"},      // from the Virgin too
    {2, true, "]|", "Principal"},
    {2, true, "]<<|", "Principal"},
    {2, false, "|", ""},               // no inventory: nowhere to go
    {2, false, ">>|", "Tumba 1"},
    {2, true, "]", "Brebaje Lunar"},
    {2, true, ">>>[", "Principal"},
    {2, true, "][>", "Tumba 1"},
    {2, true, "]<<<<<<", "Virgen"},    // the Virgin where she stands, not after every thing
    {2, true, "v", "Virgen"},
    {2, true, "t", "Tumba 1"},
    {2, true, "tt", "Tumba 2"},
    {2, true, "ttt", "Tierra"},
    {2, true, "tttt", "Tumba 3"},
    {2, true, "ttttt", "Tarro"},
    {2, true, "tttttt", "Tumba 1"},    // wraps
    {2, true, "]t", "Tumba 1"},
    {2, true, "TT", "Tumba 2"},        // either case
    {2, true, "bb", "Brebaje Lunar"},
    {2, true, "x", ""},                // no name starts with it: nothing moves
    {2, true, ">>x", "Tumba 1"},
    {2, true, ">>p", "Principal"},
    {3, true, "s", "Sótano"},
    {8, false, "f", "Fantasma"},
    {8, false, "<<", "Fantasma"},   // the ghost before the last thing, Vater
};

TEST(Foco, JumpsBetweenGroupsToTheEndsAndByLetter) {
    for (const CasoDeSalto& c : kSaltos) {
        SCOPED_TRACE(std::to_string(c.escena) + " / " + c.teclas);
        Banco b;
        Juego& j = b.j();
        j.pantalla = c.escena;
        RestaurarEscena(j);
        j.objetos.entries.clear();
        if (c.conObjetos) j.objetos.entries = {"Biblia", "Gusano", "Tarro", "Brebaje Lunar"};
        Foco f;
        for (const char* t = c.teclas; *t; ++t) {
            switch (*t) {
                case '>': MoverFoco(b.j(), f, 1); break;
                case '<': MoverFoco(b.j(), f, -1); break;
                case '|': CambiarDeGrupo(b.j(), f); break;
                case '[': IrAlExtremo(b.j(), f, false); break;
                case ']': IrAlExtremo(b.j(), f, true); break;
                default: SaltarALetra(b.j(), f, *t); break;
            }
            EXPECT_EQ(j.muestra.caption, enfocado(b, f)) << "the name shows as pointing would show it";
        }
        EXPECT_EQ(enfocado(b, f), c.enfocado);
    }
}

TEST(Foco, NothingToFocusInAnEmptyMoment) {
    Banco b;
    Juego& j = b.j();
    j.pantalla = 13;  // no scene, no hotspots
    j.Image1.picture = Holder::Ninguno;
    j.objetos.Clear();
    Foco f;
    MoverFoco(b.j(), f, 1);
    EXPECT_EQ(f.posicion, -1);
    EXPECT_EQ(j.muestra.caption, "");
}

TEST(Foco, EnterPressesSiguienteFirstThenTheFocusedTarget) {
    Banco b;
    Juego& j = b.j();
    Foco f;
    PulsarVerbo(b.p, Verbo::Mirar);
    PulsarIntro(b.p, f);  // no target: nothing
    EXPECT_EQ(j.acciones.caption, "Mirar ");
    EXPECT_FALSE(j.Timer1.enabled);

    MoverFoco(b.j(), f, 1);
    MoverFoco(b.j(), f, 1);
    j.resultado = {"algo", true};
    PulsarIntro(b.p, f);  // Luna, as a press on the picture: replies cleared, a walk begins
    EXPECT_EQ(j.acciones.caption, "Mirar Luna");
    EXPECT_EQ(j.resultado.caption, "Es la luna, con cara de imbecil... Pero es la luna.");
    EXPECT_TRUE(j.Timer1.enabled);

    // In a dialogue Enter is `Siguiente`, wherever the focus is.
    IrAPantalla(j, 2, 1440, Holder::Prota1, Cambio::Igual, Cambio::Mostrar);
    PulsarVerbo(b.p, Verbo::Hablar);
    PulsarActor(b.p, Actor::Virgen);
    ASSERT_TRUE(j.Siguiente.visible);
    const int16_t linea = j.Conversacion;
    MoverFoco(b.j(), f, -1);
    PulsarIntro(b.p, f);
    EXPECT_EQ(j.Conversacion, linea + 1);
}

TEST(Foco, EnterOnAnEntryIsAClickOnIt) {
    Banco b;
    Juego& j = b.j();
    Foco f;
    PulsarVerbo(b.p, Verbo::Usar);
    MoverFoco(b.j(), f, -1);  // Biblia, the last target
    PulsarIntro(b.p, f);
    EXPECT_EQ(j.acciones.caption, "Usar Biblia con ");
    EXPECT_EQ(j.objetos.selected, 0);
    EXPECT_FALSE(j.Timer1.enabled) << "a pick from the list starts no walk";
}

}  // namespace
}  // namespace garrofo::test
