#include <gtest/gtest.h>

#include <QGuiApplication>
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
        static int argc = 1;
        static char nombre[] = "art_tests";
        static char* argv[] = {nombre, nullptr};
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
                opacos += a == 255;
                transparentes += a < 255;
            }
        if (d.transparente) {
            for (QPoint esquina : {QPoint(0, 0), QPoint(d.ancho - 1, 0), QPoint(0, d.alto - 1),
                                   QPoint(d.ancho - 1, d.alto - 1)})
                EXPECT_EQ(qAlpha(img.pixel(esquina)), 0) << esquina.x() << "," << esquina.y();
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
        const QRectF dentro = QRectF(QPointF(h.x1 / 15, h.y1 / 15), QPointF(h.x2 / 15, h.y2 / 15))
                                  .intersected(QRectF(0, 0, d.ancho, d.alto));
        const QRectF cubierto = r.boundsOnElement(id).intersected(dentro);
        const double parte = cubierto.width() * cubierto.height() / (dentro.width() * dentro.height());
        EXPECT_GE(parte, 0.5);
    }
}

TEST(Slug, Forms) {
    EXPECT_EQ(slug("Puerta Izquierda"), "puerta-izquierda");
    EXPECT_EQ(slug("Sótano"), "sotano");
    EXPECT_EQ(slug("Bañera"), "banera");
    EXPECT_EQ(slug("Tumba 1"), "tumba-1");
}

}  // namespace
}  // namespace garrofo
