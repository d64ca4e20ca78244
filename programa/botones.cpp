#include "programa/botones.h"

#include <array>

namespace garrofo {

namespace {

// By BotonDelMando, then Marca. Nintendo prints A on the right and B at the bottom: the names follow the
// place, as the pads are read by place.
constexpr std::array<std::array<std::string_view, 3>, 14> kNombres{{
    {"A", "✕", "B"},
    {"B", "○", "A"},
    {"X", "□", "Y"},
    {"Y", "△", "X"},
    {"Vista", "Share", "−"},
    {"Menú", "Options", "+"},
    {"LB", "L1", "L"},
    {"RB", "R1", "R"},
    {"cruceta ←", "cruceta ←", "cruceta ←"},
    {"cruceta →", "cruceta →", "cruceta →"},
    {"cruceta ↑", "cruceta ↑", "cruceta ↑"},
    {"cruceta ↓", "cruceta ↓", "cruceta ↓"},
    {"stick izquierdo", "joystick izquierdo", "stick izquierdo"},
    {"stick izquierdo pulsado", "L3", "stick izquierdo pulsado"},
}};

}  // namespace

std::string_view NombreDeBoton(BotonDelMando b, Marca m) { return kNombres[static_cast<size_t>(b)][static_cast<size_t>(m)]; }

}  // namespace garrofo
