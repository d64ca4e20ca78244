#pragma once
// A scripted toolkit for the tests: records what the game asks for and plays the player inside
// modal windows.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "programa/sesion.h"
#include "voz_grabada.h"

namespace garrofo::test {

struct MensajeVisto {
    std::string texto, titulo;
    Icono icono;
};

class FakeToolkit : public Toolkit {
public:
    // Called while a modal window is shown; acts as the player would. When it returns with the
    // window still shown, the fake closes it with its close box.
    std::function<void(Ventana)> enModal;
    // The player acts only after the event, as on a real front-end: a window or a box stays open
    // (in the program's model) until an event of the test's closes or answers it.
    bool despues = false;
    Sesion* sesion = nullptr;

    std::set<Ventana> visibles;
    std::vector<Ventana> modales;  // every modal showing, in order
    std::vector<MensajeVisto> mensajes;
    int terminaciones = 0;
    long segundos = 0;

    bool Visible(Ventana v) const { return visibles.count(v) != 0; }

    void Mostrar(Ventana v) override { visibles.insert(v); }
    void Ocultar(Ventana v) override { visibles.erase(v); }
    void MostrarModal(Ventana v) override;
    void Mensaje(const std::string& texto, const std::string& titulo, Icono icono) override;
    void Terminar() override {
        ++terminaciones;
        visibles.clear();
    }
    long SegundosDesdeMedianoche() override { return segundos; }
};

// A program on a fake toolkit and a recording voice, built as a front-end builds it.
struct Banco {
    FakeToolkit tk;
    VozGrabada voz;
    Sesion s{tk, voz};
    Programa& p = s.programa();
    Banco() { tk.sesion = &s; }
    Juego& j() { return p.juego(); }
};

}  // namespace garrofo::test
