/*
 * Carries the presses of the side windows to the program. Hiding a window leaves its model alone,
 * the close boxes also clear `cargado`, and when MarcarSimbolo returns true the safe's window is
 * hidden before SacarLaLlave acts on the game.
 */
#include "programa/ventanas_laterales.h"

#include "programa/programa.h"

namespace garrofo {

void PulsarYaLoHeLeido(Programa& p) { p.Ocultar(Ventana::LibroAbierto); }

void CerrarDiario(Programa& p) {
    p.diario.cargado = false;
    p.Ocultar(Ventana::LibroAbierto);
}

void PulsarSimbolo(Programa& p, Simbolo s) {
    if (MarcarSimbolo(p.caja, s)) AbrirCaja(p);
}

void NiPutaIdea(Programa& p) { p.Ocultar(Ventana::CajaFuerte); }

void CerrarCaja(Programa& p) {
    p.caja.cargado = false;
    p.Ocultar(Ventana::CajaFuerte);
}

void AbrirCaja(Programa& p) {
    p.Ocultar(Ventana::CajaFuerte);
    SacarLaLlave(p.juego());
}

void PulsarFin(Programa& p) { p.Terminar(); }
void CerrarFin(Programa& p) { p.Terminar(); }

}  // namespace garrofo
