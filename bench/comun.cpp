#include "comun.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace banco {

namespace {
constexpr int kMsAsentar = 1000;  // fonts, caches and the X server's replies settle first
}

int Segundos() {
    const char* s = std::getenv("BANCO_SEGUNDOS");
    const int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : 10;
}

double ZoomDelBanco() {
    const char* s = std::getenv("BANCO_ZOOM");
    const double z = s ? std::atof(s) : 0;
    return z >= 1 ? z : 1;
}

void AnotarArranque(const char* programa, const Pintado& p) {
    if (!EsperarHasta([&] { return p.veces > 0; }, 30000)) {
        std::fprintf(stderr, "%s: the window was never painted\n", programa);
        std::exit(1);
    }
    // The first painting, on the script's clock.
    Anotar(programa, "arranque_ms", MsDesdeElArranque() - static_cast<double>(Ahora() - p.ultimo) / 1e6);
    // Nothing after this point is wanted. Leave at once: the game may still be drawing its
    // pictures on another thread, which must not meet the statics' destructors.
    if (std::getenv("BANCO_SOLO_ARRANQUE")) std::_Exit(0);
}

void AnotarQuieto(const char* programa, const char* clave) {
    Esperar(kMsAsentar);
    const Consumo c = Durante(Segundos() * 1000);
    const std::string base(clave);
    // Per ten seconds, whatever the stretch.
    Anotar(programa, (base + "_cpu_ms").c_str(), static_cast<double>(c.cpuNs) / 1e6 * 10 / c.DuracionS());
    Anotar(programa, (base + "_despertares").c_str(), static_cast<double>(c.despertares) / c.DuracionS());
}

void AnotarAndar(const char* programa, const Consumo& c) {
    Anotar(programa, "andar_cpu_pct", static_cast<double>(c.cpuNs) / 1e9 * 100 / c.DuracionS());
    Anotar(programa, "andar_despertares", static_cast<double>(c.despertares) / c.DuracionS());
}

}  // namespace banco
