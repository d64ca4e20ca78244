#pragma once
// How sharp a picture is: the measure the high-density and zoom checks share.
#include <QImage>

namespace garrofo::qt::test {

// Detail finer than a 1 x pixel: how far the pixels of each 2 x 2 block stray from the block's
// mean, squared. A picture drawn at 1 x and blown up has none when its pixels are doubled, and
// little when they are smoothed.
inline double DetalleFino(const QImage& im) {
    double suma = 0;
    for (int y = 0; y + 1 < im.height(); y += 2)
        for (int x = 0; x + 1 < im.width(); x += 2) {
            const int p[] = {qGray(im.pixel(x, y)), qGray(im.pixel(x + 1, y)), qGray(im.pixel(x, y + 1)),
                             qGray(im.pixel(x + 1, y + 1))};
            const double media = (p[0] + p[1] + p[2] + p[3]) / 4.0;
            for (int v : p) suma += (v - media) * (v - media);
        }
    return suma / (im.width() * im.height());
}

}  // namespace garrofo::qt::test
