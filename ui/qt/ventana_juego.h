#pragma once
// The game window `Juego` on screen: its controls mirror the game's window model.
#include <string>
#include <tuple>
#include <vector>

#include <QTimer>

#include "scenes/foco.h"
#include "ui/qt/atender.h"
#include "ui/qt/controles.h"
#include "ui/qt/ventana.h"

class QListWidget;

namespace garrofo::qt {

class ControlImagen;
class Revelado;

class VentanaJuego : public VentanaBase {
public:
    explicit VentanaJuego(Atender atender);

    void Refrescar(const Juego& j);
    void PararTemporizadores();

    const Controles& controles() const { return c_; }
    const Revelado& revelado() const { return *revelado_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab is a key of the game

private:
    void refrescarLista(const Lista& l);
    void mostrarSeleccion();
    void mostrarRevelado();

    Controles c_;
    ControlImagen* escena_;
    ControlImagen* prota_;
    QListWidget* objetos_;
    QTimer timer1_, timerAndando_, andandoAtras_;
    std::vector<std::string> entradas_;  // what the list widget shows
    int seleccion_ = -1;                 // the entry the game has picked
    bool soltando_ = false;              // the list is handling a release the filter passed on
    Atender atender_;

    // The keyboard: the focused target, and the reveal of every hotspot.
    Foco foco_;
    Revelado* revelado_;
    std::vector<Objetivo> objetivos_;  // of the last refresh
    std::tuple<int16_t, Holder, bool, bool, std::vector<std::string>> claveObjetivos_{-1, {}, {}, {}, {}};
    int enfocado_ = -1;                // place of the focused one among them
    int entradaResaltada_ = -1;        // the list entry drawn as focused
    bool espacio_ = false;             // Space held down
    bool fijado_ = false;              // toggled with Tab
    bool dialogo_ = false;
    bool bloqueada_ = false;           // a modal window is up
};

}  // namespace garrofo::qt
