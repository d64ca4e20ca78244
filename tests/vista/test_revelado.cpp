// Where the reveal puts its frames, markers and names, with names measured by a stand-in of
// 6 x 13 pixels a letter: the same sums a front-end does with its own font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modelo.h"
#include "vista/escala.h"
#include "vista/revelado.h"

namespace garrofo {
namespace {

constexpr Tamano kImagen{605, 277};  // the scene picture at 1x

Tamano medir(std::string_view t) { return {6 * static_cast<int>(t.size()), 13}; }

// A target over the pixels from (x1, y1) to (x2, y2) of the 1x picture, both inside.
Objetivo hotspot(std::string nombre, int x1, int y1, int x2, int y2, bool salida = false) {
    const auto t = [](int px) { return px * kTwipsPorPixel; };
    Objetivo o{ClaseObjetivo::Hotspot, std::move(nombre), t(x1), t(x2), t(y1), t(y2), t(x1), t(y1)};
    o.salida = salida;
    return o;
}

class LugarDeLasMarcas : public ::testing::Test {
protected:
    void SetUp() override { FijarZoom(1.0); }
    void TearDown() override { FijarZoom(1.0); }

    static std::vector<MarcaDeRevelado> marcas(const std::vector<Objetivo>& o, int enfocado = -1, bool todos = true,
                                               PuntoEnPixeles actor = {}) {
        return MarcasDelRevelado(o, enfocado, todos, {Escalar(kImagen.ancho), Escalar(kImagen.alto)},
                                 [actor](Actor) { return actor; }, medir);
    }
};

TEST_F(LugarDeLasMarcas, ANameGoesBelowItsFrameElseAbove) {
    auto m = marcas({hotspot("Tumba", 200, 100, 300, 150)});
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].nombre, "Tumba");
    EXPECT_EQ(m[0].rectangulo, (Rectangulo{200, 100, 101, 51}));
    EXPECT_EQ(m[0].centro, (PuntoEnPixeles{250, 125}));
    // 30 x 13 of text with 4 pixels round it, centred 3 pixels below the frame.
    EXPECT_EQ(m[0].rotulo, (Rectangulo{231, 154, 38, 17}));

    // At the bottom of the picture there is no room below.
    m = marcas({hotspot("Tumba", 200, 240, 300, 276)});
    EXPECT_EQ(m[0].rotulo, (Rectangulo{231, 220, 38, 17}));
    // Across the whole height: beside it, on the right.
    m = marcas({hotspot("Tumba", 200, 0, 300, 276)});
    EXPECT_EQ(m[0].rotulo, (Rectangulo{304, 130, 38, 17}));
}

TEST_F(LugarDeLasMarcas, EverythingGrowsWithTheZoom) {
    FijarZoom(2.0);
    const auto m = marcas({hotspot("Tumba", 200, 100, 300, 150)});
    EXPECT_EQ(m[0].rectangulo, (Rectangulo{400, 200, 201, 101}));
    // The text as measured at this zoom; the room round it and the gap doubled.
    EXPECT_EQ(m[0].rotulo, (Rectangulo{477, 307, 46, 21}));
}

TEST_F(LugarDeLasMarcas, ASmallTargetsFrameShowsOutsideItsMarker) {
    // A dot of 4 pixels, half as large again when focused, frames of 2 and 4 pixels and a margin:
    // 24 pixels round a spot; 36 round an arrow.
    auto m = marcas({hotspot("Llave", 100, 100, 100, 100), hotspot("Puerta", 400, 100, 401, 101, true)});
    EXPECT_EQ(m[0].rectangulo, (Rectangulo{88, 88, 24, 24}));
    EXPECT_EQ(m[1].rectangulo, (Rectangulo{382, 82, 36, 36}));
    EXPECT_TRUE(m[1].salida);
    // Grown at the picture's edge, it stays inside.
    m = marcas({hotspot("Llave", 0, 0, 0, 0)});
    EXPECT_EQ(m[0].rectangulo, (Rectangulo{0, 0, 24, 24}));
}

TEST_F(LugarDeLasMarcas, NamesKeepOffEachOtherAndOffTheFrames) {
    // Three targets side by side: their names would all want the same place below them.
    const std::vector<Objetivo> o = {hotspot("Cuadro grande", 100, 100, 140, 140), hotspot("Cuadro", 145, 100, 185, 140),
                                     hotspot("Otro cuadro", 190, 100, 230, 140), hotspot("Jarron", 120, 170, 200, 210)};
    const auto m = marcas(o);
    ASSERT_EQ(m.size(), 4u);
    const Rectangulo imagen{0, 0, kImagen.ancho, kImagen.alto};
    for (size_t i = 0; i < m.size(); ++i) {
        EXPECT_TRUE(imagen.contiene(m[i].rotulo)) << m[i].nombre;
        for (size_t k = 0; k < m.size(); ++k) {
            EXPECT_FALSE(m[i].rotulo.corta(m[k].rectangulo)) << m[i].nombre << " over the frame of " << m[k].nombre;
            if (k != i) {
                EXPECT_FALSE(m[i].rotulo.corta(m[k].rotulo)) << m[i].nombre << " over " << m[k].nombre;
            }
        }
    }
    // The first keeps the place it wants; and the same targets give the same places.
    EXPECT_EQ(m[0].rotulo, (Rectangulo{77, 144, 86, 17}));
    const auto otra = marcas(o);
    for (size_t i = 0; i < m.size(); ++i) EXPECT_EQ(otra[i].rotulo, m[i].rotulo);
}

TEST_F(LugarDeLasMarcas, WithoutAllOnlyTheFocusedTargetAndNeverAnEntry) {
    Objetivo entrada{ClaseObjetivo::Entrada, "Biblia", 0, 0, 0, 0, 0, 0};
    entrada.entrada = 0;
    const std::vector<Objetivo> o = {hotspot("Luna", 10, 10, 60, 40), hotspot("Casa", 300, 50, 400, 150), entrada};
    auto m = marcas(o, 1, false);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].nombre, "Casa");
    EXPECT_TRUE(m[0].enfocada);
    EXPECT_TRUE(marcas(o, 2, false).empty());
    EXPECT_TRUE(marcas(o, -1, false).empty());
    m = marcas(o, 0, true);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(m[0].enfocada);
    EXPECT_FALSE(m[1].enfocada);
}

TEST_F(LugarDeLasMarcas, AnActorIsMarkedWhereItsImageStands) {
    Objetivo virgen = hotspot("Virgen", 0, 0, 59, 157);
    virgen.clase = ClaseObjetivo::Actor;
    const auto m = marcas({virgen}, -1, true, {368, 40});
    EXPECT_EQ(m[0].rectangulo, (Rectangulo{368, 40, 60, 158}));
    // A hotspot takes no actor's place.
    EXPECT_EQ(marcas({hotspot("Virgen", 0, 0, 59, 157)}, -1, true, {368, 40})[0].rectangulo, (Rectangulo{0, 0, 60, 158}));
}

}  // namespace
}  // namespace garrofo
