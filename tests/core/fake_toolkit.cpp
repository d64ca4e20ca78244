/*
 * Acts out modal windows and message boxes inside the call that shows them, unless `despues`
 * leaves them open for a later event of the test.
 */
#include "fake_toolkit.h"

#include "programa/ventanas_laterales.h"

namespace garrofo::test {

void FakeToolkit::MostrarModal(Ventana v) {
    visibles.insert(v);
    modales.push_back(v);
    if (despues) return;
    if (enModal) enModal(v);
    // enModal may have closed the window already, and its close handler must not run again.
    if (!Visible(v) || !sesion) return;
    switch (v) {
        case Ventana::LibroAbierto: sesion->Atender(CerrarDiario); break;
        case Ventana::CajaFuerte: sesion->Atender(CerrarCaja); break;
        case Ventana::YasTa: sesion->Atender(CerrarFin); break;
        case Ventana::Partidas: sesion->Atender(CerrarPartidas); break;
        default: visibles.erase(v); break;
    }
}

void FakeToolkit::Mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
    mensajes.push_back({texto, titulo, icono});
    if (sesion && !despues) ContestarCaja(sesion->programa());
}

}  // namespace garrofo::test
