#pragma once
// The box "Teclas" (F1): every key of the game, window by window. Its sections lie in a
// scrolling area that fits the screen at any zoom; the arrows, Page Up/Down, Home and End move
// from section to section, and each section is read aloud as the player reaches it.
#include <functional>
#include <string>

class QWidget;

namespace garrofo::qt {

// Shows the box modally over `dueno` and returns once it is closed; `leer` says a section. Asked
// again while it is up, it does nothing.
void MostrarTeclas(QWidget* dueno, const std::function<void(const std::string&)>& leer);

}  // namespace garrofo::qt
