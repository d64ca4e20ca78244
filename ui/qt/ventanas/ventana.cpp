#include "ui/qt/ventanas/ventana.h"

#include <chrono>

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include "ui/qt/aplicacion.h"
#include "ui/qt/ventanas/colocar.h"
#include "ui/qt/ventanas/ventana_de.h"


namespace garrofo::qt {

namespace {
// How long after leaving full screen the compositor's own size for the window is still refused;
// a hand on the window's border takes longer than that.
constexpr std::chrono::milliseconds kRegresoDelCompositor{2000};
}  // namespace

VentanaBase::VentanaBase(const Disposicion& d) : QWidget(nullptr), d_(d) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(d.titulo.data(), static_cast<qsizetype>(d.titulo.size())));
    ponerTamano();
    if (d.fondo) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(d.fondo->r, d.fondo->g, d.fondo->b));
        setPalette(pal);
        setAutoFillBackground(true);
    }
}

void VentanaBase::HacerLateral() {
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
}

void VentanaBase::ponerTamano() {
    const QSize cliente = EnPixeles(d_.cliente).size();
    if (ocupaLaPantalla()) return;  // the screen's size, or what the window manager gave it
    if (d_.redimensionable)
        resize(cliente);
    else
        setFixedSize(cliente);
}

void VentanaBase::colocarControles() {
    // Full screen or maximised, the layout sits in the middle of the window's background.
    QPoint origen;
    if (ocupaLaPantalla()) {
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
    // Drawn inside the game window, the cover keeps it in the middle.
    if (!isVisible() || ocupaLaPantalla() || !isWindow()) return;
    move(pos() + centro - frameGeometry().center());
    MeterEnPantalla(*this);
}

void VentanaBase::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Just back from full screen, the size the compositor hands back is not taken: Wayland's
    // is the size the window had when it last showed full screen, the full-screen one itself
    // after "Menú" and "Jugar".
    if (isVisible() && !ocupaLaPantalla() && !volviendo_.hasExpired() && size() != EnPixeles(d_.cliente).size())
        ponerTamano();
    // Into and out of full screen the layout's corner moves; a window resized by hand keeps it.
    const bool debeMoverse = ocupaLaPantalla() || controles().Origen() != QPoint();
    if (debeMoverse) colocarControles();
}

void VentanaBase::centrar(const QWidget* dueno) {
    CentrarSobre(*this, dueno);
    tamanoOculta_ = size();
}

void VentanaBase::MostrarCentrada(const QWidget* dueno, bool soloLaPrimeraVez) {
    // The window it blocks is its transient parent: the window manager keeps it above that one,
    // full screen too, and minimises neither alone.
    if (dueno && dueno->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(dueno->windowHandle());
    }
    // A later showing keeps its place, unless its size changed while hidden (a zoom step).
    if (soloLaPrimeraVez && (tamanoOculta_ == size() || ocupaLaPantalla())) {
        show();
        return;
    }
    dueno_ = dueno;
    centrar(dueno);
    show();
    // Once on show the frame around the client area may be known; centre the whole of it, and
    // again when the window manager tells it later (moveEvent).
    centrar(dueno);
    esperandoMarco_ = frameGeometry().size() == size();
}

void VentanaBase::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (esperandoMarco_ && isVisible() && frameGeometry().size() != size()) {
        esperandoMarco_ = false;
        if (!ocupaLaPantalla()) centrar(dueno_ && dueno_->isVisible() ? dueno_ : nullptr);
    }
}

void VentanaBase::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    const auto antes = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    const bool ocupaba = antes & (Qt::WindowFullScreen | Qt::WindowMaximized);
    // Back from full screen or maximised the window takes its own size again (the compositor may
    // hand back an older one), and every control is placed and painted anew.
    if (ocupaba && !ocupaLaPantalla()) {
        ponerTamano();
        // An X11 window manager's interim size is mended by the zoom, which knows the window's place.
        if (QWindow* w = windowHandle(); w && isVisible() && EnWayland()) {
            volviendo_.setRemainingTime(kRegresoDelCompositor);
            w->installEventFilter(this);
        }
    }
    colocarControles();
    emit estadoCambiado();
}

bool VentanaBase::eventFilter(QObject* o, QEvent* e) {
    // Wayland's compositor answers the way out of full screen a moment later, and the window's
    // own repainting then leaves the controls unpainted: each is painted again.
    if (o == windowHandle() && e->type() == QEvent::Expose) {
        if (volviendo_.hasExpired())
            o->removeEventFilter(this);
        else
            for (QWidget* w : findChildren<QWidget*>()) w->update();
    }
    return QWidget::eventFilter(o, e);
}

bool VentanaBase::ocupaLaPantalla() const { return windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized); }

void VentanaBase::closeEvent(QCloseEvent* e) {
    // The desktop's close on the game under a window drawn inside it goes unheard, as it does
    // under a modal window: that window blocks the game. (The end of the program takes out what
    // is inside first.)
    if (const QWidget* dentro = VentanaQueBloquea(); dentro && dentro != this && isAncestorOf(dentro)) {
        e->ignore();
        return;
    }
    if (alCerrar) alCerrar();
    e->accept();
}

void VentanaBase::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    tamanoOculta_ = size();
    if (!e->spontaneous()) emit ocultada();
}

void VentanaBase::DarPrimerFoco() {
    const std::string_view c =
        PrimerFoco(d_, [this](std::string_view n) { return controles().De<QWidget>(n)->isVisibleTo(this); });
    if (!c.empty()) controles().De<QWidget>(c)->setFocus();
}

}  // namespace garrofo::qt
