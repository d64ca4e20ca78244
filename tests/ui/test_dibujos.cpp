// Pictures at their natural size with their transparency, stand-ins for drawings not yet there,
// and the mirrored frames of the monk.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ayuda/banco.h"
#include "ui/qt/dibujo/dibujos.h"
#include "ui/qt/dibujo/dibujos_de_antemano.h"
#include "ui/qt/opciones.h"
#include "vista/dibujos_de_antemano.h"

namespace garrofo::qt::test {
namespace {

// Stops at the first pixel whose alpha is below 255, so a single see-through pixel is enough to
// answer false. An image without pixels never enters the loops and counts as opaque, so the
// callers check the size as well.
bool todoOpaco(const QImage& im) {
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(im.pixel(x, y)) != 255) return false;
    return true;
}

TEST(Dibujos, EveryPictureHasItsNaturalSizeAndOpaquePicturesHideWhatIsBehind) {
    for (const Dibujo& d : TodosLosDibujos()) {
        SCOPED_TRACE(std::string(d.archivo));
        const QImage im = Dibujar(d);
        // The pixel size divided by the device pixel ratio is compared, so the check holds
        // whatever ratio the image carries.
        EXPECT_EQ(im.deviceIndependentSize().toSize(), QSize(d.ancho, d.alto));
        if (!d.transparente) {
            EXPECT_TRUE(todoOpaco(im));
        }
    }
}

TEST(Dibujos, MissingOrBrokenDrawingsGetAStandInOfTheSameSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile roto(dir.filePath("rota.svg"));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"");  // cut off mid-way
    roto.close();

    // No falta.svg is ever written to the folder, while rota.svg is the truncated file above. Each
    // fault is tried once as an opaque picture and once as a transparent one.
    const Dibujo casos[] = {
        {"falta.svg", 545, 397, false},
        {"rota.svg", 548, 398, false},
        {"falta.svg", 60, 158, true},
        {"rota.svg", 100, 153, true},
    };
    for (const Dibujo& d : casos) {
        SCOPED_TRACE(std::string(d.archivo) + (d.transparente ? " figure" : " opaque"));
        const QImage im = DibujarDesde(d, dir.path(), QSize(d.ancho, d.alto), 1.0);
        // Ends the test on a wrong size, because the pixel reads below need coordinates inside the
        // image.
        ASSERT_EQ(im.size(), QSize(d.ancho, d.alto));
        const QRgb centro = im.pixel(d.ancho / 2, d.alto / 2);
        EXPECT_EQ(qAlpha(centro), 255);
        if (d.transparente) {
            EXPECT_EQ(qAlpha(im.pixel(0, 0)), 0);
        } else {
            EXPECT_TRUE(todoOpaco(im));
        }
    }
}

TEST(Dibujos, ASharperScreenGetsMorePixelsForTheSameSize) {
    const Dibujo& d = DibujoDe(Figura::Menu);
    // The size is given in logical units and the last argument is the pixel ratio: at 2.0 both
    // sides double in pixels, and dividing by the ratio gives back the natural size.
    const QImage im = DibujarDesde(d, ":/arte", QSize(d.ancho, d.alto), 2.0);
    EXPECT_EQ(im.size(), QSize(2 * d.ancho, 2 * d.alto));
    EXPECT_EQ(im.deviceIndependentSize().toSize(), QSize(d.ancho, d.alto));
}

TEST(Dibujos, AMirroredPictureIsDrawnRightToLeft) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath("mitad.svg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the left half is painted, columns 0 to 9 of 20, so alpha alone tells which way round
    // the picture was drawn.
    f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
            "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#000\"/></svg>");
    f.close();
    const QImage recto = DibujarDesde({"mitad.svg", 20, 10, true, false}, dir.path(), QSize(20, 10), 1.0);
    const QImage espejo = DibujarDesde({"mitad.svg", 20, 10, true, true}, dir.path(), QSize(20, 10), 1.0);
    // Columns 2 and 17 mirror each other, since 19 - 2 = 17, so the two images must give exactly
    // swapped answers.
    EXPECT_EQ(qAlpha(recto.pixel(2, 5)), 255);
    EXPECT_EQ(qAlpha(recto.pixel(17, 5)), 0);
    EXPECT_EQ(qAlpha(espejo.pixel(2, 5)), 0);
    EXPECT_EQ(qAlpha(espejo.pixel(17, 5)), 255);
    // The monk's left-facing frames are his right-facing ones, mirrored.
    EXPECT_EQ(Dibujar(*DibujoDe(Holder::Prota3)), Dibujar(*DibujoDe(Holder::Prota1)).mirrored(true, false));
}

TEST(Dibujos, AnImageControlTakesThePicturesSizeAndItsBorder) {
    QWidget ventana;
    ControlImagen im(&ventana, QSize(81, 97));
    EXPECT_EQ(im.size(), QSize(81, 97));
    im.Mostrar(&DibujoDe(Figura::Fantasma));
    EXPECT_EQ(im.size(), QSize(100, 153));
    // Without a picture the control goes back to the size given to its constructor.
    im.Mostrar(nullptr);
    EXPECT_EQ(im.size(), QSize(81, 97));

    Banco b;
    EXPECT_EQ(b.enlace.primero().controles().De<QWidget>("Image1")->size(), QSize(414 + 4, 130 + 4));
}


// While the program starts only the title picture is drawn ahead, beside the window being made;
// once the title menu is on the screen, the first scene and the game window's figures follow.
TEST(Dibujos, TheFirstSceneIsDrawnAheadOnceTheTitleMenuIsPainted) {
    Podar({});  // no scene's picture left from other tests
    const Dibujo& primera = *DibujoDe(HolderDeEscena(1));
    // If the picture were already in memory, the wait below would succeed at once and prove
    // nothing.
    ASSERT_FALSE(EnMemoria(primera));
    Banco b;
    b.enlace.Empezar(Opciones{});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.enlace.primero()));
    // The drawing may not have been started on the first try, so the wait is repeated while
    // qWaitFor lets events run in between.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        b.enlace.dibujosDeAntemano().Esperar();
        return EnMemoria(primera);
    }));
    EXPECT_TRUE(EnMemoria(DibujoDe(Figura::Titulo)));
}

}  // namespace
}  // namespace garrofo::qt::test
