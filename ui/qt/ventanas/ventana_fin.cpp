/*
 * Sets the end window's picture once, sends its button and its closing to the program through
 * `atender` as two separate handlers, and rewrites the hint line at each refresh.
 */
#include "ui/qt/ventanas/ventana_fin.h"

#include <QLabel>
#include <QPushButton>

#include "side/fin.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "programa/ventanas_laterales.h"

namespace garrofo::qt {

VentanaFin::VentanaFin(Atender atender) : VentanaBase(DisposicionFin()), c_(this, DisposicionFin()) {
    HacerLateral();
    c_.De<ControlImagen>("Image1")->Mostrar(DibujoDe(Holder::Prota1));
    // The lambda keeps its own copy of `atender`, since the constructor's parameter is gone by the
    // first click.
    QObject::connect(c_.De<QPushButton>("Command1"), &QPushButton::clicked, [atender] { atender(PulsarFin); });
    alCerrar = [atender] { atender(CerrarFin); };
}

void VentanaFin::Refrescar(int pistasPedidas) {
    PonerTexto(c_.De<QLabel>("Label4"), LineaDePistas(pistasPedidas));
}

}  // namespace garrofo::qt
