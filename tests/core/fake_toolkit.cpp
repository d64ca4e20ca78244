#include "fake_toolkit.h"

#include "side/caja.h"
#include "side/diario.h"
#include "side/fin.h"

namespace garrofo::test {

void FakeToolkit::MostrarModal(Ventana v) {
    visibles.insert(v);
    modales.push_back(v);
    if (enModal) enModal(v);
    if (!Visible(v) || !programa) return;
    switch (v) {
        case Ventana::LibroAbierto: CerrarDiario(*programa); break;
        case Ventana::CajaFuerte: CerrarCaja(*programa); break;
        case Ventana::YasTa: CerrarFin(*programa); break;
        default: visibles.erase(v); break;
    }
}

}  // namespace garrofo::test
