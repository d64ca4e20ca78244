/*
 * Holds the running program together: it creates the game on demand, records window changes in
 * `ventanas` before passing them to the toolkit, and carries story steps across modal windows.
 * Those steps start in `esperando_`, move to `listos_` when `Ocultar` closes their window, and run
 * in `Seguir`.
 */
#include "programa/programa.h"

#include "programa/escritor.h"
#include "story/interprete.h"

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

void Programa::Mostrar(Ventana v) {
    ventanas.Mostrar(v, false);
    tk.Mostrar(v);
}

void Programa::Ocultar(Ventana v) {
    ventanas.Ocultar(v);
    for (auto d = esperando_.begin(); d != esperando_.end();) {
        if (d->ventana != v) {
            ++d;
            continue;
        }
        // Moved but not run: the steps wait for `Seguir`, in the order they were queued.
        listos_.push_back(*d);
        d = esperando_.erase(d);
    }
    tk.Ocultar(v);
}

void Programa::MostrarModal(Ventana v, std::span<const Paso> despues) {
    if (v == Ventana::LibroAbierto && !diario.cargado) CargarDiario(diario);
    if (v == Ventana::CajaFuerte && !caja.cargado) CargarCaja(caja);
    ventanas.Mostrar(v, true);
    if (!despues.empty()) esperando_.push_back({v, despues});
    tk.MostrarModal(v);
}

void Programa::Mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
    ventanas.Avisar({texto, titulo, icono});
    tk.Mensaje(texto, titulo, icono);
}

void Programa::Seguir() {
    while (!listos_.empty() && !terminado) {
        // Copied because the entry is erased next. Its steps may open another window, whose own
        // remaining steps then wait in turn.
        const Despues d = listos_.front();
        listos_.erase(listos_.begin());
        const Pendiente pendiente = SeguirPasos(juego(), d.pasos);
        if (pendiente.abrir) MostrarModal(*pendiente.abrir, pendiente.despues);
    }
}

void ContestarCaja(Programa& p) { p.ventanas.Contestar(); }

void AbrirTeclas(Programa& p) { p.ventanas.Abrir(Cuadro::Teclas); }
void CerrarTeclas(Programa& p) { p.ventanas.Cerrar(Cuadro::Teclas); }

void Programa::Terminar() {
    if (terminado) return;
    // Set before waiting, so a second call returns at once.
    terminado = true;
    if (autoguardado.escritor) autoguardado.escritor->Esperar();
    tk.Terminar();
}

}  // namespace garrofo
