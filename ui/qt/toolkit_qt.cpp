#include "ui/qt/toolkit_qt.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QTime>

#include "ui/qt/enlace.h"
#include "ui/qt/ventanas/caja_de_mensaje.h"
#include "ui/qt/ventanas/velo.h"
#include "ui/qt/ventanas/ventana_de.h"
#include "ui/qt/ventanas/ventana_juego.h"
#include "ui/qt/zoom.h"

namespace garrofo::qt {

void ToolkitQt::Dibujar() {
    const Ventanas& modelo = enlace_.programa().ventanas;
    // What went first: the keys go back to what stays.
    for (Ventana v : kTodasLasVentanas) {
        if (!mostradas_.count(v) || modelo.Visible(v)) continue;
        mostradas_.erase(v);
        ocultar(v, modales_.erase(v) != 0);
    }
    for (Ventana v : modelo.aLaVista) {
        if (mostradas_.count(v)) continue;
        mostradas_.insert(v);
        if (modelo.Modal(v)) modales_.insert(v);
        mostrar(v, modelo.Modal(v));
    }
    if (!caja_ && !modelo.cajas.empty()) mostrarCaja();
}

void ToolkitQt::mostrar(Ventana v, bool modal) {
    VentanaBase& w = enlace_.ventana(v);
    if (modal && VaDentro(enlace_.juego())) {
        MostrarDentro(w, enlace_.juego());
        return;
    }
    if (v == Ventana::Juego) enlace_.zoom().AntesDeMostrarElJuego();
    // A side window is transient for the game, which it blocks; the others keep their place.
    w.MostrarCentrada(modal ? &enlace_.juego() : nullptr, !modal);
    w.raise();
    w.activateWindow();
}

void ToolkitQt::ocultar(Ventana v, bool modal) {
    VentanaBase& w = enlace_.ventana(v);
    w.hide();
    if (!modal) return;
    VentanaJuego& juego = enlace_.juego();
    SacarFuera(w, juego);
    // The game window, or the menu under "Partidas", takes the keys again, as a window manager
    // would hand it the focus back.
    if (juego.isVisible()) juego.activateWindow();
    else if (QWidget& menu = enlace_.ventana(Ventana::Primero); menu.isVisible()) menu.activateWindow();
}

void ToolkitQt::mostrarCaja() {
    const Caja& c = enlace_.programa().ventanas.cajas.front();
    // A box that comes while a side window is up (the voice's Aviso may) belongs to that window;
    // one drawn inside the game belongs to the game, and goes inside it over that one.
    QWidget* dueno = DuenoDeCaja(VentanaQueBloquea());
    for (Ventana v : {Ventana::Juego, Ventana::Primero})
        if (!dueno && enlace_.ventana(v).isVisible()) dueno = &enlace_.ventana(v);
    caja_ = new CajaDeMensaje(c.icono == Icono::Aviso ? QMessageBox::Warning : QMessageBox::NoIcon,
                              QString::fromStdString(c.titulo), QString::fromStdString(c.texto), QMessageBox::Ok, dueno);
    MostrarCaja(caja_, &enlace_.juego(), [this](int) {
        caja_ = nullptr;
        enlace_.Atender(ContestarCaja);
    });
}

void ToolkitQt::Terminar() {
    enlace_.juego().PararTemporizadores();
    // A box or side window drawn inside the game hides first: the game window under it would
    // refuse to close while it is there.
    SacarTodoFuera(enlace_.juego());
    delete caja_;
    for (Ventana v : {Ventana::Partidas, Ventana::YasTa, Ventana::CajaFuerte, Ventana::LibroAbierto, Ventana::Juego, Ventana::Primero})
        enlace_.ventana(v).close();
    salir_();
}

long ToolkitQt::SegundosDesdeMedianoche() {
    return reloj ? reloj() : QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

void SalirDelPrograma() {
    // Only the game's own streams: flushing every stream would wait for the lock of the speech
    // library's socket stream, held for ever by its reader thread. The kernel closes that socket.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

}  // namespace garrofo::qt
