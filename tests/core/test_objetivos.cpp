// What the player can point at: the order, the names a press picks, and the ways out.
#include <gtest/gtest.h>

#include <set>

#include "jugador.h"
#include "scenes/catalogo.h"
#include "scenes/foco.h"
#include "scenes/objetivos.h"

namespace garrofo::test {
namespace {

struct EscenaEsperada {
    int16_t escena;
    std::vector<std::string> nombres;  // left to right, the actor on show among the hotspots
    std::set<std::string> salidas;     // the ones whose "Ir a" changes the scene
};

// Worked out by hand from the hotspot rectangles and the scenes' "IR A" rows. The hall's door
// and the garden's hatch answer "Ir a" with a reply only: no way out.
const EscenaEsperada kEscenas[] = {
    {1, {"Jardin", "Luna", "Casa", "Cementerio"}, {"Jardin", "Casa", "Cementerio"}},
    {2, {"Principal", "Tumba 1", "Tumba 2", "Virgen", "Tierra", "Tumba 3"}, {"Principal"}},
    {3, {"Sótano", "Principal"}, {"Principal"}},
    {4, {"Puerta", "Cuadro Izquierdo", "Cuadro Derecho", "Pasillo"}, {"Pasillo"}},
    {5, {"Principal", "Puerta Izquierda", "Puerta Derecha", "Pasillo"},
     {"Principal", "Puerta Izquierda", "Puerta Derecha", "Pasillo"}},
    {6, {"Puerta", "Nevera", "Armarios", "Sofá"}, {"Puerta"}},
    {7, {"Pasillo", "Plantujo", "Puerta Izquierda", "Puerta Derecha"}, {"Pasillo", "Puerta Izquierda", "Puerta Derecha"}},
    {8, {"Puerta", "Lavabo", "Bañera", "Botiquín", "Fantasma", "Vater"}, {"Puerta"}},
    {9, {"Puerta", "Armario", "Cama", "Estantería"}, {"Puerta"}},
    {10, {"Pasillo", "Cuadro Izquierdo", "Televisión", "Cuadro Derecho", "Escaleras", "Sofá"}, {"Pasillo", "Escaleras"}},
    {11, {"Cuadro", "Caja Fuerte", "Pasillo"}, {"Pasillo"}},
    {12, {"Puerta", "Charco"}, {"Puerta"}},
};

// A game standing in scene n as a loaded game would, with a few items.
void EnEscena(Banco& b, int16_t n, std::vector<std::string> objetos = {"Biblia", "Gusano"}) {
    Juego& j = b.j();
    j.pantalla = n;
    RestaurarEscena(j);
    j.objetos.entries = std::move(objetos);
}

TEST(Objetivos, EveryScenesHotspotsAndActorInOrderWithTheEntriesAfter) {
    for (const EscenaEsperada& e : kEscenas) {
        SCOPED_TRACE(e.escena);
        Banco b;
        EnEscena(b, e.escena);
        const auto v = ObjetivosDelMomento(b.j());
        std::vector<std::string> nombres, salidas;
        for (const Objetivo& o : v) {
            nombres.push_back(o.nombre);
            if (o.salida) salidas.push_back(o.nombre);
        }
        std::vector<std::string> esperados = e.nombres;
        esperados.insert(esperados.end(), {"Biblia", "Gusano"});
        EXPECT_EQ(nombres, esperados);
        EXPECT_EQ(std::set<std::string>(salidas.begin(), salidas.end()), e.salidas);
        for (size_t i = 0; i < v.size(); ++i) {
            const Objetivo& o = v[i];
            const bool actor = o.nombre == "Virgen" || o.nombre == "Fantasma";
            EXPECT_EQ(o.clase, i >= e.nombres.size() ? ClaseObjetivo::Entrada
                               : actor               ? ClaseObjetivo::Actor
                                                     : ClaseObjetivo::Hotspot);
        }
    }
}

TEST(Objetivos, HotspotRectanglesStayInsideThePictureAndHoldTheirPoint) {
    for (int16_t n = 1; n <= 12; ++n) {
        Banco b;
        EnEscena(b, n);
        const Dibujo* d = DibujoDe(HolderDeEscena(n));
        for (const Objetivo& o : ObjetivosDelMomento(b.j())) {
            if (o.clase != ClaseObjetivo::Hotspot) continue;
            SCOPED_TRACE(o.nombre);
            EXPECT_GE(o.x1, 0);
            EXPECT_GE(o.y1, 0);
            EXPECT_LT(o.x2, d->ancho * 15.f);
            EXPECT_LT(o.y2, d->alto * 15.f);
            EXPECT_TRUE(o.x1 <= o.x && o.x <= o.x2 && o.y1 <= o.y && o.y <= o.y2);
            // Whole pixels, as a mouse gives them; pointing there shows the same name.
            EXPECT_EQ(static_cast<int>(o.x) % 15, 0);
            EXPECT_EQ(static_cast<int>(o.y) % 15, 0);
            EXPECT_EQ(NombreEncima(n, o.x, o.y), o.nombre);
        }
    }
    // The staircase hall's way back reaches below the picture: its rectangle is cut there.
    Banco b;
    EnEscena(b, 5);
    const auto v = ObjetivosDelMomento(b.j());
    const auto principal = std::find_if(v.begin(), v.end(), [](const Objetivo& o) { return o.nombre == "Principal"; });
    ASSERT_NE(principal, v.end());
    EXPECT_EQ(principal->y2, 396 * 15);
}

// The real press handlers pick each target's name, whatever kind it is.
TEST(Objetivos, ActingOnATargetPicksExactlyItsName) {
    for (int16_t n = 1; n <= 12; ++n) {
        Banco b;
        EnEscena(b, n);
        const auto v = ObjetivosDelMomento(b.j());
        for (const Objetivo& o : v) {
            SCOPED_TRACE(std::to_string(n) + " " + o.nombre);
            Juego& j = b.j();
            ASSERT_EQ(j.pantalla, n);
            PulsarVerbo(b.p, Verbo::Usar);
            ActuarSobre(b.p, o);
            // A first name gets " con "; the bedroom's and the safe's end the sentence at once.
            EXPECT_TRUE(j.acciones.caption == "Usar " + o.nombre + " con " || j.acciones.caption == "Usar " + o.nombre)
                << j.acciones.caption;
            EnEscena(b, n);
        }
    }
}

TEST(Objetivos, WaysOutAreReadFromTheStory) {
    const struct { int16_t escena; const char* nombre; bool salida; } casos[] = {
        {1, "Casa", true}, {1, "casa", true},        // compared as the interpreter does
        {1, "Luna", false},                          // no "IR A" row
        {4, "Puerta", false}, {3, "Sótano", false},  // "IR A" that only replies
        {5, "Puerta Derecha", true}, {6, "Puerta", true},
        {13, "Puerta", false},                       // no such scene
    };
    for (const auto& c : casos) EXPECT_EQ(EsSalida(c.escena, c.nombre), c.salida) << c.escena << " " << c.nombre;
}

TEST(Objetivos, NoActorWhileNoneIsOnShow) {
    Banco b;
    EnEscena(b, 2, {});
    b.j().Virgen.visible = false;
    for (const Objetivo& o : ObjetivosDelMomento(b.j())) EXPECT_EQ(o.clase, ClaseObjetivo::Hotspot);
}

}  // namespace
}  // namespace garrofo::test
