#include "ui/qt/ventanas/etiqueta_contorno.h"

#include <algorithm>
#include <cmath>

#include <QFontInfo>
#include <QPainter>

namespace garrofo::qt {

namespace {

// The replies' letters are 13 pixels high at 1x, and get one pixel of outline.
constexpr double kPixelesDeLetraPorPixelDeContorno = 13.0;

double luminancia(const QColor& c) {
    auto lineal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}

}  // namespace

double AnchoDeContorno(const QFont& letra) {
    const int pixeles = letra.pixelSize() > 0 ? letra.pixelSize() : QFontInfo(letra).pixelSize();
    return std::max(1.0, pixeles / kPixelesDeLetraPorPixelDeContorno);
}

QColor ColorDeContorno(const QColor& texto) {
    return Contraste(texto, Qt::black) >= Contraste(texto, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

double Contraste(const QColor& a, const QColor& b) {
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every pixel the letters touch, however lightly, turned solid in the outline's colour and spread
// by the outline's width, counted in the screen's own pixels. Spreading the whole smoothed shape
// keeps a solid outline right outside the letters' soft edge, where it stands out from them.
const QImage& EtiquetaConContorno::contorno(const QRectF& sitio, int alineado, const QColor& color) {
    const double escala = devicePixelRatioF();
    const QColor borde = ColorDeContorno(color);
    const QString clave = QString("%1|%2x%3|%4|%5|%6|%7")
                              .arg(text())
                              .arg(width())
                              .arg(height())
                              .arg(escala)
                              .arg(font().key())
                              .arg(borde.name())
                              .arg(alineado);
    if (clave == claveDelContorno_) return contorno_;
    claveDelContorno_ = clave;

    const QSize pixeles = (QSizeF(size()) * escala).toSize();
    QImage letras(pixeles, QImage::Format_ARGB32_Premultiplied);
    letras.setDevicePixelRatio(escala);
    letras.fill(Qt::transparent);
    {
        QPainter p(&letras);
        p.setFont(font());
        p.setPen(Qt::black);
        p.drawText(sitio, alineado, text());
    }
    const QRgb solido = borde.rgba();
    for (int y = 0; y < letras.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(letras.scanLine(y));
        for (int x = 0; x < letras.width(); ++x) fila[x] = qAlpha(fila[x]) ? solido : 0;
    }
    letras.setDevicePixelRatio(1);

    contorno_ = QImage(pixeles, QImage::Format_ARGB32_Premultiplied);
    contorno_.fill(Qt::transparent);
    {
        QPainter p(&contorno_);
        const int radio = static_cast<int>(std::lround(AnchoDeContorno(font()) * escala));
        for (int dx = -radio; dx <= radio; ++dx)
            for (int dy = -radio; dy <= radio; ++dy)
                if (dx * dx + dy * dy <= radio * (radio + 1)) p.drawImage(QPoint(dx, dy), letras);
    }
    contorno_.setDevicePixelRatio(escala);
    return contorno_;
}

// The text is drawn where a plain label draws it, over its outline.
void EtiquetaConContorno::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    const QRectF sitio = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int alineado = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QColor color = palette().color(foregroundRole());
    p.drawImage(QPointF(0, 0), contorno(sitio, alineado, color));
    p.setFont(font());
    p.setPen(color);
    p.drawText(sitio, alineado, text());
}

}  // namespace garrofo::qt
