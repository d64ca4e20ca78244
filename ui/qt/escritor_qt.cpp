#include "ui/qt/escritor_qt.h"

#include <QMetaObject>

namespace garrofo::qt {

EscritorQt::~EscritorQt() {
    {
        std::lock_guard l(m_);
        fin_ = true;
    }
    hay_.notify_all();
    if (hilo_.joinable()) hilo_.join();
}

void EscritorQt::Encargar(Trabajo trabajo, Hecho hecho) {
    {
        std::lock_guard l(m_);
        cola_.emplace_back(std::move(trabajo), std::move(hecho));
        if (!hilo_.joinable()) hilo_ = std::thread([this] { trabajar(); });
    }
    hay_.notify_one();
}

void EscritorQt::Esperar() {
    std::unique_lock l(m_);
    hecho_.wait(l, [this] { return cola_.empty() && !ocupado_; });
}

void EscritorQt::trabajar() {
    std::unique_lock l(m_);
    for (;;) {
        hay_.wait(l, [this] { return fin_ || !cola_.empty(); });
        if (cola_.empty()) return;  // the end, with nothing left to write
        auto [trabajo, hecho] = std::move(cola_.front());
        cola_.pop_front();
        ocupado_ = true;
        l.unlock();
        auto respuesta = trabajo();
        QMetaObject::invokeMethod(
            &receptor_,
            [this, hecho = std::move(hecho), respuesta = std::move(respuesta)] {
                atender_([&](Programa& p) { hecho(p, respuesta); });
            },
            Qt::QueuedConnection);
        l.lock();
        ocupado_ = false;
        hecho_.notify_all();
    }
}

}  // namespace garrofo::qt
