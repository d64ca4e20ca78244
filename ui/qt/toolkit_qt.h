#pragma once
// What the game asks of a toolkit, done with Qt: showing and hiding the windows, modal windows
// with their own event loop, message boxes, the clock, and the end of the program.
#include <functional>

#include "programa/toolkit.h"

namespace garrofo::qt {

class Enlace;

class ToolkitQt : public Toolkit {
public:
    ToolkitQt(Enlace& enlace, std::function<void()> salir) : enlace_(enlace), salir_(std::move(salir)) {}

    void Mostrar(Ventana v) override;
    void Ocultar(Ventana v) override;
    void MostrarModal(Ventana v) override;
    void Mensaje(const std::string& texto, const std::string& titulo, Icono icono) override;
    void Terminar() override;
    long SegundosDesdeMedianoche() override;

private:
    Enlace& enlace_;
    std::function<void()> salir_;
};

// Leaves the process at once with status 0: no window, handler or destructor runs after it.
void SalirDelPrograma();

}  // namespace garrofo::qt
