/*
 * Declares a window on the shared base that takes an `Atender` once and a `LibroAbierto` at each
 * `Refrescar`.
 */
#pragma once
// The diary reader `LibroAbierto`.
#include "ui/qt/atender.h"
#include "ui/qt/controles.h"
#include "ui/qt/ventana.h"

namespace garrofo::qt {

class VentanaDiario : public VentanaBase {
public:
    explicit VentanaDiario(Atender atender);
    void Refrescar(const LibroAbierto& d);
    const Controles& controles() const { return c_; }

private:
    Controles c_;
};

}  // namespace garrofo::qt
