#include "ui/qt/dibujo/memoria_grande.h"

#include <sys/mman.h>

#include <cstdint>

namespace garrofo::qt {

namespace {

constexpr size_t kPaginaGrande = size_t{2} << 20;

struct Trozo {
    void* inicio;
    size_t bytes;
};

void soltar(void* trozo) {
    auto* t = static_cast<Trozo*>(trozo);
    munmap(t->inicio, t->bytes);
    delete t;
}

}  // namespace

QImage ImagenGrande(int ancho, int alto, QImage::Format formato) {
    const size_t linea = size_t(ancho) * 4;
    const size_t bytes = linea * size_t(alto);
    if (bytes < kPaginaGrande) return QImage(ancho, alto, formato);
    // Room to start on a 2 MiB boundary, so that every whole huge page of the picture can be one.
    const size_t reservado = bytes + kPaginaGrande;
    void* inicio = mmap(nullptr, reservado, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (inicio == MAP_FAILED) return QImage(ancho, alto, formato);
    const auto base = reinterpret_cast<uintptr_t>(inicio);
    auto* datos = reinterpret_cast<uchar*>((base + kPaginaGrande - 1) & ~(kPaginaGrande - 1));
    madvise(datos, bytes, MADV_HUGEPAGE);  // a hint: without it the picture is the same
    return QImage(datos, ancho, alto, static_cast<qsizetype>(linea), formato, soltar, new Trozo{inicio, reservado});
}

}  // namespace garrofo::qt
