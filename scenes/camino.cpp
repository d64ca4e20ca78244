#include "scenes/camino.h"

#include <deque>
#include <map>

#include "game/texto.h"
#include "scenes/hotspots.h"
#include "scenes/objetivos.h"

namespace garrofo {

namespace {

// The hotspot of scene `pantalla` whose "Ir a" sentence is `frase`; "" when none is.
std::string_view cosaDeLaFrase(int16_t pantalla, std::string_view frase) {
    for (const Hotspot& h : Hotspots())
        if (h.escena == pantalla && h.EnClic() && "IR A " + Mayusculas(h.nombre) == frase) return h.nombre;
    return {};
}

}  // namespace

std::optional<std::string_view> PrimerPaso(int16_t desde, int16_t hasta) {
    if (desde == hasta) return std::string_view();
    // Breadth first from `desde`; each scene remembers the first step that reached it.
    std::map<int16_t, std::string_view> primero{{desde, {}}};
    std::deque<int16_t> cola{desde};
    while (!cola.empty()) {
        const int16_t aqui = cola.front();
        cola.pop_front();
        for (const Salida& s : SalidasDe(aqui)) {
            if (primero.count(s.escena)) continue;
            std::string_view cosa;
            for (std::string_view f : s.frases)
                if (cosa.empty()) cosa = cosaDeLaFrase(aqui, f);
            if (cosa.empty()) continue;
            primero[s.escena] = aqui == desde ? cosa : primero[aqui];
            if (s.escena == hasta) return primero[s.escena];
            cola.push_back(s.escena);
        }
    }
    return std::nullopt;
}

}  // namespace garrofo
