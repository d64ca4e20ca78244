#include "ui/qt/enlace.h"

#include <QApplication>

#include "ui/qt/aumento.h"
#include "ui/qt/caja_de_teclas.h"
#include "ui/qt/dibujos_de_antemano.h"
#include "ui/qt/teclas.h"
#include "ui/qt/ventana_caja.h"
#include "ui/qt/ventana_diario.h"
#include "ui/qt/ventana_fin.h"
#include "ui/qt/ventana_juego.h"
#include "ui/qt/ventana_primero.h"
#include "ui/qt/zoom.h"

namespace garrofo::qt {

Enlace::Enlace(std::function<void()> salir) : tk_(*this, std::move(salir)), programa_(lector_) {
    dibujosDeAntemano_ = std::make_unique<DibujosDeAntemano>();
    dibujosDeAntemano_->PrepararInicio();
    const qt::Atender atender = [this](const Manejador& m) { Atender(m); };
    primero_ = std::make_unique<VentanaPrimero>(atender);
    juego_ = std::make_unique<VentanaJuego>(atender);
    diario_ = std::make_unique<VentanaDiario>(atender);
    caja_ = std::make_unique<VentanaCaja>(atender);
    fin_ = std::make_unique<VentanaFin>(atender);
    teclas_ = std::make_unique<TeclasDelPrograma>(nullptr);
    teclas_->Registrar(Qt::Key_F1, [] {
        QWidget* dueno = QApplication::activeModalWidget();
        MostrarTeclas(dueno ? dueno : QApplication::activeWindow());
    });
    aumento_ = std::make_unique<Aumento>(*this);
    // Full screen moves the layout in the game window: the monk follows.
    QObject::connect(juego_.get(), &VentanaBase::recolocada, juego_.get(), [this] {
        if (!programa_.terminado) Refrescar();
    });
}

Enlace::~Enlace() {
    // The zoom belongs to this program; a next one (the tests make many) starts at 1x.
    if (Zoom() != 1.0) {
        FijarZoom(1.0);
        qApp->setFont(FuenteDe(Letra{}));
    }
}

void Enlace::Empezar(const Opciones& opciones) {
    programa_.partidaDeUsuario = opciones.partidaDeUsuario;
    aumento_->Empezar(opciones);
    EmpezarVoz(opciones);
    tk_.Mostrar(Ventana::Primero);
}

void Enlace::Atender(const Manejador& m) {
    if (programa_.terminado) return;
    lector_.Atender(programa_, m);
    // After the end nothing is drawn: the windows are closed and the process is leaving.
    if (programa_.terminado) return;
    Refrescar();
}

void Enlace::Refrescar() {
    if (programa_.JuegoCreado()) {
        if (programa_.juego().pantalla != escenaPreparada_) PrepararDibujos();
        juego_->Refrescar(programa_.juego());
    }
    diario_->Refrescar(programa_.diario);
}

void Enlace::PrepararDibujos() {
    if (!programa_.JuegoCreado()) {
        dibujosDeAntemano_->PrepararInicio();
        return;
    }
    escenaPreparada_ = programa_.juego().pantalla;
    dibujosDeAntemano_->PrepararEscena(escenaPreparada_);
}

VentanaBase& Enlace::ventana(Ventana v) {
    switch (v) {
        case Ventana::Primero: return *primero_;
        case Ventana::Juego: return *juego_;
        case Ventana::LibroAbierto: return *diario_;
        case Ventana::CajaFuerte: return *caja_;
        case Ventana::YasTa: return *fin_;
    }
    return *primero_;
}

}  // namespace garrofo::qt
