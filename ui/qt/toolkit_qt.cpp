#include "ui/qt/toolkit_qt.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QEventLoop>
#include <QTime>

#include "ui/qt/enlace.h"
#include "ui/qt/ventanas/caja_de_mensaje.h"
#include "ui/qt/ventanas/velo.h"
#include "ui/qt/ventanas/ventana_de.h"
#include "ui/qt/zoom.h"
#include "ui/qt/ventanas/ventana_juego.h"

namespace garrofo::qt {

void ToolkitQt::Mostrar(Ventana v) {
    // The window appears with the state the game has now, never with an older one.
    enlace_.Refrescar();
    if (v == Ventana::Juego) enlace_.zoom().AntesDeMostrarElJuego();
    VentanaBase& w = enlace_.ventana(v);
    w.MostrarCentrada(nullptr, true);
    w.raise();
    w.activateWindow();
}

void ToolkitQt::Ocultar(Ventana v) { enlace_.ventana(v).hide(); }

void ToolkitQt::MostrarModal(Ventana v) {
    enlace_.Refrescar();
    VentanaBase& w = enlace_.ventana(v);
    VentanaJuego& juego = enlace_.juego();
    const bool dentro = VaDentro(juego);
    if (dentro) {
        MostrarDentro(w, juego);
    } else {
        w.MostrarCentrada(&juego, false);
        w.raise();
        w.activateWindow();
    }
    // The game's call waits here while the window is on show; its timers go on ticking.
    if (w.isVisible()) {
        QEventLoop bucle;
        QObject::connect(&w, &VentanaBase::ocultada, &bucle, &QEventLoop::quit);
        bucle.exec();
    }
    if (dentro) SacarFuera(w, juego);
    // The game window, or the menu under "Partidas", takes the keys again, as a window manager
    // would hand it the focus back.
    if (juego.isVisible()) juego.activateWindow();
    else if (QWidget& menu = enlace_.ventana(Ventana::Primero); menu.isVisible()) menu.activateWindow();
}

void ToolkitQt::Mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
    // The handler waits here; what it changed so far is on the windows while the box is up.
    enlace_.Refrescar();
    // A box that comes while a side window is up (the voice's Aviso may) belongs to that window;
    // one drawn inside the game belongs to the game, and goes inside it over that one.
    QWidget* dueno = DuenoDeCaja(VentanaQueBloquea());
    for (Ventana v : {Ventana::Juego, Ventana::Primero})
        if (!dueno && enlace_.ventana(v).isVisible()) dueno = &enlace_.ventana(v);
    CajaDeMensaje caja(icono == Icono::Aviso ? QMessageBox::Warning : QMessageBox::NoIcon,
                     QString::fromStdString(titulo), QString::fromStdString(texto), QMessageBox::Ok, dueno);
    EjecutarCaja(caja, enlace_.juego());
    ContestarCaja(enlace_.programa());
}

void ToolkitQt::Terminar() {
    enlace_.juego().PararTemporizadores();
    // A box or side window drawn inside the game hides first: the game window under it would
    // refuse to close while it waits for one.
    OcultarLoDeDentro();
    for (Ventana v : {Ventana::Partidas, Ventana::YasTa, Ventana::CajaFuerte, Ventana::LibroAbierto, Ventana::Juego, Ventana::Primero})
        enlace_.ventana(v).close();
    salir_();
}

long ToolkitQt::SegundosDesdeMedianoche() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

void SalirDelPrograma() {
    // Only the game's own streams: flushing every stream would wait for the lock of the speech
    // library's socket stream, held for ever by its reader thread. The kernel closes that socket.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

}  // namespace garrofo::qt
