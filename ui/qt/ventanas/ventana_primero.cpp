#include "ui/qt/ventanas/ventana_primero.h"

#include <QPushButton>

#include "programa/primero.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "save/partida.h"

namespace garrofo::qt {

namespace {
void alPulsar(const Controles& c, const char* boton, Atender atender, void (*manejador)(Programa&)) {
    QObject::connect(c.De<QPushButton>(boton), &QPushButton::clicked, [atender, manejador] { atender(manejador); });
}
}  // namespace

VentanaPrimero::VentanaPrimero(Atender atender) : VentanaBase(DisposicionPrimero()), c_(this, DisposicionPrimero()) {
    c_.De<ControlImagen>("Image1")->Mostrar(&DibujoDe(Figura::Titulo));

    alPulsar(c_, "jugar", atender, PulsarJugar);
    alPulsar(c_, "Command2", atender, PulsarHistoria);
    alPulsar(c_, "Command3", atender, PulsarSalir);
    alPulsar(c_, "Guardar", atender, PulsarGuardar);
    alPulsar(c_, "Cargar", atender, PulsarCargar);
    alCerrar = [atender] { atender(CerrarPrimero); };

}

void VentanaPrimero::showEvent(QShowEvent* e) {
    VentanaBase::showEvent(e);
    c_.De<QWidget>("jugar")->setFocus();
}

}  // namespace garrofo::qt
