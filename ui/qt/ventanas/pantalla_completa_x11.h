#pragma once
// Full screen asked of an X11 window manager directly. Qt asks only when its own idea of the
// window's state changes; KWin, bringing a window back from minimised, may drop or ignore full
// screen while Qt still takes the window for full screen, and Qt then never asks again.
class QWidget;

namespace garrofo::qt {

// Asks the window manager to keep `w` full screen; what it already has full screen stays so.
// Nothing off X11.
void PedirPantallaCompletaAlGestor(QWidget& w);

}  // namespace garrofo::qt
