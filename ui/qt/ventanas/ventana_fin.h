#pragma once
// The end window `YasTa`: both ways out of it end the program.
#include "ui/qt/atender.h"
#include "ui/qt/ventanas/controles.h"
#include "ui/qt/ventanas/ventana.h"

namespace garrofo::qt {

class VentanaFin : public VentanaBase {
public:
    explicit VentanaFin(Atender atender);
    // The line under the text: how many hints the game asked for.
    void Refrescar(int pistasPedidas);
    const Controles& controles() const { return c_; }

private:
    Controles c_;
};

}  // namespace garrofo::qt
