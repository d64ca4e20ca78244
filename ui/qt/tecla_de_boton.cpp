#include "ui/qt/tecla_de_boton.h"

#include <QAbstractButton>
#include <QShortcut>

namespace garrofo::qt {

void PulsarConTecla(QWidget* ventana, const QKeySequence& tecla, QAbstractButton* boton) {
    // A shortcut of the window: it comes before the focused button, which would take the arrows.
    auto* atajo = new QShortcut(tecla, ventana);
    atajo->setContext(Qt::WindowShortcut);
    QObject::connect(atajo, &QShortcut::activated, boton, [boton] {
        if (boton->isVisible()) boton->click();
    });
}

}  // namespace garrofo::qt
