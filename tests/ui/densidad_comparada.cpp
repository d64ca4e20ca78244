// The game at two densities, from what `densidad` wrote for each:  densidad_comparada DIR1X DIR2X
// At twice the density every window is twice the size in device pixels, the scene keeps its
// layout with more detail (drawn for the screen, not a picture blown up), and the same script
// does exactly the same things.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStringList>

#include "ayuda/nitidez.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

QString g1x, g2x;

QStringList lineas(const QString& dir, const char* archivo) {
    QFile f(dir + "/" + archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
        return {};
    }
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

std::map<QString, QList<int>> medidas(const QString& dir) {
    std::map<QString, QList<int>> m;
    for (const QString& l : lineas(dir, "medidas.txt")) {
        QStringList p = l.split(' ');
        const QString nombre = p.takeFirst();
        for (const QString& n : p) m[nombre].push_back(n.toInt());
    }
    return m;
}

// Grey levels of the scene picture's rectangle, scaled to the image's density.
QImage escena(const QString& dir, const char* archivo, int factor) {
    const QList<int> r = medidas(dir)["escena"];
    if (r.size() != 4) return {};
    const QImage im(dir + "/" + archivo);
    return im.copy(r[0] * factor, r[1] * factor, r[2] * factor, r[3] * factor).convertToFormat(QImage::Format_Grayscale8);
}

// Halves an image by averaging each 2 x 2 block: what a 1 x screen would show of it.
QImage mitad(const QImage& im) {
    QImage m(im.width() / 2, im.height() / 2, QImage::Format_Grayscale8);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            const int s = qGray(im.pixel(2 * x, 2 * y)) + qGray(im.pixel(2 * x + 1, 2 * y)) +
                          qGray(im.pixel(2 * x, 2 * y + 1)) + qGray(im.pixel(2 * x + 1, 2 * y + 1));
            m.setPixel(x, y, qRgb(s / 4, s / 4, s / 4));
        }
    return m;
}

double diferenciaMedia(const QImage& a, const QImage& b) {
    double suma = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) suma += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return suma / (a.width() * a.height());
}

TEST(DensidadComparada, EveryWindowIsTwiceTheSizeInDevicePixels) {
    const auto m1 = medidas(g1x), m2 = medidas(g2x);
    for (const char* v : {"primero", "juego", "diario", "caja", "fin"}) {
        ASSERT_EQ(m1.count(v), 1u) << v;
        ASSERT_EQ(m2.count(v), 1u) << v;
        const QList<int> doble{2 * m1.at(v)[0], 2 * m1.at(v)[1]};
        EXPECT_EQ(m2.at(v), doble) << v;
    }
    EXPECT_EQ(m1.at("escena"), m2.at("escena")) << "the scene moved in logical pixels";
}

TEST(DensidadComparada, TheSceneKeepsItsLayoutAndGainsDetail) {
    for (const char* archivo : {"juego-01.png", "juego-08.png"}) {
        SCOPED_TRACE(archivo);
        const QImage a = escena(g1x, archivo, 1), b = escena(g2x, archivo, 2);
        ASSERT_FALSE(a.isNull());
        ASSERT_EQ(b.size(), a.size() * 2);
        // Seen at 1 x, the sharp picture is the same picture: the edges drawn at the finer grid
        // differ by less than a few grey levels on average.
        const double diferencia = diferenciaMedia(mitad(b), a);
        EXPECT_LT(diferencia, 4.0);
        // And it is no blown-up 1 x picture: either way of blowing one up has far less fine detail.
        const double fino = garrofo::qt::test::DetalleFino(b);
        double ganancia = 0;
        for (const Qt::TransformationMode modo : {Qt::FastTransformation, Qt::SmoothTransformation}) {
            const double ampliada = garrofo::qt::test::DetalleFino(a.scaled(b.size(), Qt::IgnoreAspectRatio, modo));
            EXPECT_GT(fino, 2 * ampliada) << (modo == Qt::FastTransformation ? "doubled pixels" : "smoothed");
            ganancia = std::max(ganancia, ampliada);
        }
        std::printf("%s: mean difference at 1x %.2f, fine detail %.1f against %.1f blown up\n", archivo, diferencia,
                    fino, ganancia);
    }
}

TEST(DensidadComparada, TheSameScriptDoesTheSameThings) {
    const QStringList a = lineas(g1x, "acciones.txt"), b = lineas(g2x, "acciones.txt");
    ASSERT_GT(a.size(), 20);
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) ASSERT_EQ(b[i].toStdString(), a[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(b.size(), a.size());
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: densidad_comparada DIR1X DIR2X\n");
        return 2;
    }
    g1x = QString::fromLocal8Bit(argv[1]);
    g2x = QString::fromLocal8Bit(argv[2]);
    return RUN_ALL_TESTS();
}
