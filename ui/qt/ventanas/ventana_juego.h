#pragma once
// The game window `Juego` on screen: its controls mirror the game's window model.
#include <optional>
#include <string>
#include <vector>

#include <QTimer>

#include "programa/sesion.h"
#include "vista/puntero.h"
#include "ui/qt/atender.h"
#include "ui/qt/ventanas/controles.h"
#include "ui/qt/ventanas/objetivos_accesibles.h"
#include "ui/qt/ventanas/ventana.h"

class QListWidget;

namespace garrofo::qt {

class AnilloDelPuntero;
class ControlImagen;
class Revelado;

class VentanaJuego : public VentanaBase {
public:
    explicit VentanaJuego(Atender atender);

    // Shows the game, its targets and the keyboard's focus as the session holds them.
    void Refrescar(Sesion& s);
    void PararTemporizadores();

    // The reveal of every target: while Space is held (a press that is not a repeat starts it,
    // its release ends it), and fixed on or off with Tab.
    void VerTodoMientras(bool repetida);
    void CambiarVerTodo();
    // The pad's view button let go: as Space's release.
    void SoltarVerTodo();

    // The pad's pointer at `p` (the window's twips), or none on show.
    void PonerPuntero(std::optional<Punto> p);
    const AnilloDelPuntero& anillo() const { return *anillo_; }
    // The boxes of the inventory's rows as the list shows them, in the window's twips; a row
    // scrolled out of sight has an empty one.
    std::vector<Recuadro> FilasEnTwips() const;

    const Controles& controles() const { return c_; }
    const Revelado& revelado() const { return *revelado_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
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

    // The reveal of every hotspot, and the focused target, as the last refresh found them.
    Revelado* revelado_;
    AnilloDelPuntero* anillo_;
    const std::vector<Objetivo>* objetivos_;  // the session's
    int enfocado_ = -1;                // place of the focused one among them
    int entradaResaltada_ = -1;        // the list entry drawn as focused
    bool espacio_ = false;             // Space held down
    bool fijado_ = false;              // toggled with Tab
    bool dialogo_ = false;
    bool bloqueada_ = false;           // something is over it, as the program's model says

    ObjetivosAccesibles accesibles_;  // the targets, for a screen reader
};

}  // namespace garrofo::qt
