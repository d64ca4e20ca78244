/*
 * Checks the drawings against the picture catalogue and the hotspot table: their size and
 * transparency, an element for each clickable hotspot, the worm's place and the pictures on the
 * walls. Each test reads the SVG files from ART_DIR afresh, so the tests share nothing but the Qt
 * application set up by the fixture. Hotspots are tied to drawings by slug, which turns a name
 * into an element id; renaming a hotspot therefore means renaming the id in its SVG as well.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "scenes/catalogo.h"
#include "scenes/hotspots.h"

namespace garrofo {
namespace {

QString ruta(std::string_view archivo) {
    return QString(ART_DIR) + "/" + QString::fromUtf8(archivo.data(), static_cast<qsizetype>(archivo.size()));
}

QImage pintar(const Dibujo& d) {
    QSvgRenderer r(ruta(d.archivo));
    QImage img(d.ancho, d.alto, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    r.render(&p, QRectF(0, 0, d.ancho, d.alto));
    return img;
}

// "Puerta Izquierda" -> "puerta-izquierda", "Sótano" -> "sotano".
QString slug(const char* nombre) {
    // Form D splits an accented letter into the plain letter and a combining mark, and the loop
    // drops the marks. That also turns "ñ" into "n", so ids stay plain ASCII for Spanish names.
    QString s = QString::fromUtf8(nombre).toLower().normalized(QString::NormalizationForm_D);
    QString out;
    for (QChar c : s) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        out += c == ' ' ? QChar('-') : c;
    }
    return out;
}

class Dibujos : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are
        // static and not locals of this function.
        static int argc = 1;
        static char nombre[] = "art_tests";
        static char* argv[] = {nombre, nullptr};
        // Qt allows one application object per process, hence the check.
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
};

TEST_F(Dibujos, EveryPictureHasItsSizeAndTransparency) {
    for (const Dibujo& d : TodosLosDibujos()) {
        SCOPED_TRACE(std::string(d.archivo));
        QSvgRenderer r(ruta(d.archivo));
        ASSERT_TRUE(r.isValid());
        EXPECT_EQ(r.defaultSize(), QSize(d.ancho, d.alto));
        const QImage img = pintar(d);
        int opacos = 0, transparentes = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int a = qAlpha(img.pixel(x, y));
                // Anything short of full opacity counts as transparent, smoothed edges included. A
                // picture not marked transparent must therefore cover every pixel completely.
                opacos += a == 255;
                transparentes += a < 255;
            }
        if (d.transparente) {
            for (QPoint esquina : {QPoint(0, 0), QPoint(d.ancho - 1, 0), QPoint(0, d.alto - 1),
                                   QPoint(d.ancho - 1, d.alto - 1)})
                EXPECT_EQ(qAlpha(img.pixel(esquina)), 0) << esquina.x() << "," << esquina.y();
            // A figure must fill more than an eighth of its frame: for 40 by 80 pixels, over 400
            // opaque ones. This catches a file that loads but draws almost nothing.
            EXPECT_GT(opacos, img.width() * img.height() / 8) << "the figure has no body";
        } else {
            EXPECT_EQ(transparentes, 0);
        }
    }
}

TEST_F(Dibujos, EveryHotspotHasItsThing) {
    for (const Hotspot& h : Hotspots()) {
        if (!h.EnClic()) continue;  // scene 5's pointing rectangle belongs to the same door
        const Dibujo& d = *DibujoDe(HolderDeEscena(h.escena));
        const QString id = slug(h.nombre);
        SCOPED_TRACE(std::string(d.archivo) + " #" + id.toStdString());
        QSvgRenderer r(ruta(d.archivo));
        ASSERT_TRUE(r.elementExists(id));
        // Twips become pixels at 15 to one, and the part of the hotspot outside the picture is cut
        // away, because no drawing could cover it.
        const QRectF dentro = QRectF(QPointF(h.x1 / 15, h.y1 / 15), QPointF(h.x2 / 15, h.y2 / 15))
                                  .intersected(QRectF(0, 0, d.ancho, d.alto));
        const QRectF cubierto = r.boundsOnElement(id).intersected(dentro);
        // The share of the visible hotspot that lies under the element's bounding box. A hotspot
        // of 100 by 50 with 60 by 50 covered gives 3000 / 5000 = 0.6 and passes.
        const double parte = cubierto.width() * cubierto.height() / (dentro.width() * dentro.height());
        EXPECT_GE(parte, 0.5);
    }
}

// The worm lives where "Coger Tierra" finds it: its colour shows nowhere else in the cemetery.
TEST_F(Dibujos, TheWormPeepsOutOfTheLooseEarthOnly) {
    const Dibujo& d = *DibujoDe(HolderDeEscena(2));
    QRectF tierra;
    for (const Hotspot& h : Hotspots())
        if (h.escena == 2 && std::string_view(h.nombre) == "Tierra")
            tierra = QRectF(QPointF(h.x1 / 15, h.y1 / 15), QPointF(h.x2 / 15, h.y2 / 15));
    // Without a hotspot named "Tierra" the rectangle stays empty, and the counts below would mean
    // nothing.
    ASSERT_FALSE(tierra.isEmpty());
    const QImage img = pintar(d);
    auto rosa = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 110 && qGreen(c) < 190 && qBlue(c) > 140 && qBlue(c) < 210; };
    int dentro = 0, fuera = 0;
    const QRectF cerca = tierra.adjusted(-1, -1, 1, 1);  // the worm's smoothed edge
    // Each pink pixel is tested by its centre, hence the 0.5, and raises exactly one of the two
    // counters.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (rosa(img.pixel(x, y))) (cerca.contains(QPointF(x + 0.5, y + 0.5)) ? dentro : fuera)++;
    EXPECT_GE(dentro, 4) << "no worm on the loose earth";
    EXPECT_EQ(fuera, 0) << "worm-pink pixels outside the loose earth";
}

// The five wall pictures hint at the safe's combination: no other framed picture may hang in the
// house, so every picture-like drawing of a scene has a hotspot of that scene.
TEST_F(Dibujos, OnlyTheCluePicturesHangOnTheWalls) {
    // Captures any whole id that contains one of these words, so an id like "marco-puerta" would
    // count as a picture too. New scenery should avoid them.
    const QRegularExpression cuadro(R"re(id="([a-z0-9-]*(?:cuadro|retrato|marco|lienzo|pintura)[a-z0-9-]*)")re");
    int vistos = 0;
    for (int16_t escena = 1; escena <= 12; ++escena) {
        const Dibujo& d = *DibujoDe(HolderDeEscena(escena));
        QFile f(ruta(d.archivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(f.readAll());
        // Searches the file's text, not the rendered image, so an element counts even when it is
        // hidden behind something.
        for (const auto& m : cuadro.globalMatch(svg)) {
            ++vistos;
            bool conHotspot = false;
            // The hotspot must belong to the same scene; a matching name elsewhere in the house
            // does not help.
            for (const Hotspot& h : Hotspots())
                conHotspot |= h.escena == escena && slug(h.nombre) == m.captured(1);
            EXPECT_TRUE(conHotspot) << d.archivo << " #" << m.captured(1).toStdString();
        }
    }
    // An exact count, so a lost clue picture fails the test as surely as an extra one.
    EXPECT_EQ(vistos, 5) << "the five clue pictures";
}

// Plain TEST, since slug needs no Qt application.
TEST(Slug, Forms) {
    EXPECT_EQ(slug("Puerta Izquierda"), "puerta-izquierda");
    EXPECT_EQ(slug("Sótano"), "sotano");
    EXPECT_EQ(slug("Bañera"), "banera");
    EXPECT_EQ(slug("Tumba 1"), "tumba-1");
}

}  // namespace
}  // namespace garrofo
