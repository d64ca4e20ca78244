#include "programa/ventanas.h"

#include <algorithm>

namespace garrofo {

namespace {
bool esta(const std::vector<Ventana>& vs, Ventana v) { return std::find(vs.begin(), vs.end(), v) != vs.end(); }
void quitar(std::vector<Ventana>& vs, Ventana v) { vs.erase(std::remove(vs.begin(), vs.end(), v), vs.end()); }
}  // namespace

bool Ventanas::Visible(Ventana v) const { return esta(aLaVista, v); }
bool Ventanas::Modal(Ventana v) const { return esta(modales, v); }

std::optional<Ventana> Ventanas::QueBloquea() const {
    if (modales.empty()) return std::nullopt;
    return modales.back();
}

std::optional<Ventana> Ventanas::EnFrente() const {
    if (auto v = QueBloquea()) return v;
    if (aLaVista.empty()) return std::nullopt;
    return aLaVista.back();
}

void Ventanas::Mostrar(Ventana v, bool modal) {
    quitar(aLaVista, v);
    quitar(modales, v);
    aLaVista.push_back(v);
    if (modal) modales.push_back(v);
}

void Ventanas::Ocultar(Ventana v) {
    quitar(aLaVista, v);
    quitar(modales, v);
}

}  // namespace garrofo
