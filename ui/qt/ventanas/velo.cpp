#include "ui/qt/ventanas/velo.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include "ui/qt/ventanas/ventana.h"

namespace garrofo::qt {

namespace {

bool siempre = false;

// The game under the cover shows through, darkened: it is there, and it takes nothing.
constexpr QColor kSombra(0, 0, 0, 110);

// What a window does on being activated: the keyboard to the control that had it, else to the
// first one that takes Tab, else to the window itself.
void darElTeclado(VentanaBase& lateral) {
    if (QWidget* f = QApplication::focusWidget(); f && lateral.isAncestorOf(f)) return;
    if (QWidget* f = lateral.focusWidget(); f && f != &lateral && f->isVisibleTo(&lateral)) {
        f->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    for (QWidget* w = lateral.nextInFocusChain(); w && w != &lateral; w = w->nextInFocusChain())
        if (lateral.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&lateral) && w->isEnabled()) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    lateral.setFocus(Qt::ActiveWindowFocusReason);
}

// Over the whole game window, above every control of it: a press, a move or the wheel on it goes
// no further (no propagation to the game window), and it holds the side window in its middle.
class Velo : public QWidget {
public:
    Velo(QWidget& juego, VentanaBase& lateral) : QWidget(&juego), lateral_(lateral) {
        setObjectName("velo");
        setAttribute(Qt::WA_NoMousePropagation);
        // A click on it would hand the keyboard to the game window, the first on the way up that
        // takes a click's focus: the cover takes it, for the control of the side window that has it,
        // which so keeps it without losing it for a moment (its name would be said again).
        setFocusPolicy(Qt::ClickFocus);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
            if (ahora && lateral_.isAncestorOf(ahora)) setFocusProxy(ahora);
        });
        setGeometry(juego.rect());
        juego.installEventFilter(this);
        lateral.installEventFilter(this);
    }
    ~Velo() override { lateral_.removeEventFilter(this); }

    void Centrar() {
        lateral_.move(std::max(0, (width() - lateral_.width()) / 2), std::max(0, (height() - lateral_.height()) / 2));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kSombra); }
    void resizeEvent(QResizeEvent*) override { Centrar(); }
    // Before any control of the side window had the keyboard.
    void focusInEvent(QFocusEvent*) override { darElTeclado(lateral_); }

    // Full screen left, or a zoom step: the cover follows the game window and the side window
    // stays in its middle.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            if (o == parent()) setGeometry(parentWidget()->rect());
            else if (o == &lateral_) Centrar();
        }
        return false;
    }

private:
    VentanaBase& lateral_;
};

struct Dentro {
    QPointer<VentanaBase> lateral;
    QPointer<Velo> velo;
    Qt::WindowFlags banderas;
    Qt::WindowModality modalidad = Qt::NonModal;
    QPointer<QWidget> focoDelJuego;
};
Dentro dentro;

// The game window told what a modal window would tell it: what it shows only while it takes
// input (the reveal held by Space) goes, and comes back after.
void avisarAlJuego(QWidget& juego, QEvent::Type t) {
    QEvent e(t);
    QCoreApplication::sendEvent(&juego, &e);
}

}  // namespace

bool VaDentro(const QWidget& juego) {
    static const bool wayland = QGuiApplication::platformName().startsWith("wayland");
    return (wayland || siempre) && juego.isVisible();
}

void DibujarDentroSiempre(bool si) { siempre = si; }

void MostrarDentro(VentanaBase& lateral, QWidget& juego) {
    dentro.lateral = &lateral;
    dentro.banderas = lateral.windowFlags();
    dentro.modalidad = lateral.windowModality();
    dentro.focoDelJuego = juego.focusWidget();
    avisarAlJuego(juego, QEvent::WindowBlocked);
    auto* velo = new Velo(juego, lateral);
    dentro.velo = velo;
    // A sub-window keeps Tab among its own controls, as a window does. Its window of the desktop
    // goes (asked for its transient parent, it would stay as a native child of the game's).
    lateral.setWindowModality(Qt::NonModal);
    lateral.setAttribute(Qt::WA_NativeWindow, false);
    lateral.setParent(velo, Qt::SubWindow);
    velo->Centrar();
    velo->show();
    velo->raise();
    lateral.show();
    darElTeclado(lateral);
}

void SacarFuera(VentanaBase& lateral, QWidget& juego) {
    if (dentro.lateral != &lateral) return;
    lateral.hide();
    lateral.setParent(nullptr, dentro.banderas);
    lateral.setWindowModality(dentro.modalidad);
    lateral.winId();
    if (QWindow* w = lateral.windowHandle()) w->setTransientParent(juego.windowHandle());
    delete dentro.velo;
    dentro.lateral = nullptr;
    avisarAlJuego(juego, QEvent::WindowUnblocked);
    if (juego.isVisible()) (dentro.focoDelJuego ? dentro.focoDelJuego.data() : &juego)->setFocus(Qt::OtherFocusReason);
}

QWidget* LateralDentro() {
    return dentro.lateral && dentro.lateral->isVisible() ? dentro.lateral.data() : nullptr;
}

}  // namespace garrofo::qt
