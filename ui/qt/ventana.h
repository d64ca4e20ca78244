#pragma once
// What the five windows share: caption, icon, client size, background, a close box without
// minimise and maximise buttons, centring, and the close box forwarded to the game.
#include <functional>

#include <QWidget>

#include "ui/qt/disposicion.h"

namespace garrofo::qt {

class VentanaBase : public QWidget {
    Q_OBJECT

public:
    explicit VentanaBase(const Disposicion& d);

    // Shows the window centred on `dueno`, or on the screen when there is none; with
    // `soloLaPrimeraVez` later showings leave it where it was.
    void MostrarCentrada(const QWidget* dueno, bool soloLaPrimeraVez);

    std::function<void()> alCerrar;  // the close box

signals:
    void ocultada();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void centrar(const QWidget* dueno);

    bool centrada_ = false;
};

}  // namespace garrofo::qt
