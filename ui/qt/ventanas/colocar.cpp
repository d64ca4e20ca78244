#include "ui/qt/ventanas/colocar.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

namespace garrofo::qt {

namespace {

// The window manager's frame around the client area; none until the window has been framed.
QMargins marcoDe(const QWidget& w) {
    const QRect c = w.geometry(), f = w.frameGeometry();
    return {c.left() - f.left(), c.top() - f.top(), f.right() - c.right(), f.bottom() - c.bottom()};
}


QRect dentroDe(QRect r, const QRect& zona) {
    r.moveRight(std::min(r.right(), zona.right()));
    r.moveBottom(std::min(r.bottom(), zona.bottom()));
    r.moveLeft(std::max(r.left(), zona.left()));
    r.moveTop(std::max(r.top(), zona.top()));
    return r;
}

}  // namespace

const QScreen* PantallaDe(const QWidget& w) { return w.screen() ? w.screen() : QGuiApplication::primaryScreen(); }

void CentrarSobre(QWidget& w, const QWidget* dueno) {
    if (!w.isWindow()) return;
    const QScreen* pantalla = PantallaDe(w);
    const bool conDueno = dueno && dueno->isVisible();
    if (!conDueno && !pantalla) return;
    const QRect zona = conDueno ? dueno->frameGeometry() : pantalla->availableGeometry();
    const QMargins conocido = marcoDe(w);
    // A window manager frames a program's windows alike: the owner's frame is the best guess of one
    // still to come, or, over a full-screen owner, which has none, the last frame seen.
    static QMargins ultimoVisto;
    if (const QMargins visto = !conocido.isNull() || !conDueno ? conocido : marcoDe(*dueno); !visto.isNull())
        ultimoVisto = visto;
    const QMargins marco = conocido.isNull() && conDueno ? ultimoVisto : conocido;
    QRect fuera = QRect(QPoint(), w.size()).marginsAdded(marco);
    fuera.moveCenter(zona.center());
    if (pantalla) fuera = dentroDe(fuera, pantalla->availableGeometry());
    // move() places the frame's corner once the frame is known, the client area's before.
    const QPoint cliente = fuera.topLeft() + QPoint(marco.left(), marco.top());
    w.move(cliente - QPoint(conocido.left(), conocido.top()));
}

void MeterEnPantalla(QWidget& w) {
    if (!w.isWindow()) return;
    const QScreen* pantalla = PantallaDe(w);
    if (!pantalla) return;
    const QRect marco = w.frameGeometry();
    const QRect dentro = dentroDe(marco, pantalla->availableGeometry());
    if (dentro.topLeft() != marco.topLeft()) w.move(w.pos() + dentro.topLeft() - marco.topLeft());
}

QMargins MargenesDeVentana(const QWidget& w) {
    QStyleOption o;
    o.initFrom(&w);
    o.state |= QStyle::State_Window;
    const QStyle* s = w.style();
    return {s->pixelMetric(QStyle::PM_LayoutLeftMargin, &o, &w), s->pixelMetric(QStyle::PM_LayoutTopMargin, &o, &w),
            s->pixelMetric(QStyle::PM_LayoutRightMargin, &o, &w), s->pixelMetric(QStyle::PM_LayoutBottomMargin, &o, &w)};
}

QRect Cabida(const QWidget& w) {
    if (!w.isWindow()) return w.window()->rect();
    // A box not yet on show is on the screen of the window it answers.
    const QScreen* pantalla = PantallaDe(w.parentWidget() ? *w.parentWidget() : w);
    return pantalla ? pantalla->availableGeometry() : QRect();
}

}  // namespace garrofo::qt
