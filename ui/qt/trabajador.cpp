/*
 * Runs queued jobs one at a time on a thread started by the first of them. The queue and both
 * flags are touched under `m_`; `hay_` wakes the worker for a job or the end, and `hecho_` wakes
 * whoever waits in `Esperar`. The destructor sets `fin_` before it joins.
 */
#include "ui/qt/trabajador.h"

namespace garrofo::qt {

Trabajador::~Trabajador() {
    {
        std::lock_guard l(m_);
        fin_ = true;
        if (!acabarLoEncargado_) cola_.clear();
    }
    hay_.notify_all();
    if (hilo_.joinable()) hilo_.join();
}

void Trabajador::Encargar(Trabajo t) {
    {
        std::lock_guard l(m_);
        cola_.push_back(std::move(t));
        if (!hilo_.joinable()) hilo_ = std::thread([this] { trabajar(); });
    }
    hay_.notify_one();
}

void Trabajador::EnLugarDe(std::vector<Trabajo> ts) {
    {
        std::lock_guard l(m_);
        cola_.assign(std::make_move_iterator(ts.begin()), std::make_move_iterator(ts.end()));
        if (!hilo_.joinable()) hilo_ = std::thread([this] { trabajar(); });
    }
    hay_.notify_one();
}

void Trabajador::Esperar() {
    std::unique_lock l(m_);
    hecho_.wait(l, [this] { return cola_.empty() && !ocupado_; });
}

void Trabajador::trabajar() {
    std::unique_lock l(m_);
    for (;;) {
        hay_.wait(l, [this] { return fin_ || !cola_.empty(); });
        if (cola_.empty()) return;  // the end, with nothing left to do
        Trabajo t = std::move(cola_.front());
        cola_.pop_front();
        ocupado_ = true;
        // Unlocked while the job runs, so others can queue more; `ocupado_` keeps `Esperar`
        // waiting although the queue may be empty.
        l.unlock();
        t();
        l.lock();
        ocupado_ = false;
        if (cola_.empty()) hecho_.notify_all();
    }
}

}  // namespace garrofo::qt
