// Renders an SVG of the game to a PNG at a given pixel size and reports the
// bounds of named elements, so artwork can be checked without the game.
//   svgshot in.svg out.png WIDTH HEIGHT [SCALE]
//   svgshot --bounds in.svg ID...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc >= 3 && QString(argv[1]) == "--bounds") {
        QSvgRenderer r{QString(argv[2])};
        if (!r.isValid()) { std::fprintf(stderr, "invalid svg\n"); return 1; }
        for (int i = 3; i < argc; ++i) {
            QRectF b = r.boundsOnElement(argv[i]);
            std::printf("%s %s x %.1f..%.1f y %.1f..%.1f\n", argv[i],
                        r.elementExists(argv[i]) ? "found" : "MISSING",
                        b.left(), b.right(), b.top(), b.bottom());
        }
        return 0;
    }
    if (argc < 5) { std::fprintf(stderr, "usage: svgshot in.svg out.png W H [SCALE]\n"); return 2; }
    QSvgRenderer r{QString(argv[1])};
    if (!r.isValid()) { std::fprintf(stderr, "invalid svg\n"); return 1; }
    const double s = argc > 5 ? std::atof(argv[5]) : 1.0;
    QImage img(int(std::atoi(argv[3]) * s), int(std::atoi(argv[4]) * s), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(0, 0, img.width(), img.height()));
    p.end();
    return img.save(argv[2]) ? 0 : 1;
}
