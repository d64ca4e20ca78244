#pragma once
// The box "Teclas" (F1): every key of the game, window by window. Its sections lie in a
// scrolling area that fits the screen at any zoom; its keys in the table of actions move from
// section to section, and each section is read aloud as the player reaches it.
#include <functional>
#include <string>

#include "programa/acciones.h"

class QWidget;

namespace garrofo::qt {

// Is `ventana` the box? Its keys are the table's own section.
bool EsCajaDeTeclas(const QWidget* ventana);
// Moves through the box `ventana`'s sections as the order says.
void MoverEnTeclas(QWidget* ventana, Orden o);

// Shows the box modally over `dueno` (inside the game window `juego` where windows are drawn
// inside it) and returns once it is closed; `leer` says a section. Asked again while it is up, it
// does nothing.
// The pad's buttons take the names `marca` prints on them.
void MostrarTeclas(QWidget* dueno, QWidget& juego, const std::function<void(const std::string&)>& leer,
                   Marca marca = Marca::Xbox);

}  // namespace garrofo::qt
