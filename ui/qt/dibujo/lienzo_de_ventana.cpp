#include "ui/qt/dibujo/lienzo_de_ventana.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include <QBackingStore>
#include <QImage>

namespace garrofo::qt {

void PrepararLienzo(QWidget& ventana) {
    if (!ventana.isVisible() || !ventana.isWindow()) return;
    QBackingStore* lienzo = ventana.backingStore();
    if (!lienzo) return;
    if (lienzo->size() == ventana.size()) return;  // the pages are already in place
    lienzo->resize(ventana.size());
    // Qt repaints every widget when it resizes the store itself; resized here, it must be told.
    ventana.update();
    QPaintDevice* dispositivo = lienzo->paintDevice();
    if (!dispositivo || dispositivo->devType() != QInternal::Image) return;
    const auto* imagen = static_cast<const QImage*>(dispositivo);
    // Read-only bits: asking for writable ones could make the image detach from the store.
    auto* datos = const_cast<uchar*>(imagen->constBits());
    const auto bytes = static_cast<size_t>(imagen->sizeInBytes());
    if (!datos || bytes == 0) return;
    const auto pagina = static_cast<size_t>(sysconf(_SC_PAGESIZE));
#ifdef MADV_POPULATE_WRITE
    // One call maps them all; each page's first write below is then cheaper still.
    const auto inicio = reinterpret_cast<uintptr_t>(datos) & ~(uintptr_t{pagina} - 1);
    madvise(reinterpret_cast<void*>(inicio), bytes + (reinterpret_cast<uintptr_t>(datos) - inicio), MADV_POPULATE_WRITE);
#endif
    // The contents are painted over before they are shown: a write of what is there is enough.
    volatile uchar* v = datos;
    for (size_t i = 0; i < bytes; i += pagina) v[i] = v[i];
}

}  // namespace garrofo::qt
