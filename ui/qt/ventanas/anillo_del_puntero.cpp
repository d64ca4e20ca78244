/*
 * Draws a ring in a child widget just large enough for it. The widget starts hidden, and `Poner`
 * moves it without showing it, which is left to the caller.
 */
#include "ui/qt/ventanas/anillo_del_puntero.h"

#include <QPainter>

#include "vista/colores.h"
#include "vista/escala.h"

namespace garrofo::qt {

AnilloDelPuntero::AnilloDelPuntero(QWidget* ventana) : QWidget(ventana) {
    setObjectName("punteroDelMando");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void AnilloDelPuntero::Poner(QPoint centro) {
    // The extra 2 holds the outer half of the dark pen, 4 wide; at 1x, 7 + 2 gives a side of 19,
    // odd so that `centro` is the middle pixel.
    const int r = Escalar(kRadio) + Escalar(2);
    const QRect donde(centro.x() - r, centro.y() - r, 2 * r + 1, 2 * r + 1);
    if (geometry() != donde) setGeometry(donde);
    raise();
}

void AnilloDelPuntero::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    const double r = Escalar(kRadio);
    // Dark under yellow: the ring shows on the night sky and on the light walls alike.
    p.setPen(QPen(Qt::black, std::max(3, Escalar(4))));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(kAmarillo.r, kAmarillo.g, kAmarillo.b), std::max(2, Escalar(2))));
    p.drawEllipse(c, r, r);
}

}  // namespace garrofo::qt
