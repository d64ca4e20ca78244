#pragma once
// Memory for the large pictures (a scene at 3x is some 9 MB), taken in 2 MiB pages where the
// system gives them. On a virtual machine each 4 KiB page touched for the first time costs a
// trip to the hypervisor: a new 9 MB picture spent more time in those trips than in its drawing.
#include <QImage>

namespace garrofo::qt {

// A picture of `ancho` x `alto` pixels in `formato` (32 bits a pixel), its contents undefined.
// Small ones come from the usual heap.
QImage ImagenGrande(int ancho, int alto, QImage::Format formato);

}  // namespace garrofo::qt
