#include "ui/qt/dibujo/dibujos_de_antemano.h"

#include "ui/qt/dibujo/dibujos.h"
#include "vista/dibujos_de_antemano.h"
#include "vista/escala.h"

namespace garrofo::qt {

DibujosDeAntemano::DibujosDeAntemano() : hilo_([this] { trabajar(); }) {}

DibujosDeAntemano::~DibujosDeAntemano() {
    {
        std::lock_guard lock(cerrojo_);
        acabar_ = true;
        cola_.clear();
    }
    hay_.notify_all();
    hilo_.join();
}

void DibujosDeAntemano::PrepararEscena(int16_t escena) {
    DibujosPorAdelantado a = DibujosDeLaEscena(escena, [](const Dibujo& d) {
        const QSize t = TamanoConZoom(d) * EscalaDePantalla();
        return 4LL * t.width() * t.height();
    });
    Podar(a.escenas);
    pedir(std::move(a.dibujos));
}

void DibujosDeAntemano::PrepararTitulo() { pedir(DibujosDelTitulo().dibujos); }

void DibujosDeAntemano::PrepararInicio() {
    DibujosPorAdelantado a = DibujosDelInicio();
    Podar(a.escenas);
    pedir(std::move(a.dibujos));
}

void DibujosDeAntemano::pedir(std::vector<const Dibujo*> dibujos) {
    {
        std::lock_guard lock(cerrojo_);
        cola_.clear();
        // The sizes of the zoom in force when asked; a drawing for an older zoom is never kept.
        for (const Dibujo* d : dibujos) cola_.push_back({d, TamanoConZoom(*d), EscalaDePantalla(), Zoom()});
    }
    hay_.notify_one();
}

void DibujosDeAntemano::Esperar() {
    std::unique_lock lock(cerrojo_);
    hecho_.wait(lock, [this] { return cola_.empty() && !dibujando_; });
}

void DibujosDeAntemano::trabajar() {
    std::unique_lock lock(cerrojo_);
    for (;;) {
        hay_.wait(lock, [this] { return acabar_ || !cola_.empty(); });
        if (acabar_) return;
        const Pedido p = cola_.front();
        cola_.pop_front();
        dibujando_ = true;
        lock.unlock();
        // Asked before a change of zoom: no longer wanted.
        if (p.zoom == Zoom()) DibujarPara(*p.dibujo, p.tamano, p.escala, p.zoom);
        lock.lock();
        dibujando_ = false;
        if (cola_.empty()) hecho_.notify_all();
    }
}

}  // namespace garrofo::qt
