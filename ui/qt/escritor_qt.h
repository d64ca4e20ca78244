#pragma once
// The game's file writes (programa/escritor.h) on a thread of their own, so that the windows never
// wait on the disk; each answer comes back to the windows' thread as an event of the game.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <QObject>

#include "programa/escritor.h"
#include "ui/qt/atender.h"

namespace garrofo::qt {

class EscritorQt : public Escritor {
public:
    explicit EscritorQt(qt::Atender atender) : atender_(std::move(atender)) {}
    ~EscritorQt() override;  // waits for what is queued: a write is never cut short by the end
    EscritorQt(const EscritorQt&) = delete;
    EscritorQt& operator=(const EscritorQt&) = delete;

    void Encargar(Trabajo trabajo, Hecho hecho) override;
    void Esperar() override;

private:
    void trabajar();

    qt::Atender atender_;
    QObject receptor_;  // on the windows' thread: the answers are queued to it
    std::mutex m_;
    std::condition_variable hay_, hecho_;
    std::deque<std::pair<Trabajo, Hecho>> cola_;
    bool ocupado_ = false;
    bool fin_ = false;
    std::thread hilo_;  // started with the first job
};

}  // namespace garrofo::qt
