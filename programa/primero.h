#pragma once
// The title menu `Primero`: play, story, quit; saving and loading live in save/.
#include <string_view>

namespace garrofo {

struct Programa;

extern const std::string_view kHistoria;

void PulsarJugar(Programa& p);
void PulsarHistoria(Programa& p);
void PulsarSalir(Programa& p);
void CerrarPrimero(Programa& p);

}  // namespace garrofo
