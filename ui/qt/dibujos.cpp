#include "ui/qt/dibujos.h"

#include <map>
#include <string>
#include <tuple>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace garrofo::qt {

namespace {

constexpr QRgb kGrisSustituto = 0xFF808080;

QImage lienzo(const Dibujo& d, double escala) {
    QImage im(static_cast<int>(d.ancho * escala + 0.5), static_cast<int>(d.alto * escala + 0.5),
              QImage::Format_ARGB32_Premultiplied);
    im.setDevicePixelRatio(escala);
    return im;
}

QImage sustituto(const Dibujo& d, double escala) {
    QImage im = lienzo(d, escala);
    if (!d.transparente) {
        im.fill(kGrisSustituto);
        return im;
    }
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.fillRect(QRectF(d.ancho / 4.0, d.alto / 4.0, d.ancho / 2.0, d.alto / 2.0), QColor::fromRgba(kGrisSustituto));
    return im;
}

}  // namespace

QImage DibujarDesde(const Dibujo& d, const QString& carpeta, double escala) {
    const QString ruta = carpeta + '/' + QString::fromUtf8(d.archivo.data(), static_cast<qsizetype>(d.archivo.size()));
    if (!QFile::exists(ruta)) return sustituto(d, escala);
    QSvgRenderer svg(ruta);
    if (!svg.isValid()) return sustituto(d, escala);

    QImage im = lienzo(d, escala);
    // An opaque picture must hide what lies under it even where its drawing leaves gaps.
    im.fill(d.transparente ? QColor(Qt::transparent) : QColor(Qt::white));
    {
        QPainter p(&im);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, d.ancho, d.alto));
    }
    if (d.espejo) {
        im = im.mirrored(true, false);
        im.setDevicePixelRatio(escala);
    }
    return im;
}

const QImage& Dibujar(const Dibujo& d) {
    static std::map<std::tuple<std::string, bool, double>, QImage> hechos;
    const double escala = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const auto clave = std::make_tuple(std::string(d.archivo), d.espejo, escala);
    auto it = hechos.find(clave);
    if (it == hechos.end()) it = hechos.emplace(clave, DibujarDesde(d, ":/arte", escala)).first;
    return it->second;
}

}  // namespace garrofo::qt
