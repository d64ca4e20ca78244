#pragma once
// The game window `Juego` on screen: its controls mirror the game's window model.
#include <string>
#include <vector>

#include <QTimer>

#include "ui/qt/atender.h"
#include "ui/qt/controles.h"
#include "ui/qt/ventana.h"

class QListWidget;

namespace garrofo::qt {

class ControlImagen;

class VentanaJuego : public VentanaBase {
public:
    explicit VentanaJuego(Atender atender);

    void Refrescar(const Juego& j);
    void PararTemporizadores();

    const Controles& controles() const { return c_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void refrescarLista(const Lista& l);
    void mostrarSeleccion();

    Controles c_;
    ControlImagen* escena_;
    ControlImagen* prota_;
    QListWidget* objetos_;
    QTimer timer1_, timerAndando_, andandoAtras_;
    std::vector<std::string> entradas_;  // what the list widget shows
    int seleccion_ = -1;                 // the entry the game has picked
};

}  // namespace garrofo::qt
