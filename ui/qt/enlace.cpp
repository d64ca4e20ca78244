#include "ui/qt/enlace.h"

#include <QApplication>

#include "ui/qt/caja_de_teclas.h"
#include "ui/qt/dibujos.h"
#include "ui/qt/teclas.h"
#include "ui/qt/ventana_caja.h"
#include "ui/qt/ventana_diario.h"
#include "ui/qt/ventana_fin.h"
#include "ui/qt/ventana_juego.h"
#include "ui/qt/ventana_primero.h"

namespace garrofo::qt {

namespace {
// The title menu's picture first, for the first window; then every other, so that neither
// "Jugar" nor a change of scene waits for a drawing.
std::vector<const Dibujo*> PorOrdenDeUso() {
    std::vector<const Dibujo*> v{&DibujoDe(Figura::Titulo)};
    for (const Dibujo& d : TodosLosDibujos()) v.push_back(&d);
    return v;
}
}  // namespace

Enlace::Enlace(std::function<void()> salir) : tk_(*this, std::move(salir)), programa_(tk_) {
    dibujosDeAntemano_ = DibujarDeAntemano(PorOrdenDeUso());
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
}

Enlace::~Enlace() = default;

void Enlace::Empezar(const Opciones& opciones) {
    programa_.partidaDeUsuario = opciones.partidaDeUsuario;
    tk_.Mostrar(Ventana::Primero);
}

void Enlace::Atender(const Manejador& m) {
    if (programa_.terminado) return;
    m(programa_);
    // After the end nothing is drawn: the windows are closed and the process is leaving.
    if (programa_.terminado) return;
    Refrescar();
}

void Enlace::Refrescar() {
    if (programa_.JuegoCreado()) juego_->Refrescar(programa_.juego());
    diario_->Refrescar(programa_.diario);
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
