#include "ui/qt/ventanas/velo.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include "ui/qt/aplicacion.h"

namespace garrofo::qt {

namespace {

bool siempre = false;

// The game under the cover shows through, darkened: it is there, and it takes nothing.
constexpr QColor kSombra(0, 0, 0, 110);

// What a window does on being activated: the keyboard to the control that had it, else to the
// first one that takes Tab, else to the window itself.
void darElTeclado(QWidget& cosa) {
    if (QWidget* f = QApplication::focusWidget(); f && cosa.isAncestorOf(f)) return;
    if (QWidget* f = cosa.focusWidget(); f && f != &cosa && f->isVisibleTo(&cosa)) {
        f->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    for (QWidget* w = cosa.nextInFocusChain(); w && w != &cosa; w = w->nextInFocusChain())
        if (cosa.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&cosa) && w->isEnabled()) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    cosa.setFocus(Qt::ActiveWindowFocusReason);
}

// Over the whole game window, above every control of it and everything drawn inside it before:
// a press, a move or the wheel on it goes no further (no propagation to the game window), and it
// holds its window in its middle.
class Velo : public QWidget {
public:
    Velo(QWidget& juego, QWidget& cosa) : QWidget(&juego), cosa_(&cosa) {
        setObjectName("velo");
        setAttribute(Qt::WA_NoMousePropagation);
        // A click on it would hand the keyboard to the game window, the first on the way up that
        // takes a click's focus: the cover takes it, for the control of its window that has it,
        // which so keeps it without losing it for a moment (its name would be said again).
        setFocusPolicy(Qt::ClickFocus);
        // What it holds takes the application's colours, as a window does, and not the game
        // window's, which a child widget would inherit (a box would be black on black).
        QPalette colores = QApplication::palette();
        colores.setResolveMask(~QPalette::ResolveMask(0));
        setPalette(colores);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
            if (ahora && cosa_ && cosa_->isAncestorOf(ahora)) setFocusProxy(ahora);
        });
        setGeometry(juego.rect());
        juego.installEventFilter(this);
        cosa.installEventFilter(this);
    }
    ~Velo() override {
        if (cosa_) cosa_->removeEventFilter(this);
    }

    void Centrar() {
        if (cosa_)
            cosa_->move(std::max(0, (width() - cosa_->width()) / 2), std::max(0, (height() - cosa_->height()) / 2));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kSombra); }
    void resizeEvent(QResizeEvent*) override { Centrar(); }
    // Before any control of its window had the keyboard.
    void focusInEvent(QFocusEvent*) override {
        if (cosa_) darElTeclado(*cosa_);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            // Full screen left, or a zoom step: the cover follows the game window and its window
            // stays in its middle.
            case QEvent::Resize:
                if (o == parent()) setGeometry(parentWidget()->rect());
                else if (o == cosa_) Centrar();
                break;
            // A key that nothing of the window took stops at its edge, as it does at a window's:
            // it would otherwise go on to the cover and the game window, with the game's keys.
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                if (o == cosa_) {
                    static_cast<QObject*>(cosa_.data())->event(e);
                    e->accept();
                    return true;
                }
                break;
            default: break;
        }
        return false;
    }

private:
    QPointer<QWidget> cosa_;
};

// What is drawn inside, from the bottom up, and what each was before.
struct Dentro {
    QPointer<QWidget> cosa;
    QPointer<Velo> velo;
    QPointer<QWidget> padre;
    Qt::WindowFlags banderas;
    Qt::WindowModality modalidad = Qt::NonModal;
    QPointer<QWidget> focoDelJuego;
};
std::vector<Dentro> pila;

// A press begun on the game before a window came up inside it ends at the control that took it,
// wherever the release falls (Qt's grab): the cover over that control would not stop it, and a
// click on "Menú" would leave a box just come up unseen. A window of the desktop blocked by a
// modal one gets no mouse events at all; neither does anything under the top cover.
class BajoElVelo : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel: break;
            default: return false;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || pila.empty() || !pila.back().velo) return false;
        QWidget* velo = pila.back().velo;
        return velo->parentWidget()->isAncestorOf(w) && w != velo && !velo->isAncestorOf(w);
    }
};
BajoElVelo bajoElVelo;

}  // namespace

bool VaDentro(const QWidget& juego) {
    static const bool wayland = EnWayland();
    return (wayland || siempre) && juego.isVisible();
}

void DibujarDentroSiempre(bool si) { siempre = si; }

void MostrarDentro(QWidget& cosa, QWidget& juego) {
    if (pila.empty()) qApp->installEventFilter(&bajoElVelo);
    auto* velo = new Velo(juego, cosa);
    pila.push_back({&cosa, velo, cosa.parentWidget(), cosa.windowFlags(), cosa.windowModality(), juego.focusWidget()});
    // A sub-window keeps Tab among its own controls, as a window does. Its window of the desktop
    // goes (asked for its transient parent, it would stay as a native child of the game's).
    cosa.setWindowModality(Qt::NonModal);
    cosa.setAttribute(Qt::WA_NativeWindow, false);
    cosa.setParent(velo, Qt::SubWindow);
    // The desktop's window painted a window's background; drawn inside, it paints its own.
    cosa.setAutoFillBackground(true);
    velo->Centrar();
    velo->show();
    velo->raise();
    cosa.show();
    darElTeclado(cosa);
}

void SacarFuera(QWidget& cosa, QWidget& juego) {
    const auto es = std::find_if(pila.begin(), pila.end(), [&](const Dentro& d) { return d.cosa == &cosa; });
    if (es == pila.end()) return;
    const Dentro d = *es;
    pila.erase(es);
    cosa.hide();
    cosa.setParent(d.padre, d.banderas);
    cosa.setWindowModality(d.modalidad);
    if (!d.padre) {
        cosa.winId();
        if (QWindow* w = cosa.windowHandle()) w->setTransientParent(juego.windowHandle());
    }
    delete d.velo;
    // What was under it takes the keys again: a window still drawn inside, or the game.
    if (QWidget* debajo = LoDeDentro()) {
        darElTeclado(*debajo);
        return;
    }
    if (pila.empty()) qApp->removeEventFilter(&bajoElVelo);
    if (juego.isVisible()) (d.focoDelJuego ? d.focoDelJuego.data() : &juego)->setFocus(Qt::OtherFocusReason);
}

void MostrarCaja(QDialog* caja, QWidget* juego, std::function<void(int)> alContestar) {
    const bool dentro = juego && caja->parentWidget() == juego && VaDentro(*juego);
    QObject::connect(caja, &QDialog::finished, caja, [caja, j = QPointer<QWidget>(juego), dentro, alContestar](int r) {
        if (dentro && j) SacarFuera(*caja, *j);
        caja->deleteLater();
        if (alContestar) alContestar(r);
    });
    if (dentro) {
        MostrarDentro(*caja, *juego);
        return;
    }
    caja->setWindowModality(Qt::ApplicationModal);
    caja->show();
}

QWidget* LoDeDentro() {
    for (auto d = pila.rbegin(); d != pila.rend(); ++d)
        if (d->cosa && d->cosa->isVisible()) return d->cosa;
    return nullptr;
}

void SacarTodoFuera(QWidget& juego) {
    while (!pila.empty()) {
        const QPointer<QWidget> cosa = pila.back().cosa;
        if (!cosa) {
            delete pila.back().velo;
            pila.pop_back();
            continue;
        }
        cosa->hide();
        SacarFuera(*cosa, juego);
    }
}

}  // namespace garrofo::qt
