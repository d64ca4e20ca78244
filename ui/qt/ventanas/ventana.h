#pragma once
// What the five windows share: caption, icon, client size, background, a close box without
// minimise and maximise buttons, centring, the close box forwarded to the game, and the layout
// placed at the present zoom (centred on the window's background when it is full screen).
#include <functional>

#include <QDeadlineTimer>
#include <QWidget>

#include "ui/qt/ventanas/controles.h"
#include "ui/qt/ventanas/disposicion.h"

namespace garrofo::qt {

class VentanaBase : public QWidget {
    Q_OBJECT

public:
    explicit VentanaBase(const Disposicion& d);

    // Shows the window centred on `dueno`, or on the screen when there is none; with
    // `soloLaPrimeraVez` later showings leave it where it was.
    void MostrarCentrada(const QWidget* dueno, bool soloLaPrimeraVez);

    // The client size and every control at the present zoom; a window on show keeps its centre
    // and stays on the screen.
    void Reubicar();

    virtual const Controles& controles() const = 0;

    std::function<void()> alCerrar;  // the close box

signals:
    void ocultada();
    // Full screen, maximised or normal: changed by the game or by the window manager.
    void estadoCambiado();
    // The controls were placed again (zoom, full screen): what the game moves must follow.
    void recolocada();

protected:
    // A side window: a dialog that blocks the whole program while on show. Only dialogs get their
    // transient parent told to an X11 window manager.
    void HacerLateral();
    // The keyboard's focus to the first of the layout's first-focus controls on show.
    void DarPrimerFoco();

    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void centrar(const QWidget* dueno);
    void ponerTamano();
    void colocarControles();
    bool ocupaLaPantalla() const;

    const Disposicion& d_;
    QSize tamanoOculta_;  // its size when last centred or hidden; empty until then
    const QWidget* dueno_ = nullptr;
    bool esperandoMarco_ = false;  // centred before the window manager framed it
    QDeadlineTimer volviendo_;     // just back from full screen or maximised
};

}  // namespace garrofo::qt
