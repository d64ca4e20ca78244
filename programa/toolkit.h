#pragma once
// What the game needs from a windowing toolkit and cannot do by itself. The Qt binding
// implements it on real windows; the tests implement it with a scripted fake. What is on show is
// the program's model (programa/ventanas.h): these calls only tell the front-end of a change, and
// none of them waits.
#include <string>

#include "game/modelo.h"

namespace garrofo {

class Toolkit {
public:
    virtual ~Toolkit() = default;
    virtual void Mostrar(Ventana v) = 0;  // modeless
    virtual void Ocultar(Ventana v) = 0;
    // v is shown modally: other windows take no input until an event hides it; timers keep ticking.
    virtual void MostrarModal(Ventana v) = 0;
    // A modal message box with a single OK button, answered by the event ContestarCaja.
    virtual void Mensaje(const std::string& texto, const std::string& titulo, Icono icono) = 0;
    // Closes every window and ends the process. A binding that cannot leave at once must
    // return; the game then refuses every further event (Programa::terminado).
    virtual void Terminar() = 0;
    // The clock that reseeds the random refusals.
    virtual long SegundosDesdeMedianoche() = 0;
};

}  // namespace garrofo
