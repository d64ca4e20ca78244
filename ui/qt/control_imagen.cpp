#include "ui/qt/control_imagen.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "ui/qt/dibujos.h"
#include "ui/qt/disposicion.h"

namespace garrofo::qt {

namespace {
// Whole pixels, as the pointer gives them, in twips.
float enTwips(double pixeles) { return static_cast<float>(std::floor(pixeles) * kTwipsPorPixel); }
}  // namespace

ControlImagen::ControlImagen(QWidget* padre, QSize sinDibujo) : QFrame(padre), sinDibujo_(sinDibujo) {
    resize(sinDibujo_);
}

void ControlImagen::Mostrar(const Dibujo* d) {
    if (d == dibujo_) return;
    dibujo_ = d;
    const int marco = 2 * frameWidth();
    resize(d ? QSize(d->ancho + marco, d->alto + marco) : sinDibujo_);
    update();
}

void ControlImagen::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (!dibujo_) return;
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), Dibujar(*dibujo_));
}

void ControlImagen::mousePressEvent(QMouseEvent* e) {
    if (!alPulsar && !alHacerClic) {
        e->ignore();
        return;
    }
    pulsado_ = true;
    if (alPulsar) alPulsar(enTwips(e->position().x()), enTwips(e->position().y()));
}

void ControlImagen::mouseMoveEvent(QMouseEvent* e) {
    if (!alMover) {
        e->ignore();
        return;
    }
    // With a button held Qt sends every move here, wherever the pointer is. Such a move counts
    // only where a free one would reach this control: on it, and not under another control.
    if (e->buttons() != Qt::NoButton) {
        QWidget* ventana = window();
        if (ventana->childAt(mapTo(ventana, e->position().toPoint())) != this) return;
    }
    alMover(enTwips(e->position().x()), enTwips(e->position().y()));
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
