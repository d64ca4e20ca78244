// Pointing at and pressing on the scene picture.
#include <gtest/gtest.h>

#include "jugador.h"

namespace garrofo::test {
namespace {

// Pins down the two hit tests of the scene picture: moving over it puts a hotspot's name in
// muestra, while pressing adds a name to the sentence in acciones and sets a walk going. The two
// use separate rectangles, so a point can answer to one and not the other. Both look only at the
// scene in pantalla. Cases build a Banco of their own, so no caption or walk carries over.
TEST(Hotspots, NamesUnderThePointer) {
    const struct { int16_t escena; float x, y; const char* encima; const char* pulsado; } casos[] = {
        {1, 2445, 525, "Luna", "Luna"},      // bounds are inclusive on every side
        {1, 3840, 3000, "Luna", "Luna"},
        {1, 3855, 525, "", ""},
        {5, 705, 3000, "Principal", "Principal"},  // the later rectangle wins
        {5, 810, 3000, "Puerta Izquierda", ""},     // only the pointing rectangle reaches here
        {5, 2010, 5010, "", "Puerta Izquierda"},    // only the pressing rectangle reaches here
        {2, 6450, 3750, "Tierra", "Tierra"},
        {13, 2500, 1000, "", ""},                   // no such scene
    };
    for (const auto& c : casos) {
        Banco b;
        Juego& j = b.j();
        j.pantalla = c.escena;
        MoverSobreEscena(j, c.x, c.y);
        EXPECT_EQ(j.muestra.caption, c.encima) << c.escena << " " << c.x << "," << c.y;
        // Sets by hand what a verb taking one name leaves: its text with the trailing space, and
        // veces at 1 for the name still awaited. A press that hits nothing must then leave "Mirar
        // " as it was.
        j.acciones.caption = "Mirar ";
        j.veces = 1;
        PulsarEscena(b.p, c.x, c.y);
        EXPECT_EQ(j.acciones.caption, std::string("Mirar ") + c.pulsado) << c.escena << " " << c.x << "," << c.y;
    }
}

TEST(Hotspots, APressClearsRepliesAndWalksEvenWithoutAVerb) {
    for (bool conVerbo : {false, true}) {
        Banco b;
        Juego& j = b.j();
        j.resultado = {"r", true};
        j.Resultado2 = {"r2", true};
        j.TimerAndando.enabled = j.AndandoAtras.enabled = true;
        if (conVerbo) PulsarVerbo(b.p, Verbo::Mirar);
        PulsarEscena(b.p, 100, 100);  // on no hotspot
        EXPECT_FALSE(j.resultado.visible || j.Resultado2.visible);
        EXPECT_EQ(j.resultado.caption + j.Resultado2.caption, "");
        EXPECT_TRUE(j.Timer1.enabled);
        EXPECT_FALSE(j.TimerAndando.enabled || j.AndandoAtras.enabled);
        EXPECT_EQ(j.Pos, 100);
        EXPECT_EQ(j.veces, conVerbo ? 1 : 0);  // a pending verb keeps waiting
    }
}

TEST(Hotspots, WalkTargetRoundsHalvesToEven) {
    // 2.5 goes down to 2 and 3.5 up to 4, since halves go to the even neighbour. 1e9 does not fit
    // an int16_t and must stop at 32767 instead of wrapping.
    const struct { float x; int16_t pos; } casos[] = {
        {3000, 3000}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {7.49f, 7}, {1e9f, 32767},
    };
    for (const auto& c : casos) {
        Banco b;
        PulsarEscena(b.p, c.x, 0);
        EXPECT_EQ(b.j().Pos, c.pos) << c.x;
    }
}

TEST(Hotspots, VerbEndingRectangles) {
    const struct { int16_t escena; const char* nombre; const char* verbo; const char* frase; } casos[] = {
        {9, "Cama", "Usar ", "Usar Cama"},
        {9, "Cama", "Mirar ", "Mirar Cama"},
        {11, "Caja Fuerte", "Usar ", "Usar Caja Fuerte"},
        {9, "Estantería", "Usar ", "Usar Estantería con "},  // an ordinary hotspot waits for more
    };
    for (const auto& c : casos) {
        Banco b;
        Jugador yo{b};
        b.j().pantalla = c.escena;
        b.j().acciones.caption = c.verbo;
        // "Usar " awaits two names, so an ordinary hotspot as the first one leaves "con " open for
        // the second. The bed and the safe end the sentence at once.
        b.j().veces = std::string(c.verbo) == "Usar " ? 2 : 1;
        yo.Escena(c.nombre);
        EXPECT_EQ(b.j().acciones.caption, c.frase);
    }
}

TEST(Hotspots, TheLowerRectangleOfScene5ReachesBelowThePicture) {
    float x = 0, y = 0;
    ASSERT_TRUE(PuntoDe(5, "Principal", x, y));
    EXPECT_EQ(NombreEncima(5, 500, 6885), "Principal");
    EXPECT_EQ(NombreEncima(5, 500, 6900), "");
}

}  // namespace
}  // namespace garrofo::test
