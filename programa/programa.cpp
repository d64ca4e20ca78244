#include "programa/programa.h"

#include "programa/escritor.h"

namespace garrofo {

Juego& Programa::juego() {
    if (!juego_) {
        juego_.emplace();
        CargarJuego(*juego_);
        // A game just begun has nothing to autosave yet.
        OtraPartida(*this);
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
    if (autoguardado.escritor) autoguardado.escritor->Esperar();
    tk.Terminar();
}

}  // namespace garrofo
