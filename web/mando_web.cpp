#include "web/mando_web.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace garrofo::web {

std::optional<BotonDelMando> BotonDelIndice(int indice) {
    using B = BotonDelMando;
    // The standard layout: the face buttons, the shoulders, the triggers (unused), view and start,
    // the sticks pressed in, the D-pad.
    static constexpr std::array<std::optional<B>, 16> kEstandar{
        B::A,     B::B,     B::X,      B::Y,      B::LB,     B::RB,        std::nullopt, std::nullopt,
        B::Vista, B::Inicio, B::StickPulsado, std::nullopt, B::Arriba, B::Abajo, B::Izquierda, B::Derecha,
    };
    if (indice < 0 || indice >= static_cast<int>(kEstandar.size())) return std::nullopt;
    return kEstandar[static_cast<size_t>(indice)];
}

Marca MarcaDelMando(const std::string& id) {
    std::string t = id;
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto tiene = [&](const char* s) { return t.find(s) != std::string::npos; };
    // The browsers name a pad by its maker's USB id and its name.
    if (tiene("054c") || tiene("playstation") || tiene("dualshock") || tiene("dualsense")) return Marca::PlayStation;
    if (tiene("057e") || tiene("nintendo") || tiene("pro controller")) return Marca::Nintendo;
    return Marca::Xbox;
}

}  // namespace garrofo::web
