#include "ui/qt/ventanas/boton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace garrofo::qt {

void Boton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QString texto = opcion.text;
    opcion.text.clear();
    p.drawControl(QStyle::CE_PushButton, opcion);
    const QRect dentro = style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, this);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(dentro, Qt::AlignCenter | Qt::TextWordWrap, texto);
}

}  // namespace garrofo::qt
