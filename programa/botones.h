#pragma once
// A pad's buttons, by where they sit on the pad: the bottom face button is `A` whatever its maker
// prints on it. Each maker's names, for the list of keys and the notices.
#include <cstdint>
#include <string_view>

namespace garrofo {

enum class BotonDelMando : uint8_t {
    A, B, X, Y,                        // bottom, right, left, top
    Vista, Inicio,                     // the small buttons left and right of the middle
    LB, RB,                            // the shoulders
    Izquierda, Derecha, Arriba, Abajo,  // the D-pad
    Stick,                             // the left stick, moved rather than pressed
    StickPulsado,                      // the left stick pressed in
};

// Whose names the buttons take: as printed on the pad in hand (the lists show Xbox's by default).
enum class Marca : uint8_t { Xbox, PlayStation, Nintendo };

std::string_view NombreDeBoton(BotonDelMando b, Marca m);

}  // namespace garrofo
