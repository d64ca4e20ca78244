#include "ui/qt/preferencias.h"

#include <cmath>

#include <QSettings>

#include "ui/qt/opciones.h"
#include "ui/qt/zoom.h"

namespace garrofo::qt {

namespace {


template <class T>
void guardar(const char* clave, const T& valor) {
    QSettings s("Pelufrax Juegos", "Garrofo 3");
    if (s.contains(clave) && s.value(clave).value<T>() == valor) return;
    s.setValue(clave, valor);
}

}  // namespace

Preferencias LeerPreferencias() {
    const QSettings s("Pelufrax Juegos", "Garrofo 3");
    Preferencias p;
    // A hand-edited file must not give a zoom the game cannot show.
    bool ok = false;
    const double z = s.value("zoom", 1.0).toDouble(&ok);
    if (ok && std::isfinite(z) && z >= kZoomMinimo && z <= kZoomMaximo) p.zoom = z;
    p.pantallaCompleta = s.value("pantallaCompleta", false).toBool();
    p.voz = s.value("voz", false).toBool();
    return p;
}

void GuardarZoom(double zoom) { guardar("zoom", zoom); }
void GuardarPantallaCompleta(bool si) { guardar("pantallaCompleta", si); }
void GuardarVoz(bool si) { guardar("voz", si); }

}  // namespace garrofo::qt
