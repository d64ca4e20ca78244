/*
 * Asks the X11 window manager to make a window full screen by sending a client message to the root
 * window. It does nothing off the xcb platform, for a hidden or minimised window, or when the
 * connection or atoms are not to be had.
 */
#include "ui/qt/ventanas/pantalla_completa_x11.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace garrofo::qt {

namespace {

xcb_atom_t atomo(xcb_connection_t* c, const char* nombre) {
    // The 0 has the server create the atom if it does not exist yet; the length leaves out the
    // final null.
    const xcb_intern_atom_cookie_t pedido = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre);
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, pedido, nullptr);
    // A failed request gives a null reply, which becomes XCB_ATOM_NONE; free accepts the null too.
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

}  // namespace

void PedirPantallaCompletaAlGestor(QWidget& w) {
    // Only on the xcb platform: the offscreen one may offer the same interface with no connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !w.isVisible() || w.isMinimized()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    // Each atom costs a round trip to the server, so both are asked for once and kept.
    static const xcb_atom_t estado = atomo(c, "_NET_WM_STATE");
    static const xcb_atom_t completa = atomo(c, "_NET_WM_STATE_FULLSCREEN");
    if (estado == XCB_ATOM_NONE || completa == XCB_ATOM_NONE) return;
    // The window manager's protocol (EWMH): to the root window, "add", from an application.
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = static_cast<xcb_window_t>(w.winId());
    m.type = estado;
    m.data.data32[0] = 1;
    m.data.data32[1] = completa;
    // Index 2, left at zero by the initialiser, means there is no second property to change.
    m.data.data32[3] = 1;
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    // xcb queues requests, so without this the message could wait unsent.
    xcb_flush(c);
}

}  // namespace garrofo::qt
