#include "ui/qt/ventanas/modales_a_la_vista.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include "ui/qt/ventanas/ventana_de.h"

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

// The window that blocks every other one, if `ventana` is one of those: one of the desktop's,
// not one drawn inside the game.
QWidget* queBloquea(const QWindow* ventana) {
    QWidget* modal = VentanaQueBloquea();
    if (!ventana || !modal || !modal->isWindow()) return nullptr;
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

class ModalesALaVista : public QObject {
public:
    explicit ModalesALaVista(QApplication& app) : QObject(&app) {
        app.installEventFilter(this);
        // The keyboard given to a window that the one on top blocks.
        connect(&app, &QGuiApplication::focusWindowChanged, this, [](QWindow* foco) {
            if (QWidget* modal = queBloquea(foco)) traerAlFrente(modal);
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
            if (!m || !m->isVisible() || VentanaQueBloquea() != m) return;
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
