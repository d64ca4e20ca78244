#include "ui/qt/dibujo/dibujos_de_antemano.h"

#include "ui/qt/dibujo/dibujos.h"
#include "vista/dibujos_de_antemano.h"
#include "vista/escala.h"

namespace garrofo::qt {

void DibujosDeAntemano::PrepararEscena(int16_t escena) {
    DibujosPorAdelantado a = DibujosDeLaEscena(escena, [](const Dibujo& d) {
        const QSize t = TamanoConZoom(d) * EscalaDePantalla();
        return 4LL * t.width() * t.height();
    });
    Podar(a.escenas);
    pedir(a.dibujos);
}

void DibujosDeAntemano::PrepararTitulo() { pedir(DibujosDelTitulo().dibujos); }

void DibujosDeAntemano::PrepararInicio() {
    DibujosPorAdelantado a = DibujosDelInicio();
    Podar(a.escenas);
    pedir(a.dibujos);
}

void DibujosDeAntemano::pedir(const std::vector<const Dibujo*>& dibujos) {
    std::vector<Trabajador::Trabajo> trabajos;
    for (const Dibujo* d : dibujos)
        // The sizes of the zoom in force when asked; one asked before a change of zoom is no
        // longer wanted, and a drawing for an older zoom is never kept.
        trabajos.push_back([d, tamano = TamanoConZoom(*d), escala = EscalaDePantalla(), zoom = Zoom()] {
            if (zoom == Zoom()) DibujarPara(*d, tamano, escala, zoom);
        });
    hilo_.EnLugarDe(std::move(trabajos));
}

}  // namespace garrofo::qt
