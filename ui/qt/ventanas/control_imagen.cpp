#include "ui/qt/ventanas/control_imagen.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "ui/qt/dibujo/dibujos.h"
#include "ui/qt/ventanas/disposicion.h"
#include "ui/qt/ventanas/ventana_de.h"

namespace garrofo::qt {

ControlImagen::ControlImagen(QWidget* padre, QSize sinDibujo, int marco)
    : QFrame(padre), sinDibujo_(sinDibujo), marco_(marco) {
    if (marco_ > 0) setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Ajustar();
}

void ControlImagen::Mostrar(const Dibujo* d, bool pintarYa) {
    if (d != dibujo_) {
        dibujo_ = d;
        // An opaque picture and its border cover the whole control: nothing under it need be painted.
        setAttribute(Qt::WA_OpaquePaintEvent, d && !d->transparente);
        Ajustar();
        pendiente_ = true;
    }
    if (pendiente_ && pintarYa) {
        pendiente_ = false;
        update();
    }
}

void ControlImagen::Ajustar() {
    if (marco_ > 0) setLineWidth(std::max(1, Escalar(marco_)));
    // The whole control, border included, is its 1x size times the zoom; the picture fills
    // what the border leaves.
    const QSize natural = dibujo_ ? QSize(dibujo_->ancho + 2 * marco_, dibujo_->alto + 2 * marco_) : sinDibujo_;
    const QSize tamano(Escalar(natural.width()), Escalar(natural.height()));
    if (size() != tamano) resize(tamano);
}

void ControlImagen::paintEvent(QPaintEvent* e) {
    // A walk repaints the monk's strip of the scene 60 times a second, far from its border.
    if (!e->region().subtracted(contentsRect()).isEmpty()) QFrame::paintEvent(e);
    if (!dibujo_) return;
    QPainter p(this);
    const QRect dentro = contentsRect();
    p.drawImage(dentro.topLeft(), Dibujar(*dibujo_, dentro.size()));
}

void ControlImagen::mousePressEvent(QMouseEvent* e) {
    if (!alPulsar && !alHacerClic) {
        e->ignore();
        return;
    }
    pulsado_ = true;
    if (alPulsar) alPulsar(ATwips(e->position().x()), ATwips(e->position().y()));
}

void ControlImagen::mouseMoveEvent(QMouseEvent* e) {
    if (!alMover) {
        e->ignore();
        return;
    }
    // With a button held Qt sends every move here, wherever the pointer is. Such a move counts
    // only where a free one would reach this control: on it, and not under another control.
    if (e->buttons() != Qt::NoButton) {
        QWidget* ventana = VentanaDe(this);
        if (ventana->childAt(mapTo(ventana, e->position().toPoint())) != this) return;
    }
    alMover(ATwips(e->position().x()), ATwips(e->position().y()));
}

void ControlImagen::mouseReleaseEvent(QMouseEvent* e) {
    if (!pulsado_) {
        e->ignore();
        return;
    }
    pulsado_ = false;
    if (alHacerClic && rect().contains(e->position().toPoint())) alHacerClic();
}

}  // namespace garrofo::qt
