#pragma once
// The "Partidas" window: every saved game with its scene's picture, newest first. Enter or a
// double click loads the entry, Supr deletes an autosave once the player says so, Escape closes.
#include <functional>
#include <string>
#include <vector>

#include "programa/partidas.h"
#include "ui/qt/atender.h"
#include "ui/qt/ventanas/controles.h"
#include "ui/qt/ventanas/ventana.h"

class QListWidget;

namespace garrofo::qt {

class VentanaPartidas : public VentanaBase {
public:
    // `decir` says the entry that takes the focus.
    VentanaPartidas(Atender atender, std::function<void(const std::string&)> decir);
    void Refrescar(const ListaDePartidas& l);
    const Controles& controles() const { return c_; }
    QListWidget* lista() const;

    // Enter: the focused button, or else loading the entry picked.
    void Intro();
    // "Borrar": the program asks first, and the question is its own.
    std::function<void()> alBorrar;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void llenar(const ListaDePartidas& l);

    Controles c_;
    Atender atender_;
    std::function<void(const std::string&)> decir_;
    std::vector<EntradaDePartida> mostradas_;
    double zoomMostrado_ = 0;
    bool llenando_ = false;
};

}  // namespace garrofo::qt
