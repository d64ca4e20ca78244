#pragma once
// A key that clicks a push button of a window while the button is on show, as a click would.
#include <QKeySequence>

class QAbstractButton;
class QWidget;

namespace garrofo::qt {

void PulsarConTecla(QWidget* ventana, const QKeySequence& tecla, QAbstractButton* boton);

}  // namespace garrofo::qt
