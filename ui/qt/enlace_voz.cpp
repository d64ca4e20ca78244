// Reading aloud on the windows: the remembered choice, --voz, the
// buttons that take the keyboard's focus, and the one "Aviso" when the voice cannot speak.
#include <QAbstractButton>
#include <QApplication>

#include "ui/qt/ajustes.h"
#include "ui/qt/enlace.h"
#include "ui/qt/preferencias.h"
#include "ui/qt/teclas/teclas.h"

namespace garrofo::qt {

void Enlace::EmpezarVoz(const Ajustes& a) {
    // The failure comes from the speech thread whenever the loop turns: like any event it goes
    // through the session, so after the end of the program it does nothing.
    voz_.alFallar = [this](const QString& porque) {
        Atender([this, porque](Programa& p) {
            sesion_.ApagarVoz();
            // Not a choice of the player's: the next run would only fail again.
            if (LeerPreferencias().voz) GuardarVoz(false);
            p.Mensaje(porque.toStdString(), "Aviso", Icono::Aviso);
        });
    };
    // The game window's targets get their names said through `muestra`; the buttons of the other
    // windows, on Tab, here.
    QObject::connect(qApp, &QApplication::focusChanged, teclas_.get(), [this](QWidget*, QWidget* ahora) {
        // A window being hidden hands its focus on inside itself: not a button the player can reach.
        auto* boton = qobject_cast<QAbstractButton*>(ahora);
        if (boton && boton->isVisible()) sesion_.NombreEnfocado(NombreDeBoton(*boton));
    });
    if (a.voz) CambiarVoz(true, false);
}

void Enlace::CambiarVoz(bool encender, bool recordar) {
    if (encender) {
        voz_.Preparar();
        sesion_.EncenderVoz();
    } else {
        sesion_.ApagarVoz();
    }
    if (recordar) GuardarVoz(encender);
}

}  // namespace garrofo::qt
