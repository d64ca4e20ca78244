// Renders every picture at 100 % and 200 % into one PNG: the scenes with their hotspots outlined
// and named and the monk at every place he enters them, then the figures and buttons.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <algorithm>
#include <set>

#include "scenes/catalogo.h"
#include "scenes/hotspots.h"
#include "story/filas.h"

using namespace garrofo;

namespace {

// The picture is drawn from the SVG at the target size, so the 200 % version shows real detail
// instead of enlarged pixels.
QImage pintar(const Dibujo& d, double escala) {
    QSvgRenderer r(QString(ART_DIR) + "/" + QString::fromUtf8(d.archivo.data(), qsizetype(d.archivo.size())));
    QImage img(int(d.ancho * escala), int(d.alto * escala), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Mirrors by mapping x to width - x. The shift by the width is needed because the flip alone
    // would put everything left of the image.
    if (d.espejo) p.setTransform(QTransform(-1, 0, 0, 1, img.width(), 0));
    r.render(&p, QRectF(0, 0, img.width(), img.height()));
    return img;
}

// Left edges (twips) at which the story puts the monk into scene n.
std::set<int> entradas(int16_t n) {
    // Rows of all twelve scenes are searched, since any of them may lead to n. The set drops
    // repeated positions, so the monk is drawn once at each.
    std::set<int> xs;
    for (int16_t e = 1; e <= 12; ++e)
        for (const Fila& f : FilasDeEscena(e))
            for (const Paso& p : f.pasos)
                if (p.tipo == Paso::Tipo::IrA && p.escena == n) xs.insert(int(p.x));
    return xs;
}

}  // namespace

int main(int argc, char** argv) {
    // Must exist before the font and text calls below, which rely on it.
    QGuiApplication app(argc, argv);
    const char* salida = argc > 1 ? argv[1] : "hoja-de-contactos.png";
    // A row is as high as a scene at 200 %, 2 * 398 = 796, plus the margin: 820 pixels. The 1900
    // added to the sheet's height is all the room the figures have; whatever runs past it is cut
    // off.
    constexpr int kMargen = 24, kFila = 2 * 398 + kMargen;
    QImage hoja(kMargen * 3 + 548 + 2 * 548, kMargen + 12 * kFila + 1900, QImage::Format_RGB32);
    hoja.fill(QColor(60, 60, 60));
    QPainter p(&hoja);
    p.setFont(QFont("DejaVu Sans", 8));
    const QImage prota = pintar(*DibujoDe(Holder::Prota1), 1);

    for (int16_t n = 1; n <= 12; ++n) {
        const Dibujo& d = *DibujoDe(HolderDeEscena(n));
        const int y0 = kMargen + (n - 1) * kFila;
        p.setPen(Qt::white);
        p.drawText(kMargen, y0 - 6, QString("%1  %2  (%3)")
                                         .arg(n)
                                         .arg(QString::fromUtf8(d.nombre.data(), qsizetype(d.nombre.size())))
                                         .arg(QString::fromUtf8(d.archivo.data(), qsizetype(d.archivo.size()))));
        p.drawImage(kMargen, y0, pintar(d, 1));
        // There are 15 twips to a pixel, and 120 twips come off both coordinates first, unlike the
        // hotspots below. An x of 1440 lands 88 pixels from the scene's left edge; the top is
        // fixed at 220.
        for (int x : entradas(n)) p.drawImage(kMargen + (x - 120) / 15, y0 + (3420 - 120) / 15, prota);
        for (const Hotspot& h : Hotspots()) {
            if (h.escena != n) continue;
            const QRectF r(kMargen + h.x1 / 15, y0 + h.y1 / 15, (h.x2 - h.x1) / 15, (h.y2 - h.y1) / 15);
            // Solid yellow marks a hotspot that answers to clicks, dashed cyan one that does not.
            p.setPen(QPen(h.EnClic() ? Qt::yellow : Qt::cyan, 1, h.EnClic() ? Qt::SolidLine : Qt::DashLine));
            p.drawRect(r);
            p.drawText(r.topLeft() + QPointF(2, 11), QString::fromUtf8(h.nombre));
        }
        p.drawImage(kMargen * 2 + 548, y0, pintar(d, 2));
    }

    int x = kMargen, y = kMargen + 12 * kFila;
    int alto = 0;  // of the tallest picture in the current row
    // Skips the first twelve entries as the scenes already drawn, so the catalogue has to list
    // those first.
    for (const Dibujo& d : TodosLosDibujos().subspan(12)) {
        for (double escala : {1.0, 2.0}) {
            const QImage img = pintar(d, escala);
            // A picture that would cross the right edge starts a new row, placed below the tallest
            // picture of the finished one.
            if (x + img.width() > hoja.width()) {
                x = kMargen;
                y += alto + kMargen;
                alto = 0;
            }
            alto = std::max(alto, img.height());
            p.fillRect(x, y, img.width(), img.height(), QColor(20, 30, 90));  // a night sky behind figures
            p.drawImage(x, y, img);
            x += img.width() + kMargen;
        }
    }
    // The painter must let go of the sheet before it is saved.
    p.end();
    if (!hoja.save(salida)) {
        std::fprintf(stderr, "cannot write %s\n", salida);
        return 1;
    }
    std::printf("%s\n", salida);
    return 0;
}
