#include "ui/qt/ventanas/ventana.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "ui/qt/aplicacion.h"

namespace garrofo::qt {

VentanaBase::VentanaBase(const Disposicion& d) : QWidget(nullptr), d_(d) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(d.titulo.data(), static_cast<qsizetype>(d.titulo.size())));
    setWindowIcon(IconoDelJuego());
    ponerTamano();
    if (d.fondo) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(d.fondo->r, d.fondo->g, d.fondo->b));
        setPalette(pal);
        setAutoFillBackground(true);
    }
}

void VentanaBase::ponerTamano() {
    const QSize cliente = EnPixeles(d_.cliente).size();
    if (isFullScreen()) return;  // the screen's size
    if (d_.redimensionable)
        resize(cliente);
    else
        setFixedSize(cliente);
}

void VentanaBase::colocarControles() {
    // Full screen, the layout sits in the middle of the window's background.
    QPoint origen;
    if (isFullScreen()) {
        const QSize cliente = EnPixeles(d_.cliente).size();
        origen = QPoint(std::max(0, (width() - cliente.width()) / 2), std::max(0, (height() - cliente.height()) / 2));
    }
    controles().Colocar(origen);
    update();
    emit recolocada();
}

void VentanaBase::Reubicar() {
    const QPoint centro = frameGeometry().center();
    ponerTamano();
    colocarControles();
    if (!isVisible() || isFullScreen()) return;
    QRect marco = frameGeometry();
    marco.moveCenter(centro);
    if (const QScreen* s = screen()) {
        const QRect zona = s->availableGeometry();
        marco.moveRight(std::min(marco.right(), zona.right()));
        marco.moveBottom(std::min(marco.bottom(), zona.bottom()));
        marco.moveLeft(std::max(marco.left(), zona.left()));
        marco.moveTop(std::max(marco.top(), zona.top()));
    }
    move(marco.topLeft());
}

void VentanaBase::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Into and out of full screen the layout's corner moves; a window resized by hand keeps it.
    const bool debeMoverse = isFullScreen() || controles().Origen() != QPoint();
    if (debeMoverse) colocarControles();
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
    marco.moveCenter(zona.center());
    move(marco.topLeft());
}

void VentanaBase::MostrarCentrada(const QWidget* dueno, bool soloLaPrimeraVez) {
    if (soloLaPrimeraVez && centrada_) {
        show();
        return;
    }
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
    if (!e->spontaneous()) emit ocultada();
}

}  // namespace garrofo::qt
