#pragma once
// Reading the game aloud: what the player is shown, compared before and after every handler,
// becomes speech. A new reply, dialogue line, diary page, end text or message box cuts off what
// is being said; a name (under the pointer or focused from the keyboard) never cuts off one of
// those: while one is being said the name is dropped.
//
// The reader stands between the program and its toolkit, so that it also speaks what a handler
// shows before it waits inside a modal window or a message box.
#include <functional>
#include <string>
#include <string_view>

#include "ui/toolkit.h"
#include "voz/voz.h"

namespace garrofo {

struct Programa;

class Lector : public Toolkit {
public:
    Lector(Toolkit& tk, Voz& voz) : tk_(tk), voz_(voz) {}

    // Runs one handler of the program and says what it changed.
    void Atender(Programa& p, const std::function<void(Programa&)>& manejador);

    // Speech on or off. Turning it on says so and starts from what is on show now.
    void Encender(Programa& p);
    void Apagar();
    bool Encendido() const { return encendido_; }

    // A target got the keyboard's focus: its name is said each time, as a name.
    void NombreEnfocado(std::string_view nombre);

    void Mostrar(Ventana v) override { tk_.Mostrar(v); }
    void Ocultar(Ventana v) override { tk_.Ocultar(v); }
    void MostrarModal(Ventana v) override;
    void Mensaje(const std::string& texto, const std::string& titulo, Icono icono) override;
    void Terminar() override { tk_.Terminar(); }
    long SegundosDesdeMedianoche() override { return tk_.SegundosDesdeMedianoche(); }

private:
    // What the player has been shown that speech cares about.
    struct Visto {
        std::string resultado, resultado2, muestra, pagina;
        bool operator==(const Visto&) const = default;
    };
    Visto ver() const;
    void comparar();
    void texto(const std::string& t);
    void nombre(const std::string& n);

    Toolkit& tk_;
    Voz& voz_;
    Programa* programa_ = nullptr;
    bool encendido_ = false;
    bool diarioAbierto_ = false;
    bool yaCorto_ = false;       // this handler has cut off the speech once: what follows waits
    bool ultimoEsTexto_ = false; // what was said last is a text, not a name
    Visto visto_;
};

// The text spoken on turning speech on.
extern const std::string_view kVozEncendida;

}  // namespace garrofo
