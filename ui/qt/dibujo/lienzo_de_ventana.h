#pragma once
// A window laid out at a new size gets a new backing store on its next painting, and on a
// virtual machine the first touch of each 4 KiB page of it is dear: at 3x the game window's
// 13 MB took longer than all the rest of a zoom change. Made and touched at once, while the side
// thread draws the scene, that cost leaves the painting's path.
#include <QWidget>

namespace garrofo::qt {

// Gives the visible top-level `ventana` its backing store at its present size and touches every
// page of it; the whole window is painted again on the next update. Nothing for a hidden window.
void PrepararLienzo(QWidget& ventana);

}  // namespace garrofo::qt
