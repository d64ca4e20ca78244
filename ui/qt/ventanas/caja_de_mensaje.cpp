#include "ui/qt/ventanas/caja_de_mensaje.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QLayout>
#include <QStyle>
#include <QTextDocument>

#include "vista/colores.h"
#include "vista/escala.h"
#include "ui/qt/ventanas/colocar.h"

namespace garrofo::qt {

namespace {

constexpr int kAnchoDeTexto = 500;  // where Qt wraps a box's text, at 1x

// The warning sign, drawn for its size: a yellow triangle edged in black, with a black "!".
QPixmap senalDeAviso(int lado, qreal densidad) {
    QPixmap pm(QSize(lado, lado) * densidad);
    pm.setDevicePixelRatio(densidad);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal g = lado / 16.0, medio = lado / 2.0;
    p.setPen(QPen(Qt::black, g, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(kAmarillo.r, kAmarillo.g, kAmarillo.b));
    p.drawPolygon(QPolygonF{QPointF(medio, g), QPointF(lado - g, lado - 1.5 * g), QPointF(g, lado - 1.5 * g)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(medio - 1.1 * g, lado * 0.34, 2.2 * g, lado * 0.34), g, g);
    p.drawEllipse(QPointF(medio, lado * 0.79), 1.3 * g, 1.3 * g);
    return pm;
}

QPixmap figuraDe(QMessageBox::Icon i, int lado, const QWidget& w) {
    if (i == QMessageBox::Warning) return senalDeAviso(lado, w.devicePixelRatioF());
    const QStyle::StandardPixmap s = i == QMessageBox::Information ? QStyle::SP_MessageBoxInformation
                                   : i == QMessageBox::Critical    ? QStyle::SP_MessageBoxCritical
                                                                   : QStyle::SP_MessageBoxQuestion;
    // The style's pictures come in few sizes: the nearest, smoothed to this one.
    QPixmap pm = w.style()->standardIcon(s, nullptr, &w).pixmap(QSize(lado, lado), w.devicePixelRatioF());
    pm = pm.scaled(QSize(lado, lado) * w.devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pm.setDevicePixelRatio(w.devicePixelRatioF());
    return pm;
}

}  // namespace

bool CajaDeMensaje::event(QEvent* e) {
    // Qt sizes the box from its own limits on showing it, on a new font (a zoom key while it is
    // up) and on every layout request; each time, it is sized again here.
    const bool hecho = QMessageBox::event(e);
    switch (e->type()) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            if (isVisible()) ajustar();
            // Over the window it answers, as that window manager will frame it.
            if (e->type() == QEvent::Show && !e->spontaneous()) CentrarSobre(*this, parentWidget() ? parentWidget()->window() : nullptr);
            break;
        default: break;
    }
    return hecho;
}

void CajaDeMensaje::agrandarMarcos() {
    QLayout* l = layout();
    if (!l) return;
    if (espacio_ < 0) {
        margenes_ = MargenesDeVentana(*this);
        espacio_ = std::max(0, l->spacing());
    }
    const QMargins m(Escalar(margenes_.left()), Escalar(margenes_.top()), Escalar(margenes_.right()),
                     Escalar(margenes_.bottom()));
    if (l->contentsMargins() != m) l->setContentsMargins(m);
    if (l->spacing() != Escalar(espacio_)) l->setSpacing(Escalar(espacio_));
    // The style's least button is 80 by 23 pixels whatever the font.
    for (QAbstractButton* b : buttons()) b->setMinimumSize(Escalar(80), Escalar(23));
}

void CajaDeMensaje::ajustar() {
    agrandarMarcos();
    int icono = 0;
    // The label keeps the box's icon kind (which assistive tools read); only its picture grows.
    if (auto* l = findChild<QLabel*>("qt_msgboxex_icon_label"); l && this->icon() != NoIcon) {
        icono = Escalar(style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this));
        if (l->pixmap().deviceIndependentSize().toSize() != QSize(icono, icono))
            l->setPixmap(figuraDe(this->icon(), icono, *this));
    }
    auto* texto = findChild<QLabel*>("qt_msgbox_label");
    if (!texto) return;
    QTextDocument d;
    d.setDefaultFont(texto->font());
    d.setDocumentMargin(0);
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        d.setHtml(text());
    else
        d.setPlainText(text());
    // Room for the icon, the margins and a window frame beside the text.
    const int cabe = Cabida(*this).width() * 9 / 10 - icono - Escalar(60);
    const int ancho = std::max(0, std::min({static_cast<int>(d.idealWidth()) + 1, Escalar(kAnchoDeTexto), cabe}));
    // The label keeps Qt's minimum: the box is widened round it, by what lies beside the text.
    layout()->activate();
    const int aLosLados = width() - texto->width();
    const int w = std::max(width(), ancho + aLosLados);
    if (w != width()) {
        const QPoint centro = frameGeometry().center();
        texto->setWordWrap(true);
        layout()->activate();
        setFixedSize(w, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w) : height());
        // Grown round the middle where Qt put it, and on the screen.
        move(pos() + centro - frameGeometry().center());
        MeterEnPantalla(*this);
    }
    // What that asked of the layout is done: no new sizing by Qt.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

}  // namespace garrofo::qt
