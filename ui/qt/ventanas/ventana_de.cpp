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
    // A modal window of the desktop, or else the window drawn inside the game on top of the rest
    // (a box over the diary blocks the diary too).
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return LoDeDentro();
}

QWidget* VentanaEnFrente() {
    if (QWidget* w = VentanaQueBloquea()) return w;
    return QApplication::activeWindow();
}

QWidget* DuenoDeCaja(QWidget* w) { return w ? w->window() : nullptr; }

}  // namespace garrofo::qt
