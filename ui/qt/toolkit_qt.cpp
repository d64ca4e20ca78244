#include "ui/qt/toolkit_qt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTime>

#include "ui/qt/enlace.h"
#include "ui/qt/mando/mandos_sdl.h"
#include "ui/qt/teclas/caja_de_teclas.h"
#include "vista/partidas.h"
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
    // The program's boxes, in the order they came; and gone once the program closed them (a
    // pad's button closes the keys list).
    for (Cuadro c : modelo.cuadros) abrir(c);
    if (teclas_ && !modelo.Abierto(Cuadro::Teclas)) teclas_->reject();
    if (pregunta_ && !modelo.Abierto(Cuadro::Pregunta)) pregunta_->reject();
    if (!caja_ && !modelo.cajas.empty()) mostrarCaja();
}

QWidget* ToolkitQt::widgetDe(const Bloqueo& b) const {
    switch (b.que) {
        case Bloqueo::Que::Ventana: return &enlace_.ventana(b.ventana);
        case Bloqueo::Que::Caja: return caja_;
        case Bloqueo::Que::Cuadro: return b.cuadro == Cuadro::Teclas ? static_cast<QWidget*>(teclas_) : pregunta_;
    }
    return nullptr;
}

// What `b` came over: the one under it in the model's pile, else the window in front.
QWidget* ToolkitQt::bajo(const Bloqueo& b) const {
    const Ventanas& modelo = enlace_.programa().ventanas;
    const std::vector<Bloqueo> pila = modelo.Pila();
    const auto es = std::find(pila.begin(), pila.end(), b);
    if (es != pila.begin() && es != pila.end()) return widgetDe(*std::prev(es));
    const auto v = modelo.aLaVista.empty() ? std::nullopt : std::optional(modelo.aLaVista.back());
    return v ? &enlace_.ventana(*v) : nullptr;
}

QWidget* ToolkitQt::QueBloquea() const {
    // Once the program has ended nothing is on show, whatever the model held last.
    if (enlace_.programa().terminado) return nullptr;
    const auto b = enlace_.programa().ventanas.Encima();
    return b ? widgetDe(*b) : nullptr;
}

QWidget* ToolkitQt::EnFrente() const {
    if (enlace_.programa().terminado) return nullptr;
    if (QWidget* w = QueBloquea()) return w;
    const auto v = enlace_.programa().ventanas.EnFrente();
    return v ? &enlace_.ventana(*v) : nullptr;
}

void ToolkitQt::abrir(Cuadro c) {
    if (widgetDe({Bloqueo::Que::Cuadro, {}, c})) return;  // on show already
    // A box belongs to the window of what it came over: one drawn inside the game to the game.
    QWidget* dueno = DuenoDeCaja(bajo({Bloqueo::Que::Cuadro, {}, c}));
    if (c == Cuadro::Teclas) {
        teclas_ = MostrarTeclas(dueno, enlace_.juego(), [this](const std::string& s) { enlace_.sesion().LeerParte(s); },
                                enlace_.mandos().marca(), [this] {
                                    teclas_ = nullptr;
                                    if (enlace_.programa().ventanas.Abierto(Cuadro::Teclas)) enlace_.Atender(CerrarTeclas);
                                });
        return;
    }
    const QString titulo = QString::fromUtf8(kTituloDeBorrar.data(), static_cast<qsizetype>(kTituloDeBorrar.size()));
    pregunta_ = new QMessageBox(QMessageBox::Question, titulo, QString::fromStdString(enlace_.programa().ventanas.pregunta),
                                QMessageBox::Yes | QMessageBox::No, dueno);
    // "No" is the default: a slip of Enter deletes nothing.
    pregunta_->setDefaultButton(QMessageBox::No);
    MostrarCaja(pregunta_, nullptr, [this](int r) {
        pregunta_ = nullptr;
        if (!enlace_.programa().ventanas.Abierto(Cuadro::Pregunta)) return;
        const bool si = r == QMessageBox::Yes;
        enlace_.Atender([si](Programa& p) { ContestarPregunta(p, si); });
    });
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
    QWidget* dueno = DuenoDeCaja(bajo({Bloqueo::Que::Caja}));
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
