/*
 * Sets up a top-level window from a `Disposicion`, then centres and shows it. A close request runs
 * `alCerrar` first and is then accepted, so Qt hides the window, which ends in `ocultada`.
 */
#include "ui/qt/ventana.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "ui/qt/aplicacion.h"

namespace garrofo::qt {

VentanaBase::VentanaBase(const Disposicion& d) : QWidget(nullptr) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(d.titulo.data(), static_cast<qsizetype>(d.titulo.size())));
    setWindowIcon(IconoDelJuego());
    const QSize cliente = EnPixeles(d.cliente).size();
    if (d.redimensionable)
        resize(cliente);
    else
        setFixedSize(cliente);
    if (d.fondo) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(d.fondo->r, d.fondo->g, d.fondo->b));
        setPalette(pal);
        setAutoFillBackground(true);
    }
}

void VentanaBase::centrar(const QWidget* dueno) {
    QRect zona;
    if (dueno && dueno->isVisible())
        zona = dueno->frameGeometry();
    else if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        zona = s->availableGeometry();
    else
        return;
    QRect marco = frameGeometry();
    // An owner's frame 800 wide at x 100 puts a frame 400 wide at x 300. `move` takes the frame's
    // corner, not the client area's.
    marco.moveCenter(zona.center());
    move(marco.topLeft());
}

void VentanaBase::MostrarCentrada(const QWidget* dueno, bool soloLaPrimeraVez) {
    if (soloLaPrimeraVez && centrada_) {
        show();
        return;
    }
    // Set even when the caller asked for centring each time, so a later call with
    // `soloLaPrimeraVez` finds the window already placed.
    centrada_ = true;
    centrar(dueno);
    show();
    // Once on show the frame around the client area is known; centre the whole of it.
    centrar(dueno);
}

void VentanaBase::closeEvent(QCloseEvent* e) {
    if (alCerrar) alCerrar();
    e->accept();
}

void VentanaBase::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A spontaneous hide comes from the window system, as on minimising; the signal is kept for
    // hides made by the program.
    if (!e->spontaneous()) emit ocultada();
}

}  // namespace garrofo::qt
