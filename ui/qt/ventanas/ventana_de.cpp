/*
 * Finds the window a widget belongs to, and passes questions about the blocking and front windows
 * to one registered answerer, which is not owned here.
 */
#include "ui/qt/ventanas/ventana_de.h"

#include <QWidget>

namespace garrofo::qt {

namespace {
const DondeEstaElJugador* donde_ = nullptr;
}

QWidget* VentanaDe(const QWidget* w) {
    while (w && !w->isWindow() && w->windowType() != Qt::SubWindow) w = w->parentWidget();
    return const_cast<QWidget*>(w);
}

void PreguntarA(const DondeEstaElJugador* donde) { donde_ = donde; }

void DejarDePreguntarA(const DondeEstaElJugador* donde) {
    // A late goodbye from an earlier answerer leaves its successor in place.
    if (donde_ == donde) donde_ = nullptr;
}

QWidget* VentanaQueBloquea() { return donde_ ? donde_->QueBloquea() : nullptr; }

QWidget* VentanaEnFrente() { return donde_ ? donde_->EnFrente() : nullptr; }

QWidget* DuenoDeCaja(QWidget* w) { return w ? w->window() : nullptr; }

}  // namespace garrofo::qt
