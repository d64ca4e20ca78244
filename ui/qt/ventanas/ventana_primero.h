#pragma once
// The title menu `Primero`: play, story, quit, save and load; with autosaves, continue and the
// list of saved games.
#include "ui/qt/atender.h"
#include "ui/qt/ventanas/controles.h"
#include "ui/qt/ventanas/ventana.h"

namespace garrofo::qt {

class VentanaPrimero : public VentanaBase {
public:
    explicit VentanaPrimero(Atender atender);
    const Controles& controles() const { return c_; }
    // "Continuar" and "Partidas" when the game has autosaves.
    void Refrescar(Programa& p);

protected:
    void showEvent(QShowEvent* e) override;

private:
    Controles c_;
};

}  // namespace garrofo::qt
