#include "ui/qt/dibujo/dibujos_de_antemano.h"

#include <algorithm>
#include <set>

#include "scenes/objetivos.h"
#include "ui/qt/dibujo/dibujos.h"
#include "ui/qt/dibujo/escala.h"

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

namespace {

// Pictures of the scenes next door kept ready: at 3x, two of them.
constexpr long long kBytesDeVecinas = 16LL << 20;

// What the game window shows in any scene.
std::vector<const Dibujo*> figurasDelJuego() {
    std::vector<const Dibujo*> v;
    for (Holder h : {Holder::Prota1, Holder::Prota2, Holder::Prota3, Holder::Prota4}) v.push_back(DibujoDe(h));
    for (Figura f : {Figura::VerboIrA, Figura::VerboMirar, Figura::VerboHablar, Figura::VerboCoger, Figura::VerboUsar,
                     Figura::Menu, Figura::Pista, Figura::Siguiente, Figura::Virgen, Figura::Fantasma})
        v.push_back(&DibujoDe(f));
    return v;
}

}  // namespace

void DibujosDeAntemano::PrepararEscena(int16_t escena) {
    std::vector<const Dibujo*> v;
    std::set<const Dibujo*> escenas;
    if (const Dibujo* d = DibujoDe(HolderDeEscena(escena))) {
        v.push_back(d);
        escenas.insert(d);
    }
    for (const Dibujo* d : figurasDelJuego()) v.push_back(d);
    // As many neighbours as fit the budget: all of them at 2x, fewer at 3x.
    long long bytes = 0;
    for (int16_t n : EscenasVecinas(escena))
        if (const Dibujo* d = DibujoDe(HolderDeEscena(n))) {
            const QSize t = TamanoConZoom(*d) * EscalaDePantalla();
            bytes += 4LL * t.width() * t.height();
            if (bytes > kBytesDeVecinas) break;
            v.push_back(d);
            escenas.insert(d);
        }
    Podar(escenas);
    pedir(std::move(v));
}

void DibujosDeAntemano::PrepararInicio() {
    std::vector<const Dibujo*> v{&DibujoDe(Figura::Titulo)};
    std::set<const Dibujo*> escenas;
    // "Jugar" leads to the first scene.
    const Dibujo* primera = DibujoDe(HolderDeEscena(1));
    v.push_back(primera);
    escenas.insert(primera);
    for (const Dibujo* d : figurasDelJuego()) v.push_back(d);
    Podar(escenas);
    pedir(std::move(v));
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
