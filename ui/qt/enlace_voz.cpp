// Reading aloud on the windows: Ctrl+L in every window, the remembered choice, --voz, and the
// one "Aviso" when the voice cannot speak.
#include <QKeyCombination>

#include "ui/qt/enlace.h"
#include "ui/qt/preferencias.h"
#include "ui/qt/teclas.h"

namespace garrofo::qt {

void Enlace::EmpezarVoz(const Opciones& opciones) {
    voz_.alFallar = [this](const QString& porque) {
        lector_.Apagar();
        // Not a choice of the player's: the next run would only fail again.
        if (LeerPreferencias().voz) GuardarVoz(false);
        tk_.Mensaje(porque.toStdString(), "Aviso", Icono::Aviso);
    };
    teclas_->Registrar(QKeyCombination(Qt::ControlModifier, Qt::Key_L),
                       [this] { CambiarVoz(!lector_.Encendido(), true); });
    if (opciones.voz || LeerPreferencias().voz) CambiarVoz(true, false);
}

void Enlace::CambiarVoz(bool encender, bool recordar) {
    if (encender) {
        voz_.Preparar();
        lector_.Encender(programa_);
    } else {
        lector_.Apagar();
    }
    if (recordar) GuardarVoz(encender);
}

}  // namespace garrofo::qt
