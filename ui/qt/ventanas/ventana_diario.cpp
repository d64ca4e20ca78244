/*
 * Shows the open diary and sends its buttons and close box to the program through `atender`. A
 * click changes no text here: the handler works on the program, and Refrescar later copies the new
 * page into the widgets.
 */
#include "ui/qt/ventanas/ventana_diario.h"

#include <string>

#include <QPushButton>

#include "side/diario.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "programa/ventanas_laterales.h"

namespace garrofo::qt {

VentanaDiario::VentanaDiario(Atender atender) : VentanaBase(DisposicionDiario()), c_(this, DisposicionDiario()) {
    HacerLateral();
    c_.De<ControlImagen>("Image1")->Mostrar(&DibujoDe(Figura::PaginaDiario));
    auto conectar = [&](const char* boton, Manejador m) {
        QObject::connect(c_.De<QPushButton>(boton), &QPushButton::clicked, [atender, m] { atender(m); });
    };
    conectar("Command1", PulsarYaLoHeLeido);
    conectar("Command2", [](Programa& p) { PulsarSiguientePagina(p.diario); });
    conectar("Command3", [](Programa& p) { PulsarAnteriorPagina(p.diario); });
    alCerrar = [atender] { atender(CerrarDiario); };
}

void VentanaDiario::showEvent(QShowEvent* e) {
    VentanaBase::showEvent(e);
    // At every showing, since the control that had the keyboard last time may be hidden now.
    DarPrimerFoco();
}

// Called after every event of the game, each step of a walk included: the page is read again
// only when it changed.
void VentanaDiario::Refrescar(const LibroAbierto& d) {
    // Empty before the first call, `mostrado_` equals no book, so that call always fills the
    // widgets.
    if (mostrado_ == d) return;
    mostrado_ = d;
    PonerTexto(c_.De<QLabel>("Label1"), d.Label1.caption);
    // The control names count from zero, `Label2(0)` first, and the layout needs one for each
    // entry.
    for (size_t i = 0; i < d.Label2.size(); ++i)
        PonerTexto(c_.De<QLabel>("Label2(" + std::to_string(i) + ")"), d.Label2[i].caption);
    PonerVisible(c_.De<QWidget>("Command1"), d.Command1.visible);
    PonerVisible(c_.De<QWidget>("Command2"), d.Command2.visible);
    PonerVisible(c_.De<QWidget>("Command3"), d.Command3.visible);
}

}  // namespace garrofo::qt
