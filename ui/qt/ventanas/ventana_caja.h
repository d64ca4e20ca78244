#pragma once
// The safe pad `CajaFuerte`. It shows no progress, so nothing of it is refreshed.
#include "ui/qt/atender.h"
#include "ui/qt/ventanas/controles.h"
#include "ui/qt/ventanas/ventana.h"

namespace garrofo::qt {

class VentanaCaja : public VentanaBase {
public:
    explicit VentanaCaja(Atender atender);
    const Controles& controles() const { return c_; }

private:
    Controles c_;
};

}  // namespace garrofo::qt
