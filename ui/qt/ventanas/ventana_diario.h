#pragma once
// The diary reader `LibroAbierto`.
#include <optional>

#include "side/diario.h"
#include "ui/qt/atender.h"
#include "ui/qt/ventanas/controles.h"
#include "ui/qt/ventanas/ventana.h"

namespace garrofo::qt {

class VentanaDiario : public VentanaBase {
public:
    explicit VentanaDiario(Atender atender);
    void Refrescar(const LibroAbierto& d);
    const Controles& controles() const { return c_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    Controles c_;
    std::optional<LibroAbierto> mostrado_;  // what the widgets show; none before the first refresh
};

}  // namespace garrofo::qt
