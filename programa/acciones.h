#pragma once
// Every key and pad button of the game, in one table: for each window, what the player can do, the
// keys and buttons that do it, and how the list of keys tells it. The front-end binds its keys and
// its pad from here, its keys box lists it, and README and the manual page show it. A key or a
// button only makes the call a click makes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "programa/botones.h"

namespace garrofo {

class Sesion;

// Where a key works: the window that takes it, or every window. In the order the list shows them.
enum class Ambito : uint8_t { Juego, Todas, Teclas, Diario, Caja, Fin, Menu, Partidas, Avisos };

enum class Orden : uint8_t {
    // done by the core, as the click would
    IrA, Mirar, Hablar, Coger, Usar,   // the verbs
    Siguiente, Anterior,               // the keyboard's focus among the targets
    CambiarDeGrupo, PrimerObjetivo, UltimoObjetivo,
    Letra,                             // the next target whose name starts with the key's letter
    Intro,                             // "Siguiente" in a dialogue, else the press on the focus
    Menu,                              // "Menú"
    Pista,                             // "?": a hint
    PaginaAnterior, PaginaSiguiente, YaLoHeLeido,  // the diary's buttons
    NiPutaIdea,                        // the safe's
    Fin,                               // the end window's
    CerrarPartidas,                    // "Partidas": closing it
    // done by the pad's pointer (programa/mando.h)
    MoverPuntero,                      // the stick: the pointer over the game window
    PulsarPuntero,                     // "Siguiente" in a dialogue, else a press at the pointer
    PunteroSiguiente, PunteroAnterior, // the keyboard's focus one target on, and the pointer to it
    VerboAnterior, VerboSiguiente,     // the verb before or after the sentence's, among those on show
    // done by the front-end
    VerTodoMientras,                   // every target shown while the key is held
    VerTodo,                           // every target shown, or not
    Teclas,                            // this list
    SeccionAnterior, SeccionSiguiente, PrimeraSeccion, UltimaSeccion,  // moving in it
    PaginaArriba, PaginaAbajo,
    Agrandar, Achicar, TamanoNormal,   // zoom
    PantallaCompleta,
    Voz,                               // reading aloud on or off
    BotonElegido,                      // presses the button that has the focus
    DelBoton,                          // the toolkit's own keys of a push button (Tab, Space)
    CargarPartida,                     // "Partidas": the focused button, or loading the entry
    BorrarPartida,                     // "Partidas": deleting an autosave, once the player says so
    BotonAnterior, BotonSiguiente,     // the keyboard's focus to the window's previous or next button
    FilaAnterior, FilaSiguiente,       // "Partidas": the entry above or below
    CerrarTeclas,                      // the keys box: closing it
    CerrarAviso,                       // a message box: its one button; the question: "No"
    PunteroMasRapido, PunteroMasLento, // the pointer's speed, kept among the preferences
    CambiarIman,                       // the pointer's magnet on or off, kept too
};

// One button of the pad.
struct Pulsador {
    BotonDelMando boton;
    Orden orden;
};

// One key: its name as the toolkit's portable key names write it ("Ctrl+L", "Right", "Esc").
struct Atajo {
    const char* tecla;
    Orden orden;
};

struct Accion {
    Ambito ambito;
    std::string_view teclas;  // as the list names them
    std::string_view que;     // what they do
    std::vector<Atajo> atajos;
    std::vector<Pulsador> botones = {};  // the pad's; none: a pad does not do it
};

std::span<const Accion> Acciones();

// The letter (A to Z) of a key name of the table ("C", "Shift+C"); 0 for any other.
char LetraDe(std::string_view tecla);

// The buttons of `a` as the list names them, in `m`'s names ("X, cruceta ← →"); "" for none.
std::string BotonesDe(const Accion& a, Marca m = Marca::Xbox);

// The order of button `b` in window `ventana` (the buttons of every window first); none when the
// button does nothing there.
const Orden* OrdenDelBoton(BotonDelMando b, Ambito ventana);

// The heading of the list's section for `a`.
std::string_view TituloDe(Ambito a);

// Does `o` through the session's one path of an event; `tecla` is the row's key name, for
// Orden::Letra. False for an order the front-end does.
bool Hacer(Sesion& s, Orden o, std::string_view tecla = {});

}  // namespace garrofo
