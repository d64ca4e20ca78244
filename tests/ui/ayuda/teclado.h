#pragma once
// The player's keyboard: keys go where Qt would deliver a real key, to the focused control or,
// without one, to the active window.
#include <string_view>

#include <Qt>

#include "banco.h"

namespace garrofo::qt::test {

// The widget a key pressed now would reach.
QWidget* DestinoDeTecla();
// A press and release of `tecla` (with `mods`) there.
void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mods = {});
// Presses Right until the name field shows `nombre`, as a player reads it; false when a whole
// round of the targets never shows it.
bool Enfocar(Banco& b, std::string_view nombre);

}  // namespace garrofo::qt::test
