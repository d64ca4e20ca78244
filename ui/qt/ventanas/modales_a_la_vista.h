#pragma once
// A window that blocks the program (a side window, a message box, the keys box) stays on the
// screen and keeps the keyboard, whatever the window manager does. Some minimise it on request
// even without a minimise button, the window it blocks going down with it; some hand the keyboard
// to the window it blocks when that one is clicked. Either way the game would wait for an answer
// that the player cannot give: the blocking window comes back at once, over the window it blocks,
// with the keyboard.
class QApplication;

namespace garrofo::qt {

// Watches every window of `app`, for as long as `app` lives.
void MantenerModalesALaVista(QApplication& app);

}  // namespace garrofo::qt
