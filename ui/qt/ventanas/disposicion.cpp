/*
 * Turns the layout tables' places, letters and roles into Qt's own types, with the sizes already
 * worked out by PixelesDe and TipografiaDe.
 */
#include "ui/qt/ventanas/disposicion.h"

namespace garrofo::qt {

QRect EnPixeles(const Sitio& s) {
    const Rectangulo r = PixelesDe(s);
    return {r.x, r.y, r.ancho, r.alto};
}

QFont FuenteDe(const Letra& l) {
    const Tipografia t = TipografiaDe(l);
    QFont f;
    f.setFamily(QString::fromUtf8(t.familia.data(), static_cast<qsizetype>(t.familia.size())));
    if (t.negrita) f.setBold(true);
    f.setUnderline(t.subrayada);
    // In pixels, not points, so the screen's DPI does not alter the size.
    f.setPixelSize(t.pixeles);
    return f;
}

QAccessible::Role RolDe(Rol r) { return r == Rol::Boton ? QAccessible::Button : QAccessible::Graphic; }

}  // namespace garrofo::qt
