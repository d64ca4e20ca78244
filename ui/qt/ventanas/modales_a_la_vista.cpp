#include "ui/qt/ventanas/modales_a_la_vista.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include "programa/acciones.h"
#include "ui/qt/teclas/teclas.h"

namespace garrofo::qt {

namespace {

// The widget window that `w` is transient for, if any.
QWidget* duenoDe(const QWidget& w) {
    const QWindow* padre = w.windowHandle() ? w.windowHandle()->transientParent() : nullptr;
    if (!padre) return nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowHandle() == padre) return t;
    return nullptr;
}

void desminimizar(QWidget& w) {
    if (w.isMinimized()) w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
}

// The window that blocks every other one, if `ventana` is one of those.
QWidget* queBloquea(const QWindow* ventana) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!ventana || !modal || modal->windowModality() != Qt::ApplicationModal) return nullptr;
    if (ventana == modal->windowHandle() || ventana->type() == Qt::Popup || ventana->type() == Qt::ToolTip)
        return nullptr;
    return modal;
}

// Out of the window manager's own handling of the event: undone inside it, what it asked would
// still be carried out after.
void traerAlFrente(QWidget* w) {
    QTimer::singleShot(0, w, [v = QPointer<QWidget>(w)] {
        if (!v || !v->isVisible()) return;
        // The window it blocks may have gone down with it: both come back, that one below.
        for (QWidget* d = duenoDe(*v); d; d = duenoDe(*d)) desminimizar(*d);
        desminimizar(*v);
        v->raise();
        v->activateWindow();
    });
}

// On Wayland a client gives the keyboard to another of its windows only with the serial of an
// input event that the window holding the keyboard took. When a click hands the keyboard to the
// window that a modal one blocks, Qt asks with the click's release, and mutter takes only the
// press: the modal window stays on top without the keyboard, and Qt drops every key that comes to
// the blocked window. Only the application's shortcuts still see such a key: while the keyboard is
// there, every key of the game's table is one, on the modal window, and its press gives the modal
// window the keyboard (with that key's serial, which mutter takes) and then goes to it.
class TeclasAlModal {
public:
    void Atender(QWidget* modal) {
        if (modal == modal_) return;
        Dejar();
        modal_ = modal;
        QList<QKeyCombination> teclas;
        for (const Accion& a : Acciones())
            for (const Atajo& t : a.atajos)
                if (QKeyCombination k = TeclasDelPrograma::Combinacion(t.tecla); !teclas.contains(k)) teclas.append(k);
        for (QKeyCombination k : teclas)
            atajos_.append(new QShortcut(QKeySequence(k), modal, [this, k] { pasar(k); }, Qt::ApplicationShortcut));
    }

    // The keyboard is back on a window that takes it (or off the program).
    void Dejar() {
        // Later: the focus may change while one of them is being handled.
        for (const QPointer<QShortcut>& a : atajos_)
            if (a) a->deleteLater();
        atajos_.clear();
        modal_ = nullptr;
    }

private:
    void pasar(QKeyCombination k) {
        if (!modal_) return;
        modal_->activateWindow();
        QWidget* destino = modal_->focusWidget() ? modal_->focusWidget() : modal_.data();
        // Pressed and let go: a push button takes Space when it is let go.
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(destino, new QKeyEvent(t, k.key(), k.keyboardModifiers()));
    }

    QPointer<QWidget> modal_;
    QList<QPointer<QShortcut>> atajos_;
};

class ModalesALaVista : public QObject {
public:
    explicit ModalesALaVista(QApplication& app) : QObject(&app) {
        app.installEventFilter(this);
        const bool wayland = QGuiApplication::platformName().startsWith("wayland");
        // The keyboard given to a window that the one on top blocks.
        connect(&app, &QGuiApplication::focusWindowChanged, this, [this, wayland](QWindow* foco) {
            QWidget* modal = queBloquea(foco);
            if (modal) traerAlFrente(modal);
            if (!wayland) return;
            if (modal)
                teclas_.Atender(modal);
            else
                teclas_.Dejar();
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::WindowStateChange || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow() && w->windowModality() != Qt::NonModal && w->isVisible() && w->isMinimized())
            traerAlFrente(w);
        return false;
    }

private:
    TeclasAlModal teclas_;
};

// On X11, a click on a window blocked by its transient (the game under the diary) makes Qt give
// that window the X focus itself, not through the window manager; Qt then asks the window manager
// to activate the blocking one, and KWin, which had just given it the focus, ignores the request.
// The keys then go to a window that takes none. The X focus goes straight back, as Qt took it.
class FocoX11 : public QAbstractNativeEventFilter {
public:
    explicit FocoX11(xcb_connection_t* c) : conexion_(c) {}

    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        const auto* ev = static_cast<const xcb_generic_event_t*>(mensaje);
        if ((ev->response_type & ~0x80) != XCB_FOCUS_IN) return false;
        const auto* f = reinterpret_cast<const xcb_focus_in_event_t*>(ev);
        // Only the focus given to the window itself, not the pointer's nor a keyboard grab's.
        if (f->detail > XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL || f->mode == XCB_NOTIFY_MODE_GRAB) return false;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->handle() && w->winId() == f->event) {
                if (QWidget* modal = queBloquea(w)) devolver(modal);
                break;
            }
        return false;
    }

private:
    void devolver(QWidget* modal) {
        QTimer::singleShot(0, modal, [this, m = QPointer<QWidget>(modal)] {
            if (!m || !m->isVisible() || QApplication::activeModalWidget() != m) return;
            xcb_set_input_focus(conexion_, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(m->winId()),
                                XCB_CURRENT_TIME);
            xcb_flush(conexion_);
        });
    }

    xcb_connection_t* conexion_;
};

}  // namespace

void MantenerModalesALaVista(QApplication& app) {
    new ModalesALaVista(app);
    if (auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>()) {
        static FocoX11 foco(x11->connection());
        app.installNativeEventFilter(&foco);
    }
}

}  // namespace garrofo::qt
