#pragma once
// The game's file writes (programa/escritor.h) on a thread of their own, so that the windows never
// wait on the disk; each answer comes back to the windows' thread as an event of the game.
#include <utility>

#include <QObject>

#include "programa/escritor.h"
#include "ui/qt/atender.h"
#include "ui/qt/trabajador.h"

namespace garrofo::qt {

class EscritorQt : public Escritor {
public:
    explicit EscritorQt(qt::Atender atender) : atender_(std::move(atender)) {}
    EscritorQt(const EscritorQt&) = delete;
    EscritorQt& operator=(const EscritorQt&) = delete;

    void Encargar(Trabajo trabajo, Hecho hecho) override;
    void Esperar() override { hilo_.Esperar(); }

private:
    qt::Atender atender_;
    QObject receptor_;  // on the windows' thread: the answers are queued to it
    // Last, so that it goes first: what is queued is written before the rest goes; a write is
    // never cut short by the end.
    Trabajador hilo_{true};
};

}  // namespace garrofo::qt
