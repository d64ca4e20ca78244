#pragma once
// Whether the windows on screen show what the game's models hold: captions, visibility, the
// monk's place, the pictures, the inventory list, the running timers, and which windows are up.
#include <string>

#include "ui/qt/enlace.h"

namespace garrofo::qt::test {

// "" when every window agrees with its model; otherwise each difference, separated by "; ".
// Says nothing once the program has ended: its windows are closed and no longer refreshed.
// While a mouse button is held (`pulsando`) the inventory list may already highlight the entry
// under the pointer, as any list does before the click is complete; its selection is then left out.
std::string DiferenciasConElModelo(Enlace& e, bool pulsando = false);

// What the screen shows blocking the rest, as Qt has it and whatever the program believes: a modal
// window of the desktop, else the top window drawn inside the game.
QWidget* QueBloqueaEnPantalla();

}  // namespace garrofo::qt::test
