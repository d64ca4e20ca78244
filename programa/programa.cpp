#include "programa/programa.h"

namespace garrofo {

Juego& Programa::juego() {
    if (!juego_) {
        juego_.emplace();
        CargarJuego(*juego_);
    }
    return *juego_;
}

void Programa::MostrarModal(Ventana v) {
    if (v == Ventana::LibroAbierto && !diario.cargado) CargarDiario(diario);
    if (v == Ventana::CajaFuerte && !caja.cargado) CargarCaja(caja);
    tk.MostrarModal(v);
}

void Programa::Terminar() {
    if (terminado) return;
    terminado = true;
    tk.Terminar();
}

}  // namespace garrofo
