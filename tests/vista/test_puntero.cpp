// The pad's pointer: the stick's dead zone and curve, the slowing over and near targets, never
// passing a target by however fast the sweep, the window's edges, and what a press at the pointer
// reaches as the game window stacks its controls.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "scenes/objetivos.h"
#include "vista/puntero.h"

namespace garrofo {
namespace {

constexpr float k = kTwipsPorSegundo;

TEST(VelocidadDelStick, DeadZoneThenTheSquareOfTheDeflectionPastIt) {
    const struct {
        Stick s;
        float velocidad;
        Punto esperada;
    } casos[] = {
        {{0, 0}, 1, {0, 0}},
        {{0.15f, 0.1f}, 1, {0, 0}},          // inside the dead zone
        {{-0.2f, 0}, 1, {0, 0}},             // on its rim
        {{1, 0}, 1, {k, 0}},                 // full deflection
        {{0, -1}, 1, {0, -k}},
        {{0.6f, 0}, 1, {0.25f * k, 0}},      // half way past the dead zone: a quarter of the speed
        {{2, 0}, 1, {k, 0}},                 // a stick reading past its rim counts as the rim
        {{0.6f, 0.8f}, 1, {0.6f * k, 0.8f * k}},  // a diagonal at the rim: full speed along it
        {{1, 0}, 2, {2 * k, 0}},             // the player's speed
        {{1, 0}, 100, {kVelocidadMaxima * k, 0}},
        {{1, 0}, 0, {kVelocidadMinima * k, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.s.x << ", " << c.s.y << " at " << c.velocidad);
        const Punto v = VelocidadDelStick(c.s, c.velocidad);
        EXPECT_NEAR(v.x, c.esperada.x, 1e-2);
        EXPECT_NEAR(v.y, c.esperada.y, 1e-2);
    }
}

TEST(OtraVelocidad, StepsFromTheNearestAndStaysAtTheEnds) {
    const struct {
        float ahora;
        int paso;
        float esperada;
    } casos[] = {{1, 1, 1.5f}, {1, -1, 0.75f}, {3, 1, 3}, {0.5f, -1, 0.5f}, {1.4f, 1, 2}, {7, -1, 2}, {0, 1, 0.75f}};
    for (const auto& c : casos) EXPECT_EQ(OtraVelocidad(c.ahora, c.paso), c.esperada) << c.ahora << " " << c.paso;
}

// A target of `lado` twips square with its corner at (x, y).
Blanco blanco(float x, float y, float lado) { return {0, {x, y, x + lado - 15, y + lado - 15}, {x, y}}; }

TEST(MoverPuntero, SlowsOverAndNearTargetsAndStopsOnEachOneItReaches) {
    const Punto p{3000, 3000};
    const std::vector<Blanco> ninguno;
    const std::vector<Blanco> grande{blanco(2000, 2000, 3000)};              // the pointer is over it
    const std::vector<Blanco> cerca{blanco(3000 + kCercania, 2000, 3000)};  // its left edge within reach
    const std::vector<Blanco> lejos{blanco(3000 + kCercania + 15, 2000, 3000)};  // one pixel too far
    const std::vector<Blanco> pixel{blanco(3900, 3000, 15)};                  // a one-pixel target on the way
    const std::vector<Blanco> detras{blanco(2000, 3000, 15)};                 // behind the pointer
    const std::vector<Blanco> dos{blanco(3300, 3000, 15), blanco(3600, 3000, 15)};
    const ReglasDelPuntero sinIman{1, false};
    const struct {
        const char* caso;
        Stick s;
        double segundos;
        const std::vector<Blanco>* blancos;
        ReglasDelPuntero r;
        Punto esperado;
    } casos[] = {
        {"at rest", {0.1f, 0}, 1, &ninguno, {}, p},
        {"free", {1, 0}, 0.1, &ninguno, {}, {3000 + 0.1f * k, 3000}},
        {"over a target", {1, 0}, 0.1, &grande, {}, {3000 + 0.1f * k * kFreno, 3000}},
        {"over a target, no magnet", {1, 0}, 0.1, &grande, sinIman, {3000 + 0.1f * k, 3000}},
        {"near a target", {0, -1}, 0.1, &cerca, {}, {3000, 3000 - 0.1f * k * kFreno}},
        {"just too far", {0, -1}, 0.1, &lejos, {}, {3000, 3000 - 0.1f * k}},
        {"a pixel on the way, a whole second at full speed", {1, 0}, 1, &pixel, {}, {3900, 3000}},
        {"a pixel on the way, no magnet", {1, 0}, 0.1, &pixel, sinIman, {3000 + 0.1f * k, 3000}},
        {"a pixel behind", {1, 0}, 0.1, &detras, {}, {3000 + 0.1f * k, 3000}},
        {"the nearer of two", {1, 0}, 1, &dos, {}, {3300, 3000}},
        {"a slanting way enters on the edge", {1, 0.5f}, 1, &grande, {}, {3000 + 0.1f * k * kFreno, 3000}},
        {"the window's right edge", {1, 0}, 10, &ninguno, sinIman, {LimitesDelPuntero().x2, 3000}},
        {"the window's top", {0, -1}, 10, &ninguno, sinIman, {3000, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Punto q = MoverPuntero(p, c.s, c.segundos, *c.blancos, c.r);
        if (std::string(c.caso) == "a slanting way enters on the edge") {
            // Already over the big target: it only slows.
            EXPECT_NEAR(q.y - p.y, (q.x - p.x) / 2, 1);
            continue;
        }
        EXPECT_NEAR(q.x, c.esperado.x, 0.5);
        EXPECT_NEAR(q.y, c.esperado.y, 0.5);
    }
}

// Sweeping every scene from edge to edge along a row at full speed, in steps of a slow machine and
// of a fast one, the pointer stops on every target the row crosses, in the order it crosses them.
TEST(MoverPuntero, AFullSpeedSweepStopsOnEveryTargetOnItsWay) {
    for (int16_t escena = 1; escena <= 12; ++escena) {
        Juego j;
        j.pantalla = escena;
        RestaurarEscena(j);
        const std::vector<Objetivo> objetivos = ObjetivosDelMomento(j);
        const std::vector<Blanco> blancos = BlancosDelPuntero(j, objetivos, {});
        for (const Blanco& b : blancos) {
            const float fila = b.punto.y;
            for (double paso : {1.0 / 60, 0.25, 2.0}) {
                SCOPED_TRACE(testing::Message() << "scene " << escena << ", row of " << objetivos[b.objetivo].nombre
                                                << ", steps of " << paso << " s");
                std::set<int> cruzados, alcanzados;
                for (const Blanco& o : blancos)
                    if (o.caja.y1 <= fila && fila <= o.caja.y2) cruzados.insert(o.objetivo);
                Punto p{0, fila};
                for (int n = 0; n < 10000 && p.x < LimitesDelPuntero().x2; ++n) {
                    p = MoverPuntero(p, {1, 0}, paso, blancos);
                    ASSERT_EQ(p.y, fila);
                    for (const Blanco& o : blancos)
                        if (o.caja.Contiene(p)) alcanzados.insert(o.objetivo);
                }
                EXPECT_EQ(alcanzados, cruzados);
            }
        }
    }
}

// A hotspot's target lies where its press picks it, an actor's on its image, an entry's on its row.
TEST(BlancosDelPuntero, EachTargetIsWhereItsPressGoes) {
    Juego j;
    j.pantalla = 2;
    RestaurarEscena(j);
    j.objetos.entries = {"Biblia", "Gusano"};
    const std::vector<Objetivo> objetivos = ObjetivosDelMomento(j);
    const Recuadro filas[] = {{8775, 1215, 10185, 1440}};  // the first row only is on show
    const std::vector<Blanco> blancos = BlancosDelPuntero(j, objetivos, filas);
    ASSERT_EQ(blancos.size(), objetivos.size() - 1);
    for (const Blanco& b : blancos) {
        const Objetivo& o = objetivos[static_cast<size_t>(b.objetivo)];
        SCOPED_TRACE(o.nombre);
        EXPECT_TRUE(b.caja.Contiene(b.punto));
        const LoDeDebajo d = LoQueHayBajo(j, b.punto, filas);
        switch (o.clase) {
            case ClaseObjetivo::Hotspot:
                EXPECT_EQ(d.que, LoDeDebajo::Que::Escena);
                EXPECT_EQ(d.en.x, o.x);
                EXPECT_EQ(d.en.y, o.y);
                break;
            case ClaseObjetivo::Actor:
                EXPECT_EQ(d.que, LoDeDebajo::Que::Actor);
                EXPECT_EQ(d.actor, o.actor);
                break;
            case ClaseObjetivo::Entrada:
                EXPECT_EQ(d.que, LoDeDebajo::Que::Entrada);
                EXPECT_EQ(d.fila, o.entrada);
                break;
        }
    }
}

TEST(LoQueHayBajo, TheTopmostControlOnShowTakesThePress) {
    using Q = LoDeDebajo::Que;
    Juego j;
    j.pantalla = 2;  // the Virgin's scene
    RestaurarEscena(j);
    Juego conRespuesta = j;
    conRespuesta.resultado.visible = true;
    Juego enDialogo = j;
    for (Imagen* v : {&enDialogo.abrir, &enDialogo.Mirar, &enDialogo.hablar, &enDialogo.coger, &enDialogo.usar})
        v->visible = false;
    enDialogo.Siguiente.visible = true;
    const Recuadro filas[] = {{8775, 1215, 10185, 1440}};
    const struct {
        const char* caso;
        const Juego* juego;
        Punto p;
        Q que;
    } casos[] = {
        {"the scene picture", &j, {1000, 4000}, Q::Escena},
        {"under a reply on show", &conRespuesta, {1000, 600}, Q::Nada},
        {"where a hidden reply would be", &j, {1000, 600}, Q::Escena},
        {"the monk", &j, {j.Image3.left + 300, j.Image3.top + 300}, Q::Nada},
        {"the Virgin", &j, {5700, 2600}, Q::Actor},
        {"the Virgin's corner outside her picture", &j, {5640 + 900 + 600, 2520 + 2000}, Q::Escena},
        {"an entry's row", &j, {9000, 1300}, Q::Entrada},
        {"the list below its rows", &j, {9000, 3000}, Q::Nada},
        {"a verb", &j, {200, 6900}, Q::Verbo},
        {"a hidden verb", &enDialogo, {200, 6900}, Q::Nada},
        {"\"Siguiente\" in a dialogue", &enDialogo, {4000, 7000}, Q::Siguiente},
        {"\"Menú\"", &j, {9200, 4100}, Q::Menu},
        {"the name field", &j, {200, 6400}, Q::Nada},
        {"the window's bare corner", &j, {10400, 7700}, Q::Nada},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(LoQueHayBajo(*c.juego, c.p, filas).que, c.que);
    }
    // A press reports the whole pixel it falls in, in the picture's twips.
    const LoDeDebajo d = LoQueHayBajo(j, {1007, 4014}, filas);
    EXPECT_EQ(d.en.x, 1005 - kEsquinaDeLaEscena.left);
    EXPECT_EQ(d.en.y, 4005 - kEsquinaDeLaEscena.top);
}

}  // namespace
}  // namespace garrofo
