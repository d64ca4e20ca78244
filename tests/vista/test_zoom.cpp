// The zoom's rules on a screen told by a stand-in: the steps a key takes and what it says, the
// zoom of a first start, and the factor of full screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "vista/zoom.h"

namespace garrofo {
namespace {

// A screen on which the game window fits up to `mayor` times its 1x size.
Cabe pantallaHasta(double mayor) {
    return [mayor](double zoom, double parteDelAlto) { return zoom <= mayor * parteDelAlto; };
}

TEST(AvisoDeZoom, SaysTheFactorWithADecimalComma) {
    const std::pair<double, const char*> casos[] = {
        {1.0, "Zoom 1×"}, {1.5, "Zoom 1,5×"}, {2.0, "Zoom 2×"}, {2.5, "Zoom 2,5×"}, {3.0, "Zoom 3×"},
        // The command line's, with three digits at most.
        {1.25, "Zoom 1,25×"}, {3.3333, "Zoom 3,33×"}, {4.0, "Zoom 4×"},
    };
    for (const auto& [zoom, aviso] : casos) EXPECT_EQ(AvisoDeZoom(zoom), aviso) << zoom;
}

struct CasoDeTecla {
    double enVentana;
    bool pantallaCompleta;
    double mayor;  // what the screen holds
    std::optional<double> zoom;
    const char* aviso;
};

TEST(PasosDeZoom, UpTakesTheNextStepThatFits) {
    const CasoDeTecla casos[] = {
        {1.0, false, 10, 1.5, "Zoom 1,5×"},
        {2.5, false, 10, 3.0, "Zoom 3×"},
        {3.0, false, 10, std::nullopt, "Zoom máximo"},  // no step beyond the last
        {2.0, false, 2.2, std::nullopt, "Zoom máximo"},  // the next would not fit
        {1.25, false, 10, 1.5, "Zoom 1,5×"},             // from the command line's, to the next step
        {3.5, false, 10, std::nullopt, "Zoom máximo"},
        {1.0, true, 10, std::nullopt, "Zoom de pantalla completa"},
    };
    for (const CasoDeTecla& c : casos) {
        const PasoDeZoom p = AcercarZoom(c.enVentana, c.pantallaCompleta, pantallaHasta(c.mayor));
        EXPECT_EQ(p.zoom, c.zoom) << c.enVentana;
        EXPECT_EQ(p.aviso, c.aviso) << c.enVentana;
    }
}

TEST(PasosDeZoom, DownTakesThePreviousStepAndNormalGoesBackTo1x) {
    const CasoDeTecla casos[] = {
        {1.5, false, 0, 1.0, "Zoom 1×"},
        {3.0, false, 0, 2.5, "Zoom 2,5×"},
        {1.25, false, 0, 1.0, "Zoom 1×"},
        {4.0, false, 0, 3.0, "Zoom 3×"},
        {1.0, false, 0, std::nullopt, "Zoom mínimo"},
        {2.0, true, 0, std::nullopt, "Zoom de pantalla completa"},
    };
    for (const CasoDeTecla& c : casos) {
        const PasoDeZoom p = AlejarZoom(c.enVentana, c.pantallaCompleta);
        EXPECT_EQ(p.zoom, c.zoom) << c.enVentana;
        EXPECT_EQ(p.aviso, c.aviso) << c.enVentana;
    }
    EXPECT_EQ(ZoomNormal(false).zoom, 1.0);
    EXPECT_EQ(ZoomNormal(false).aviso, "Zoom 1×");
    EXPECT_EQ(ZoomNormal(true).zoom, std::nullopt);
    EXPECT_EQ(ZoomNormal(true).aviso, "Zoom de pantalla completa");
}

TEST(ZoomDelPrincipio, FirstStartTakesTwoThirdsOfTheScreenAndNothingTooLargeComesBack) {
    struct Caso {
        double recordado;
        bool elegido, pedido, segunPantalla;
        double mayor;
        double zoom;
    };
    const Caso casos[] = {
        {1.0, false, false, true, 4.5, 3.0},  // 3x takes two thirds of the height
        {1.0, false, false, true, 3.0, 2.0},
        {1.0, false, false, true, 1.2, 1.0},  // no step in two thirds: 1x
        {1.0, false, false, false, 4.5, 1.0},  // told not to look at the screen
        {2.5, true, false, true, 4.5, 2.5},   // chosen before: kept
        {3.0, true, false, true, 2.2, 2.0},   // too large now: the largest step that fits
        {3.0, true, false, true, 0.5, 1.0},   // none fits: 1x
        {3.0, true, true, true, 2.2, 3.0},    // the command line's, as asked
        {1.25, true, false, true, 1.3, 1.25},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ZoomDelPrincipio(c.recordado, c.elegido, c.pedido, c.segunPantalla, pantallaHasta(c.mayor)), c.zoom)
            << c.recordado << " on a screen of " << c.mayor;
}

TEST(ZoomDelPrincipio, TheGameWindowFitsWithItsFrameOnTheFreePartOfTheScreen) {
    // 703 x 519 pixels of client area at 1x.
    EXPECT_TRUE(CabeElJuego(1.0, {0, 0}, {703, 519}));
    EXPECT_FALSE(CabeElJuego(1.0, {0, 0}, {702, 519}));
    EXPECT_FALSE(CabeElJuego(1.0, {0, 30}, {703, 519}));  // the title bar counts
    EXPECT_TRUE(CabeElJuego(2.0, {10, 30}, {1416, 1068}));
    EXPECT_FALSE(CabeElJuego(2.0, {10, 30}, {1416, 1067}));
    // 1055 x 779 at 1.5x, rounded to the pixel: two thirds of 1169 hold it, of 1168 not.
    EXPECT_TRUE(CabeElJuego(1.5, {0, 0}, {1055, 1169}, 2.0 / 3.0));
    EXPECT_FALSE(CabeElJuego(1.5, {0, 0}, {1055, 1168}, 2.0 / 3.0));
    EXPECT_FALSE(CabeElJuego(1.5, {0, 0}, {1054, 2000}, 2.0 / 3.0));
}

TEST(ZoomDePantallaCompleta, FitsTheLayoutToTheScreen) {
    const std::pair<Tamano, double> casos[] = {
        {{1920, 1080}, 1080.0 / 519}, {{3840, 2160}, 2160.0 / 519}, {{1280, 1024}, 1280.0 / 703},
        {{703, 519}, 1.0},            {{640, 480}, 1.0},  // never below 1
    };
    for (const auto& [pantalla, factor] : casos) {
        EXPECT_DOUBLE_EQ(ZoomDePantallaCompleta(pantalla), factor) << pantalla.ancho << "x" << pantalla.alto;
        EXPECT_DOUBLE_EQ(ZoomQueCabe({703, 519}, pantalla), factor);
    }
}

// The browser's page: the player's step while the page holds it with the frame's title bar (22
// CSS pixels), else the page's own fit, down to a quarter; full screen fills the screen's height.
TEST(ZoomEnLaPagina, TheStepWhileItFitsThePageElseSmallerButNeverCutOff) {
    struct Caso {
        const char* que;
        double enVentana;
        bool pantallaCompleta;
        double ancho, alto;
        double zoom;
    };
    const Caso casos[] = {
        {"2x on a large page", 2.0, false, 3000, 2000, 2.0},
        {"2x on a small page: the height decides", 2.0, false, 1024, 768, (768.0 - 22) / (519 + 22)},
        {"1x on a narrow page: the width decides", 1.0, false, 600, 2000, 600.0 / 703},
        {"a tiny page: a quarter", 1.0, false, 100, 100, 0.25},
        {"full screen, wider than tall", 1.0, true, 1920, 1080, (1080.0 - 22) / (519 + 22)},
        {"full screen on a large square page", 1.0, true, 4000, 4000, 4000.0 / 703},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(ZoomEnLaPagina(c.enVentana, c.pantallaCompleta, c.ancho, c.alto, 22), c.zoom) << c.que;
}

}  // namespace
}  // namespace garrofo
