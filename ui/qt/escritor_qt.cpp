/*
 * Runs each job on the worker's thread and its hecho later, through atender_, on receptor_'s
 * thread.
 */
#include "ui/qt/escritor_qt.h"

#include <QMetaObject>

namespace garrofo::qt {

void EscritorQt::Encargar(Trabajo trabajo, Hecho hecho) {
    hilo_.Encargar([this, trabajo = std::move(trabajo), hecho = std::move(hecho)]() mutable {
        auto respuesta = trabajo();
        // Queued, so the worker goes on without waiting for hecho to run.
        QMetaObject::invokeMethod(
            &receptor_,
            [this, hecho = std::move(hecho), respuesta = std::move(respuesta)] {
                atender_([&](Programa& p) { hecho(p, respuesta); });
            },
            Qt::QueuedConnection);
    });
}

}  // namespace garrofo::qt
