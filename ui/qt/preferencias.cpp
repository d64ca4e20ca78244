#include "ui/qt/preferencias.h"

#include <cmath>
#include <cstdio>

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "ui/qt/opciones.h"
#include "vista/puntero.h"
#include "ui/qt/zoom.h"

namespace garrofo::qt {

namespace {

const char* const kEmpresa = "Pelufrax Juegos";
const char* const kJuego = "Garrofo 3";
// A few values fit in a few dozen bytes: anything past this is not the game's file.
constexpr qint64 kMayorFichero = 64 * 1024;

// The file may be read and written: absent, or a regular file of a sane size. Said once a run
// when it is not; the game then keeps its preferences for this run only.
bool usable() {
    const QFileInfo f(RutaDePreferencias());
    const char* porque = nullptr;
    if (!f.exists()) return true;
    if (!f.isFile())
        porque = "no es un fichero normal";
    else if (f.size() > kMayorFichero)
        porque = "es demasiado grande";
    if (!porque) return true;
    static bool dicho = false;
    if (!dicho) {
        std::fprintf(stderr, "garrofo3: no se usan las preferencias de «%s»: %s.\n", qPrintable(f.filePath()), porque);
        dicho = true;
    }
    return false;
}

template <class T>
void guardar(const char* clave, const T& valor) {
    if (!usable()) return;
    QSettings s(kEmpresa, kJuego);
    if (s.contains(clave) && s.value(clave).value<T>() == valor) return;
    s.setValue(clave, valor);
}

}  // namespace

// Where QSettings keeps them, found without opening the file (opening a FIFO waits for ever).
QString RutaDePreferencias() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + kEmpresa + "/" + kJuego +
           ".conf";
}

Preferencias LeerPreferencias() {
    Preferencias p;
    if (!usable()) return p;
    const QSettings s(kEmpresa, kJuego);
    // A hand-edited file must not give a zoom the game cannot show.
    bool ok = false;
    const double z = s.value("zoom", 1.0).toDouble(&ok);
    if (ok && std::isfinite(z) && z >= kZoomMinimo && z <= kZoomMaximo) {
        p.zoom = z;
        p.zoomGuardado = s.contains("zoom");
    }
    p.pantallaCompleta = s.value("pantallaCompleta", false).toBool();
    p.voz = s.value("voz", false).toBool();
    const double v = s.value("velocidadDelPuntero", 1.0).toDouble(&ok);
    if (ok && std::isfinite(v) && v >= kVelocidadMinima && v <= kVelocidadMaxima) p.velocidadDelPuntero = v;
    p.imanDelPuntero = s.value("imanDelPuntero", true).toBool();
    return p;
}

void GuardarZoom(double zoom) { guardar("zoom", zoom); }
void GuardarPantallaCompleta(bool si) { guardar("pantallaCompleta", si); }
void GuardarVoz(bool si) { guardar("voz", si); }
void GuardarVelocidadDelPuntero(double velocidad) { guardar("velocidadDelPuntero", velocidad); }
void GuardarImanDelPuntero(bool si) { guardar("imanDelPuntero", si); }

}  // namespace garrofo::qt
