#pragma once
// The presses of the diary, the safe and the end window that reach the rest of the program.
#include "side/caja.h"

namespace garrofo {

struct Programa;

void PulsarYaLoHeLeido(Programa& p);  // hides the diary; its page is kept
void CerrarDiario(Programa& p);       // close box: the next opening starts at page 1

void PulsarSimbolo(Programa& p, Simbolo s);
void NiPutaIdea(Programa& p);  // hides the pad; the progress is kept
void CerrarCaja(Programa& p);  // close box: the next opening starts afresh
void AbrirCaja(Programa& p);

// Both ways out of the end window end the program.
void PulsarFin(Programa& p);
void CerrarFin(Programa& p);

}  // namespace garrofo
