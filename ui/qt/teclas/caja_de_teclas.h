#pragma once
// The box "Teclas" (F1): every key of the game, window by window. Its sections lie in a
// scrolling area that fits the screen at any zoom; its keys in the table of actions move from
// section to section, and each section is read aloud as the player reaches it.
#include <functional>
#include <string>

#include "programa/acciones.h"

class QDialog;
class QWidget;

namespace garrofo::qt {

// Is `ventana` the box? Its keys are the table's own section.
bool EsCajaDeTeclas(const QWidget* ventana);
// Moves through the box `ventana`'s sections as the order says.
void MoverEnTeclas(QWidget* ventana, Orden o);

// Shows the box modally over `dueno` (inside the game window `juego` where windows are drawn
// inside it) and returns at once; `alCerrar` runs once it has closed, and it is deleted after.
// `leer` says a section. The pad's buttons take the names `marca` prints on them.
QDialog* MostrarTeclas(QWidget* dueno, QWidget& juego, const std::function<void(const std::string&)>& leer,
                       Marca marca, std::function<void()> alCerrar);

}  // namespace garrofo::qt
