#pragma once
// The game window `Juego`: the whole state of a game and every procedure and handler of it.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/modelo.h"
#include "game/texto.h"

namespace garrofo {

// Where the scene picture's top-left corner lies in the game window, in twips: the game's places of
// the actors are the window's, its hotspots the picture's.
struct Esquina {
    int left, top;
};
inline constexpr Esquina kEsquinaDeLaEscena{120, 120};

struct Juego {
    // The eleven game variables. Truth values are -1 / 0; the dialogue flags use 1 for running.
    int16_t Brebaje = 0;            // ingredients taken, 0..6; 1 once the brew is made
    int16_t CogiLaLlave = 0;        // -1 once the safe gave the main key
    int16_t HablarConFantasma = 0;
    int16_t HablarConVirgen = 0;
    int16_t Conversacion = 0;       // line of the running dialogue
    int16_t Andando = 0;            // phase of the walk-right frames
    int16_t AndandoPaTras = 0;      // phase of the walk-left frames
    int16_t pantalla = 0;           // current scene 1..12
    int16_t Pos = 0;                // walk target, twips
    int16_t veces = 0;              // names the chosen verb still expects
    int16_t ponCon = 0;             // -1 while " con " may be inserted

    Etiqueta acciones;                              // the command line
    Etiqueta muestra;                               // name under the pointer
    Etiqueta resultado{"", false};                  // reply; the monk's line in a dialogue
    Etiqueta Resultado2{"", false};                 // the partner's line in a dialogue
    Etiqueta pista{"", false};                      // a hint asked for, apart from the replies
    Etiqueta Label1{"Objetos", true};
    Lista objetos;                                  // the inventory
    Imagen Image1;                                  // scene picture
    Imagen Image3{true, Holder::Ninguno, 1200, 2400};  // the monk
    Imagen Virgen{false, Holder::Ninguno, 5640, 2520};    // where the game window places them: the
    Imagen Fantasma{false, Holder::Ninguno, 5640, 1800};  // order of the targets follows it
    Imagen abrir, Mirar, hablar, coger, usar;       // verbs
    Imagen Siguiente{false};
    Imagen PalMenu;
    Imagen PalPista;                                // "?": asks for a hint; hidden in a dialogue
    Temporizador Timer1, TimerAndando, AndandoAtras;
};

// How a scene change treats an actor image.
enum class Cambio : uint8_t { Igual, Mostrar, Ocultar };

// ---- the window itself
void CargarJuego(Juego& j);  // load step: a new game
void IrAPantalla(Juego& j, int16_t n, float x, Holder frame, Cambio fantasma, Cambio virgen);
void RestaurarEscena(Juego& j);  // after a saved game set `pantalla`

// ---- the ways replies are written
void MostrarRespuesta(Juego& j, std::string_view t);   // text, made visible
void MostrarRespuestaVacia(Juego& j);                  // "", made visible
void ReemplazarRespuesta(Juego& j, std::string_view t);  // text, visibility kept
void BorrarRespuesta(Juego& j);                        // "", hidden
void BorrarAmbasRespuestas(Juego& j);                  // both "", both hidden
void VaciarRespuesta(Juego& j);                        // "", visibility kept

// ---- inventory
bool CogerObjeto(Juego& j, std::string_view objeto);   // false when already held ("Mejor no.")
void QuitarObjeto(Juego& j, std::string_view objeto);

// ---- sentence builder
enum class Verbo : uint8_t { Abrir, Mirar, Hablar, Coger, Usar };
enum class Actor : uint8_t { Virgen, Fantasma };
bool PickEsperado(const Juego& j);
void PonerCon(Juego& j);
void AcabarAccion(Juego& j);

// ---- walking
void PasoDeCamino(Juego& j);       // tick of Timer1
void TickAndando(Juego& j);        // tick of TimerAndando
void TickAndandoAtras(Juego& j);   // tick of AndandoAtras
void EmpezarCamino(Juego& j, int16_t destino);

// ---- dialogue mode
void EmpezarConversacion(Juego& j);
void AcabarConversacion(Juego& j);

const char* NombreDeActor(Actor a);  // as a pick appends it

// ---- handlers of the window alone (those that reach other windows: programa/programa.h)
void MoverSobreActor(Juego& j, Actor a);
void MoverSobreEscena(Juego& j, float x, float y);
// A press on the scene picture at (x, y), twips: clears the replies and walks there; returns the
// name it picks for the sentence, "" when it picks none.
std::string PulsarEnEscena(Juego& j, float x, float y);
void PulsarSiguiente(Juego& j);

}  // namespace garrofo
