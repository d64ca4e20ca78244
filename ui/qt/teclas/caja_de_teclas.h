#pragma once
// The box "Teclas" (F1): every key of the game, window by window.
class QWidget;

namespace garrofo::qt {

// Shows the box modally over `dueno` and returns once it is closed. Asked again while it is up,
// it does nothing.
void MostrarTeclas(QWidget* dueno);

}  // namespace garrofo::qt
