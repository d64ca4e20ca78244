/*
 * Converts lengths between the layout's twips and screen pixels through one shared zoom factor,
 * which each conversion reads afresh.
 */
#include "vista/escala.h"

#include <atomic>
#include <cmath>

#include "game/modelo.h"

namespace garrofo {

namespace {
// Read by the side thread that draws pictures ahead, hence atomic.
std::atomic<double> zoom{1.0};
}  // namespace

double Zoom() { return zoom.load(std::memory_order_relaxed); }

int Escalar(double pixeles) { return static_cast<int>(std::lround(pixeles * Zoom())); }

void FijarZoom(double z) { zoom.store(z, std::memory_order_relaxed); }

// Rounding twice matters: at zoom 1.5, 247 twips become 16 pixels and then 24, where a single
// rounding would give 25.
int APixeles(float twips) { return Escalar(static_cast<double>(std::lround(twips / kTwipsPorPixel))); }

Rectangulo PixelesDe(const Sitio& s) {
    return {APixeles(static_cast<float>(s.left)), APixeles(static_cast<float>(s.top)),
            APixeles(static_cast<float>(s.width)), APixeles(static_cast<float>(s.height))};
}

// At zoom 2, pixels 6 and 7 both floor to 3, so both give 45 twips.
float ATwips(double pixeles) { return static_cast<float>(std::floor(pixeles / Zoom()) * kTwipsPorPixel); }

Tamano TamanoSinZoom(const Sitio& s) {
    return {static_cast<int>(std::lround(s.width / kTwipsPorPixel)), static_cast<int>(std::lround(s.height / kTwipsPorPixel))};
}

}  // namespace garrofo
