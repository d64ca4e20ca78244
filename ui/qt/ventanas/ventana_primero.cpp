/*
 * Joins the title menu's buttons to the program's handlers and keeps two of them in step with what
 * the program has to offer. The constructor makes the connections and the tab order, with
 * "Continuar" and "Partidas" hidden; `Refrescar` then shows or hides each by its own test.
 */
#include "ui/qt/ventanas/ventana_primero.h"

#include <QPushButton>

#include "programa/primero.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "programa/autoguardar.h"
#include "programa/partidas.h"
#include "programa/guardar_cargar.h"

namespace garrofo::qt {

namespace {
// `manejador` is a plain function pointer, so only functions taking just the program fit here.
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
    alPulsar(c_, "Continuar", atender, PulsarContinuar);
    alPulsar(c_, "Partidas", atender, PulsarPartidas);
    for (const char* boton : {"Continuar", "Partidas"}) c_.De<QWidget>(boton)->hide();
    // In reading order: each at the end of its row.
    const char* orden[] = {"Command3", "Continuar", "Guardar", "Cargar", "Partidas"};
    // Each call links one neighbouring pair, so the five names give four links, from "Command3" to
    // "Continuar" up to "Cargar" to "Partidas".
    for (size_t i = 1; i < std::size(orden); ++i) QWidget::setTabOrder(c_.De<QWidget>(orden[i - 1]), c_.De<QWidget>(orden[i]));
    alCerrar = [atender] { atender(CerrarPrimero); };

}

void VentanaPrimero::Refrescar(Programa& p) {
    PonerVisible(c_.De<QWidget>("Continuar"), HayContinuar(p));
    PonerVisible(c_.De<QWidget>("Partidas"), HayPartidas(p));
}

void VentanaPrimero::showEvent(QShowEvent* e) {
    VentanaBase::showEvent(e);
    // Runs at every showing, so the focus starts afresh each time the menu returns.
    DarPrimerFoco();
}

}  // namespace garrofo::qt
