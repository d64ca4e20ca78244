/*
 * Draws SVG pictures at a requested size and keeps each result in one map, which a mutex guards
 * for all threads. A request looks up its key; on a miss it enters a pending future under the
 * lock, then draws from the built-in files with the lock released. Pruning drops entries by zoom
 * and by scene, while callers hold their own copies of the images.
 */
#include "ui/qt/dibujo/dibujos.h"

#include <future>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/qt/dibujo/memoria_grande.h"
#include "vista/escala.h"

namespace garrofo::qt {

namespace {

constexpr QRgb kGrisSustituto = 0xFF808080;

// Without an alpha channel an opaque picture is copied to the screen, not blended.
QImage lienzo(const Dibujo& d, QSize tamano, double escala) {
    // Adding 0.5 before the cut rounds to the nearest pixel: 75 wide at a scale of 1.5 is 112.5,
    // which gives 113.
    QImage im = ImagenGrande(static_cast<int>(tamano.width() * escala + 0.5),
                             static_cast<int>(tamano.height() * escala + 0.5),
                             d.transparente ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    im.setDevicePixelRatio(escala);
    return im;
}

QImage sustituto(const Dibujo& d, QSize tamano, double escala) {
    QImage im = lienzo(d, tamano, escala);
    if (!d.transparente) {
        im.fill(kGrisSustituto);
        return im;
    }
    im.fill(Qt::transparent);
    QPainter p(&im);
    // Centred and half as wide and high, in logical units: for 100 x 80 it starts at (25, 20) and
    // measures 50 x 40.
    p.fillRect(QRectF(tamano.width() / 4.0, tamano.height() / 4.0, tamano.width() / 2.0, tamano.height() / 2.0),
               QColor::fromRgba(kGrisSustituto));
    return im;
}

}  // namespace

QImage DibujarDesde(const Dibujo& d, const QString& carpeta, QSize tamano, double escala) {
    const QString ruta = carpeta + '/' + QString::fromUtf8(d.archivo.data(), static_cast<qsizetype>(d.archivo.size()));
    if (!QFile::exists(ruta)) return sustituto(d, tamano, escala);
    QSvgRenderer svg(ruta);
    if (!svg.isValid()) return sustituto(d, tamano, escala);

    QImage im = lienzo(d, tamano, escala);
    // An opaque picture must hide what lies under it even where its drawing leaves gaps.
    im.fill(d.transparente ? QColor(Qt::transparent) : QColor(Qt::white));
    {
        // The painter must finish before the image is mirrored and reassigned, hence the inner
        // block.
        QPainter p(&im);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(tamano)));
    }
    if (d.espejo) {
        im = im.mirrored(true, false);
        im.setDevicePixelRatio(escala);
    }
    return im;
}

QSize TamanoConZoom(const Dibujo& d) { return {Escalar(d.ancho), Escalar(d.alto)}; }

namespace {

struct Hecho {
    std::shared_future<QImage> imagen;
    // Compared by address and read again when pruning, so the Dibujo must outlive its entry.
    const Dibujo* dibujo;
    double zoom;  // the zoom it was asked for at
    long long bytes;
};

std::mutex cerrojo;
std::map<std::tuple<std::string, bool, int, int, double>, Hecho> hechos;

}  // namespace

double EscalaDePantalla() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

QImage Dibujar(const Dibujo& d, QSize tamano) { return DibujarPara(d, tamano, EscalaDePantalla(), Zoom()); }

// Whoever asks first draws; anyone else asking meanwhile waits for that drawing.
QImage DibujarPara(const Dibujo& d, QSize tamano, double escala, double zoom) {
    const auto clave = std::make_tuple(std::string(d.archivo), d.espejo, tamano.width(), tamano.height(), escala);
    std::unique_lock lock(cerrojo);
    if (auto it = hechos.find(clave); it != hechos.end()) {
        // Copied under the lock, because Podar may erase the entry once the lock is released.
        const std::shared_future<QImage> hecho = it->second.imagen;
        lock.unlock();
        return hecho.get();
    }
    std::promise<QImage> dibujo;
    const long long bytes = 4LL * static_cast<long long>(tamano.width() * escala + 0.5) *
                            static_cast<long long>(tamano.height() * escala + 0.5);
    const std::shared_future<QImage> hecho = dibujo.get_future().share();
    // Entered before the drawing starts, so a second caller finds the future instead of drawing
    // again; the lock then goes, so that other pictures can be drawn meanwhile.
    hechos.emplace(clave, Hecho{hecho, &d, zoom, bytes});
    lock.unlock();
    dibujo.set_value(DibujarDesde(d, ":/arte", tamano, escala));
    return hecho.get();
}

void Podar(const std::set<const Dibujo*>& escenas) {
    const double zoom = Zoom();
    // Declared before the guard, so destroyed after it: freeing large images holds up no thread
    // that wants the map.
    std::vector<std::shared_future<QImage>> soltados;  // let go outside the lock
    std::lock_guard lock(cerrojo);
    for (auto it = hechos.begin(); it != hechos.end();) {
        const Hecho& h = it->second;
        // Only a Dibujo with a nombre counts as a scene; the others stay as long as their zoom
        // matches.
        const bool escena = !h.dibujo->nombre.empty();
        if (h.zoom != zoom || (escena && !escenas.contains(h.dibujo))) {
            soltados.push_back(h.imagen);
            it = hechos.erase(it);
        } else {
            ++it;
        }
    }
}

long long BytesDeDibujos() {
    std::lock_guard lock(cerrojo);
    long long total = 0;
    // Includes pictures still being drawn, since an entry carries its computed size from the
    // start.
    for (const auto& [clave, h] : hechos) total += h.bytes;
    return total;
}

bool EnMemoria(const Dibujo& d) {
    std::lock_guard lock(cerrojo);
    for (const auto& [clave, h] : hechos)
        if (h.dibujo == &d) return true;
    return false;
}

}  // namespace garrofo::qt
