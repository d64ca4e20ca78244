#pragma once
// The program's windows on the screen with Qt: after every event the windows and the message box
// that the program's model holds are shown, in its order, and the others hidden. Nothing here
// waits: a side window or a box is shown and the event returns; closing or answering it is an
// event of its own. Also the clock and the end of the program.
#include <functional>
#include <set>

#include <QPointer>

#include "programa/toolkit.h"

class QMessageBox;

namespace garrofo::qt {

class Enlace;
class VentanaBase;

class ToolkitQt : public Toolkit {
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

    // The windows and the first box of the model on the screen, the windows' contents already
    // refreshed.
    void Dibujar();

private:
    void mostrar(Ventana v, bool modal);
    void ocultar(Ventana v, bool modal);
    void mostrarCaja();

    Enlace& enlace_;
    std::function<void()> salir_;
    std::set<Ventana> mostradas_;  // as last drawn
    std::set<Ventana> modales_;
    QPointer<QMessageBox> caja_;   // the box on show, until answered
};

// Leaves the process at once with status 0: no window, handler or destructor runs after it.
void SalirDelPrograma();

}  // namespace garrofo::qt
