#include "ui/qt/dibujo/escala.h"

#include <atomic>
#include <cmath>

namespace garrofo::qt {

namespace {
// Read by the side thread that draws pictures ahead, hence atomic.
std::atomic<double> zoom{1.0};
}  // namespace

double Zoom() { return zoom.load(std::memory_order_relaxed); }

int Escalar(double pixeles) { return static_cast<int>(std::lround(pixeles * Zoom())); }

void FijarZoom(double z) { zoom.store(z, std::memory_order_relaxed); }

}  // namespace garrofo::qt
