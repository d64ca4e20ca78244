#pragma once
// Which windows are on show, in which order, which one blocks the rest, and the message boxes
// waiting to be answered: the program's one answer to "where is the player", which every
// front-end draws and none keeps for itself.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/modelo.h"
#include "programa/acciones.h"

namespace garrofo {

// A message box with a single OK button.
struct Caja {
    std::string texto, titulo;
    Icono icono = Icono::Ninguno;
    bool operator==(const Caja&) const = default;
};

// The boxes of the program's own over the game's windows: the keys list (F1) and the question
// before deleting an autosave, which "Sí" or "No" answers.
enum class Cuadro : uint8_t { Teclas, Pregunta };

// What blocks everything else and takes the keys: a modal window, the message box on show or one
// of the program's boxes, whichever came up last.
struct Bloqueo {
    enum class Que : uint8_t { Ventana, Caja, Cuadro };
    Que que = Que::Ventana;
    Ventana ventana = Ventana::Primero;  // when it is a window
    Cuadro cuadro = Cuadro::Teclas;      // when it is one of the program's boxes
    bool operator==(const Bloqueo&) const = default;
};

struct Ventanas {
    std::vector<Ventana> aLaVista;  // bottom to top, in the order they were shown
    std::vector<Ventana> modales;   // those of them that block what lies under them, bottom to top
    std::deque<Caja> cajas;         // waiting to be answered: the first is on show
    std::vector<Cuadro> cuadros;    // the program's boxes on show, bottom to top
    std::string pregunta;           // what Cuadro::Pregunta asks

    bool Visible(Ventana v) const;
    bool Modal(Ventana v) const;
    bool Abierto(Cuadro c) const;
    // The modal window on top of the others, if any.
    std::optional<Ventana> QueBloquea() const;
    // The window in front: the modal one on top, else the top one on show.
    std::optional<Ventana> EnFrente() const;
    // What blocks, bottom to top: the modal windows, the box on show and the program's boxes, in
    // the order they came up.
    std::vector<Bloqueo> Pila() const;
    // What blocks everything else now, if anything does: the top of the pile.
    std::optional<Bloqueo> Encima() const;
    // Whether something other than `v` stands over it and takes its presses and keys.
    bool Bloqueada(Ventana v) const;
    // Whose keys work now: what blocks, else the window in front.
    std::optional<Ambito> AmbitoDelTeclado() const;

    void Mostrar(Ventana v, bool modal);  // on top of the rest
    void Ocultar(Ventana v);
    void Avisar(Caja c);  // shown at once when none waits, else after those that wait
    void Contestar();     // the box on show goes; the next waiting one shows
    void Abrir(Cuadro c);  // on top of everything; already open, it stays where it is
    void Cerrar(Cuadro c);

private:
    // When each came up, to tell which came last: the modal windows' beside `modales`, the
    // box on show's, the program's boxes' beside `cuadros`.
    int reloj_ = 0;
    std::vector<int> cuandoModales_;
    int cuandoCaja_ = 0;
    std::vector<int> cuandoCuadros_;
};

// The keys' section of a window.
Ambito AmbitoDe(Ventana v);

}  // namespace garrofo
