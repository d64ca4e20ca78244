#pragma once
// The program's windows on the screen with Qt: after every event the windows and the message box
// that the program's model holds are shown, in its order, and the others hidden. Nothing here
// waits: a side window or a box is shown and the event returns; closing or answering it is an
// event of its own. Also the clock and the end of the program.
#include <functional>
#include <set>

#include <QPointer>

#include "programa/toolkit.h"
#include "programa/ventanas.h"
#include "ui/qt/ventanas/ventana_de.h"

class QDialog;
class QMessageBox;
class QWidget;

namespace garrofo::qt {

class Enlace;
class VentanaBase;

class ToolkitQt : public Toolkit, public DondeEstaElJugador {
public:
    ToolkitQt(Enlace& enlace, std::function<void()> salir) : enlace_(enlace), salir_(std::move(salir)) {}

    // What the program shows is drawn from its model once the event is over (Dibujar).
    void Mostrar(Ventana) override {}
    void Ocultar(Ventana) override {}
    void MostrarModal(Ventana) override {}
    void Mensaje(const std::string&, const std::string&, Icono) override {}
    void Terminar() override;
    long SegundosDesdeMedianoche() override;
    // The clock a refusal's reply is drawn from, when not the machine's: the random player's,
    // so that a seed takes the same path whenever it runs.
    std::function<long()> reloj;

    // The windows, the program's boxes and the first message box of the model on the screen,
    // the windows' contents already refreshed.
    void Dibujar();

    // What the model says blocks the rest, as drawn; none while nothing blocks, or before it is
    // drawn.
    QWidget* QueBloquea() const override;
    // Where the keys go: what blocks, else the window in front.
    QWidget* EnFrente() const override;

private:
    QWidget* widgetDe(const Bloqueo& b) const;
    QWidget* bajo(const Bloqueo& b) const;
    void mostrar(Ventana v, bool modal);
    void ocultar(Ventana v, bool modal);
    void mostrarCaja();
    void abrir(Cuadro c);

    Enlace& enlace_;
    std::function<void()> salir_;
    std::set<Ventana> mostradas_;  // as last drawn
    std::set<Ventana> modales_;
    QPointer<QMessageBox> caja_;   // the box on show, until answered
    QPointer<QDialog> teclas_;     // the program's boxes on show
    QPointer<QMessageBox> pregunta_;
};

// Leaves the process at once with status 0: no window, handler or destructor runs after it.
void SalirDelPrograma();

}  // namespace garrofo::qt
