#pragma once
// Files written without a thread: the page has none. A job runs at once; its answer comes back
// as an event of its own once the page is free, and the browser's storage is brought up to date.
#include <deque>
#include <functional>

#include "programa/escritor.h"
#include "programa/sesion.h"

namespace garrofo::web {

class EscritorWeb : public Escritor {
public:
    using Atender = std::function<void(const Sesion::Manejador&)>;
    void Conectar(Atender atender) { atender_ = std::move(atender); }

    void Encargar(Trabajo trabajo, Hecho hecho) override;
    void Esperar() override {}  // every job has run already

private:
    static void entregar(void* yo);
    Atender atender_;
    std::deque<Sesion::Manejador> respuestas_;
};

}  // namespace garrofo::web
