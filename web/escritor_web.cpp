/*
 * A job runs inside Encargar, but its answer is queued and a zero-delay timer hands it over later,
 * one answer per timer, in the order the jobs came.
 */
#include "web/escritor_web.h"

#include <emscripten/eventloop.h>

#include "web/almacen.h"

namespace garrofo::web {

void EscritorWeb::Encargar(Trabajo trabajo, Hecho hecho) {
    auto fallo = trabajo();
    GuardarAlmacen();
    respuestas_.push_back([hecho = std::move(hecho), fallo = std::move(fallo)](Programa& p) { hecho(p, fallo); });
    emscripten_set_timeout(&EscritorWeb::entregar, 0, this);
}

void EscritorWeb::entregar(void* yo) {
    auto* e = static_cast<EscritorWeb*>(yo);
    if (e->respuestas_.empty()) return;
    Sesion::Manejador m = std::move(e->respuestas_.front());
    e->respuestas_.pop_front();
    // With no handler connected, the answer is dropped.
    if (e->atender_) e->atender_(m);
}

}  // namespace garrofo::web
