#pragma once
// Reading the game aloud: what the player is shown, compared before and after every event,
// becomes speech. A new reply, dialogue line, diary page, end text or message box cuts off what
// is being said; a name (under the pointer or focused from the keyboard) never cuts off one of
// those: while one is being said the name is dropped.
#include <string>
#include <string_view>

#include "voz/voz.h"

namespace garrofo {

// What the player has been shown that speech cares about: "" for what is not on show. A hint is
// said at each ask, also when the same text is asked again; a loaded game says so, then its scene.
struct Visto {
    std::string escena, frase, resultado, resultado2, muestra, pagina, pista;
    int pistasPedidas = 0;
    int partidasCargadas = 0;
    bool operator==(const Visto&) const = default;
};

// A text as it is said: the signs an engine says nothing for, and that carry a meaning the
// sentence's words do not, in words ("Lineas, ¿?, Huella" as "Lineas, signos de interrogación,
// Huella"). What a window shows keeps its signs; only what is queued for speech changes.
std::string ParaDecir(std::string_view texto);

class Lector {
public:
    explicit Lector(Voz& voz) : voz_(voz) {}

    // An event starts: its first text cuts off what is being said, the ones after it wait.
    void NuevoEvento() { yaCorto_ = false; }
    // Says what changed since the last look.
    void Comparar(const Visto& ahora);
    // A text shown in a window of its own (a message box, the end): said as a text.
    void Texto(const std::string& t);

    // Speech on or off. Turning it on says so and starts from what is on show now; turning it off
    // says so, and then nothing more.
    void Encender(const Visto& ahora);
    void Apagar();
    // What is being said stops, and what waits is forgotten (a window that was being read closed).
    void Callar();
    bool Encendido() const { return encendido_; }

    // A target got the keyboard's focus: its name is said each time, as a name.
    void NombreEnfocado(std::string_view nombre);

private:
    void texto(const std::string& t);
    void nombre(const std::string& n);
    // Every text reaches the engine through these two, its signs in words.
    void decir(std::string_view t) { voz_.Decir(ParaDecir(t)); }
    void anadir(std::string_view t) { voz_.Anadir(ParaDecir(t)); }

    Voz& voz_;
    bool encendido_ = false;
    bool yaCorto_ = false;       // this event has cut off the speech once: what follows waits
    bool ultimoEsTexto_ = false; // what was said last is a text, not a name
    bool confirmando_ = false;   // the confirmation of turning on is what was said last
    Visto visto_;
};

// The texts spoken on turning speech on and off.
extern const std::string_view kVozEncendida;
extern const std::string_view kVozApagada;

}  // namespace garrofo
