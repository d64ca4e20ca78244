#include "ui/qt/ventanas/ventana_de.h"

#include <QApplication>
#include <QWidget>

#include "ui/qt/ventanas/velo.h"

namespace garrofo::qt {

QWidget* VentanaDe(const QWidget* w) {
    while (w && !w->isWindow() && w->windowType() != Qt::SubWindow) w = w->parentWidget();
    return const_cast<QWidget*>(w);
}

QWidget* VentanaQueBloquea() {
    // A box over a side window drawn inside is a window of its own, and blocks that one too.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return LateralDentro();
}

QWidget* VentanaEnFrente() {
    if (QWidget* w = VentanaQueBloquea()) return w;
    return QApplication::activeWindow();
}

QWidget* DuenoDeCaja(QWidget* w) { return w ? w->window() : nullptr; }

}  // namespace garrofo::qt
