#include "ui/qt/zoom.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "ui/qt/ventanas/colocar.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "ui/qt/dibujo/dibujos.h"
#include "ui/qt/dibujo/dibujos_de_antemano.h"
#include "ui/qt/ventanas/disposicion.h"
#include "ui/qt/enlace.h"
#include "ui/qt/dibujo/lienzo_de_ventana.h"
#include "ui/qt/ajustes.h"
#include "ui/qt/aplicacion.h"
#include "ui/qt/preferencias.h"
#include "ui/qt/ventanas/pantalla_completa_x11.h"
#include "ui/qt/ventanas/ventana_de.h"
#include "ui/qt/ventanas/ventana_juego.h"

namespace garrofo::qt {

namespace {

Tamano tamano(QSize s) { return {s.width(), s.height()}; }

double zoomDePantallaCompleta(const QWidget& juego) {
    return ZoomDePantallaCompleta(tamano(PantallaDe(juego)->geometry().size()));
}

// Hears every state the platform reports for a window, the same as before included.
class OyenteDeEstado : public QObject {
public:
    explicit OyenteDeEstado(std::function<void()> f) : f_(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange && e->spontaneous()) f_();
        return false;
    }

private:
    std::function<void()> f_;
};

}  // namespace

// An X11 window manager may answer the way out of full screen with a place of its own choosing
// after the game has asked for the window's: KWin does so for a window that was mapped full
// screen ("Menú" and "Jugar"), at times a second or more later on a busy machine, after Qt has
// already reported the window where the game asked. Such a move, come within a few seconds of
// the way out, is undone; a few times at most, so that the game never fights the manager.
class GuardaDelSitio : public QObject {
public:
    void Vigilar(QWidget& w, QRect sitio) {
        if (w_ != &w) {
            if (w_) w_->removeEventFilter(this);
            w_ = &w;
            w.installEventFilter(this);
        }
        sitio_ = sitio;
        intentos_ = 3;
        desde_.start();
    }
    void Soltar() { intentos_ = 0; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (intentos_ > 0 && o == w_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
            QWidget& w = *w_;
            if (!w.isVisible() || w.isFullScreen() || w.isMaximized() || desde_.elapsed() > kMsDeVigilancia)
                intentos_ = 0;
            // Only a window of the size asked for is put back: one still changing size is left to
            // its next answer, as asking again with a passing size (the screen's) would make mutter
            // maximise it.
            else if (w.size() == sitio_.size() && w.geometry() != sitio_) {
                --intentos_;
                w.setGeometry(sitio_);
            }
        }
        return false;
    }

private:
    static constexpr qint64 kMsDeVigilancia = 5000;
    QPointer<QWidget> w_;
    QRect sitio_;  // the client area
    int intentos_ = 0;
    QElapsedTimer desde_;
};

ControlDeZoom::ControlDeZoom(Enlace& enlace) : enlace_(enlace), guarda_(std::make_unique<GuardaDelSitio>()) {}

ControlDeZoom::~ControlDeZoom() = default;

void ControlDeZoom::Empezar(const Ajustes& a, bool segunPantalla) {
    zoomEnVentana_ = ZoomDelPrincipio(a.zoom, a.zoomElegido, a.zoomPedido, segunPantalla,
                                      [this](double zoom, double parteDelAlto) { return cabe(zoom, parteDelAlto); });
    if (a.pantallaCompleta)
        PonerPantallaCompleta(true);
    else if (zoomEnVentana_ != Zoom())
        PonerZoom(zoomEnVentana_);
}

void ControlDeZoom::PonerZoom(double zoom) {
    if (zoom == Zoom()) return;
    guarda_->Soltar();  // the game moves its window itself
    FijarZoom(zoom);
    // Message boxes take the application's font.
    qApp->setFont(FuenteDe(Letra{}));
    // A window not made yet is made at the zoom then in force.
    const std::vector<VentanaBase*> hechas = enlace_.VentanasHechas();
    for (VentanaBase* w : hechas) w->Reubicar();
    enlace_.PrepararDibujos();
    enlace_.Refrescar();
    // While the side thread draws the largest picture on show (the scene first), this thread
    // makes the new backing stores, then draws whichever other pictures on show the side thread
    // has not yet begun, so that the first painting at the new size waits for little.
    for (VentanaBase* w : hechas) PrepararLienzo(*w);
    std::vector<std::pair<const Dibujo*, QSize>> figuras;
    for (const VentanaBase* pw : hechas) {
        const QWidget& w = *pw;
        if (!w.isVisible()) continue;
        for (const ControlImagen* im : w.findChildren<ControlImagen*>())
            if (im->isVisibleTo(&w) && im->Mostrando()) figuras.emplace_back(im->Mostrando(), im->contentsRect().size());
    }
    std::sort(figuras.begin(), figuras.end(), [](const auto& a, const auto& b) {
        return a.second.width() * a.second.height() < b.second.width() * b.second.height();
    });
    if (!figuras.empty()) figuras.pop_back();
    for (const auto& [d, tamano] : figuras) Dibujar(*d, tamano);
}

bool ControlDeZoom::cabe(double zoom, double parteDelAlto) const {
    // Before the game window is made (the zoom a run starts with), its frame is not known yet
    // either: the title menu's screen is the one it will show on.
    const std::vector<VentanaBase*> hechas = enlace_.VentanasHechas();
    const QWidget& juego = hechas.size() > 1 ? enlace_.juego() : *hechas.front();
    return CabeElJuego(zoom, tamano(juego.frameGeometry().size() - juego.geometry().size()),
                       tamano(PantallaDe(juego)->availableGeometry().size()), parteDelAlto);
}

void ControlDeZoom::elegir(double zoom) {
    // Full screen keeps the factor that fills the screen; the windowed zoom waits for its return.
    if (pantallaCompleta_ || zoom == zoomEnVentana_) return;
    zoomEnVentana_ = zoom;
    PonerZoom(zoom);
    GuardarZoom(zoom);
}

QString ControlDeZoom::dar(const PasoDeZoom& paso) {
    if (paso.zoom) elegir(*paso.zoom);
    return QString::fromStdString(paso.aviso);
}

QString ControlDeZoom::Acercar() {
    return dar(AcercarZoom(zoomEnVentana_, pantallaCompleta_,
                           [this](double zoom, double parteDelAlto) { return cabe(zoom, parteDelAlto); }));
}

QString ControlDeZoom::Alejar() { return dar(AlejarZoom(zoomEnVentana_, pantallaCompleta_)); }

QString ControlDeZoom::Normal() { return dar(ZoomNormal(pantallaCompleta_)); }

void ControlDeZoom::CambiarPantallaCompleta() {
    PonerPantallaCompleta(!pantallaCompleta_);
    GuardarPantallaCompleta(pantallaCompleta_);
}

void ControlDeZoom::SeguirVentana() {
    const VentanaJuego& juego = enlace_.juego();
    // A window brought back from minimised comes back as it went, and a window that another
    // blocks takes no key of the manager's: full screen dropped then (by KWin on X11, as the game
    // brings back the diary and the game with it) is not the player's doing. It is asked for
    // again, not followed.
    const bool deMinimizada = std::exchange(minimizada_, juego.isMinimized());
    if (juego.isMinimized()) return;
    const QWidget* bloquea = VentanaQueBloquea();
    const bool bloqueada = bloquea && bloquea->isWindow() && bloquea != &juego;  // not one drawn inside
    if ((deMinimizada || bloqueada) && pantallaCompleta_ && !deNuevo_) {
        if (!juego.isFullScreen() && juego.isVisible()) {
            pedir();
            // The manager may have kept it full screen all along and taken the windowed size the
            // window asked for meanwhile: the screen's is asked for too.
            enlace_.juego().setGeometry(PantallaDe(juego)->geometry());
        }
        // KWin may also ignore the request, or drop full screen without a word to Qt: the
        // manager itself is asked again once the window is back, whatever Qt believes.
        if (!EnWayland())
            for (int ms : {300, 1500})
                QTimer::singleShot(ms, &enlace_.juego(), [this] {
                    if (pantallaCompleta_ && !deNuevo_) PedirPantallaCompletaAlGestor(enlace_.juego());
                });
        if (!juego.isFullScreen()) return;
    }
    // The player's last F11 is still to be asked for: it, not an older answer, is the state.
    if (deNuevo_ || !juego.isVisible() || juego.isFullScreen() == pantallaCompleta_) return;
    pantallaCompleta_ = juego.isFullScreen();
    if (pantallaCompleta_) {
        PonerZoom(zoomDePantallaCompleta(juego));
    } else {
        PonerZoom(zoomEnVentana_);
        volverALaVentana();
    }
    GuardarPantallaCompleta(pantallaCompleta_);
}

void ControlDeZoom::recordarVentana() {
    const VentanaJuego& juego = enlace_.juego();
    if (juego.isFullScreen() || !juego.isVisible()) return;
    maximizada_ = juego.isMaximized();
    if (!maximizada_) enVentana_ = juego.geometry();
}

void ControlDeZoom::volverALaVentana() {
    // Out of full screen the window manager gives back a size of its own choosing, which the
    // zoom then shrinks round its middle: the window would end up off the place it had. It goes
    // back there; never shown windowed, to the middle of the screen.
    VentanaJuego& juego = enlace_.juego();
    if (!juego.isVisible() || juego.isFullScreen() || juego.isMaximized()) return;
    QRect r = enVentana_;
    if (r.size() != juego.size()) {
        r = QRect(QPoint(), juego.size());
        r.moveCenter(PantallaDe(juego)->availableGeometry().center());
    }
    juego.setGeometry(r);
    if (!EnWayland()) guarda_->Vigilar(juego, r);
}

void ControlDeZoom::AntesDeMostrarElJuego() {
    VentanaJuego& juego = enlace_.juego();
    if (juego.isVisible() || juego.isFullScreen() == pantallaCompleta_) return;
    juego.setWindowState(juego.windowState() ^ Qt::WindowFullScreen);
    // Leaving it took the windowed size; the screen's comes with the state, not with the window.
    if (pantallaCompleta_) juego.setGeometry(PantallaDe(juego)->geometry());
}

void ControlDeZoom::PonerPantallaCompleta(bool si) {
    // Until a Wayland compositor answers, Qt takes the state it last heard of for the window's
    // and leaves unsent a change back to it: F11 pressed again before the answer would be lost.
    // It is asked for once the answer is in.
    if (esperando_) {
        pantallaCompleta_ = si;
        deNuevo_ = true;
        return;
    }
    if (si && !pantallaCompleta_) recordarVentana();
    guarda_->Soltar();
    pantallaCompleta_ = si;
    pedir();
}

void ControlDeZoom::pedir() {
    VentanaJuego& juego = enlace_.juego();
    if (pantallaCompleta_) {
        PonerZoom(zoomDePantallaCompleta(juego));
        // The windowed size is fixed; a window manager that keeps to it (KWin on X11, when the
        // window comes back from minimised) would leave the full-screen window that small.
        juego.setMinimumSize(0, 0);
        juego.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // A hidden game window (the title menu on show) comes back full screen.
        if (juego.isVisible())
            juego.showFullScreen();
        else
            juego.setWindowState(juego.windowState() | Qt::WindowFullScreen);
    } else {
        // Back to what it was: maximised, or the windowed size.
        if (juego.isVisible())
            maximizada_ ? juego.showMaximized() : juego.showNormal();
        else
            juego.setWindowState((juego.windowState() & ~Qt::WindowFullScreen) |
                                 (maximizada_ ? Qt::WindowMaximized : Qt::WindowNoState));
        PonerZoom(zoomEnVentana_);
        juego.Reubicar();
        volverALaVentana();
    }
    QWindow* w = juego.windowHandle();
    if (!juego.isVisible() || !w || !EnWayland()) return;
    if (oida_ != w) {
        oyente_ = std::make_unique<OyenteDeEstado>([this] { alResponderElCompositor(); });
        w->installEventFilter(oyente_.get());
        oida_ = w;
    }
    esperando_ = true;
}

void ControlDeZoom::alResponderElCompositor() {
    esperando_ = false;
    if (!std::exchange(deNuevo_, false)) return;
    // After the answer has reached the game window, from the state it did set.
    QTimer::singleShot(0, oyente_.get(), [this] {
        const bool quiere = pantallaCompleta_;
        pantallaCompleta_ = enlace_.juego().isFullScreen();
        if (quiere != pantallaCompleta_) PonerPantallaCompleta(quiere);
    });
}

}  // namespace garrofo::qt
