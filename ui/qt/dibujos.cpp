/*
 * Draws SVG pictures at their natural size times the screen's scale and keeps each one once drawn.
 * The direct request and the background pass both go through one function, whose mutex-guarded map
 * holds a shared future per file, mirroring and scale. Entries are never erased, and the
 * references handed out to callers rely on that.
 */
#include "ui/qt/dibujos.h"

#include <map>
#include <mutex>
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
    // Rounded to the nearest pixel: 33 wide at a scale of 1.25 is 41.25, which gives 41.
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
        // Set on the mirrored image as well, so that its logical size stays the natural one.
        im.setDevicePixelRatio(escala);
    }
    // Without an alpha channel an opaque picture is copied to the screen, not blended.
    if (!d.transparente) im.convertTo(QImage::Format_RGB32);
    return im;
}

namespace {

double escalaDePantalla() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

// Whoever asks first draws; anyone else asking meanwhile waits for that drawing.
const QImage& dibujado(const Dibujo& d, double escala) {
    static std::mutex cerrojo;
    static std::map<std::tuple<std::string, bool, double>, std::shared_future<QImage>> hechos;
    const auto clave = std::make_tuple(std::string(d.archivo), d.espejo, escala);
    std::unique_lock lock(cerrojo);
    if (auto it = hechos.find(clave); it != hechos.end()) {
        const std::shared_future<QImage> hecho = it->second;
        lock.unlock();
        return hecho.get();  // the map keeps the picture alive
    }
    std::promise<QImage> dibujo;
    // The pending future is in the map before the drawing starts, so a second caller waits on it
    // instead of drawing again; the drawing itself runs unlocked.
    const std::shared_future<QImage> hecho = hechos.emplace(clave, dibujo.get_future().share()).first->second;
    lock.unlock();
    dibujo.set_value(DibujarDesde(d, ":/arte", escala));
    // The image lives in state that the map's copy of the future shares, so the reference outlasts
    // this local one.
    return hecho.get();
}

}  // namespace

const QImage& Dibujar(const Dibujo& d) { return dibujado(d, escalaDePantalla()); }

std::future<void> DibujarDeAntemano(std::vector<const Dibujo*> dibujos) {
    // The scale is read on the calling thread and fixed for the whole pass. The Dibujo objects are
    // held by pointer and must outlive it.
    return std::async(std::launch::async, [dibujos = std::move(dibujos), escala = escalaDePantalla()] {
        for (const Dibujo* d : dibujos) dibujado(*d, escala);
    });
}

}  // namespace garrofo::qt
