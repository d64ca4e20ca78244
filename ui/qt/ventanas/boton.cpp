#include "ui/qt/ventanas/boton.h"

#include <algorithm>

#include <QStyleOptionButton>
#include <QStylePainter>

#include "vista/escala.h"

namespace garrofo::qt {

void Boton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QString texto = opcion.text;
    opcion.text.clear();
    // The style's thin focus ring gives way to the game's own mark.
    opcion.state &= ~QStyle::State_HasFocus;
    p.drawControl(QStyle::CE_PushButton, opcion);
    const QRect dentro = style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, this);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(dentro, Qt::AlignCenter | Qt::TextWordWrap, texto);
    if (hasFocus()) MarcarFoco(p, rect());
}

void MarcarFoco(QPainter& p, const QRect& r, double ancho) {
    // Black outside, yellow inside: it shows on a light button and on a dark list alike.
    const int grueso = std::max(1, Escalar(ancho));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, grueso, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(r).adjusted(grueso / 2.0, grueso / 2.0, -grueso / 2.0, -grueso / 2.0));
    p.setPen(QPen(kAmarilloDeFoco, grueso, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(r).adjusted(grueso * 1.5, grueso * 1.5, -grueso * 1.5, -grueso * 1.5));
    p.restore();
}

}  // namespace garrofo::qt
