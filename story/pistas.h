#pragma once
// Hints as data: what the player is after now, and three texts for it that nudge first and tell
// last. The first row whose condition holds is the objective of the moment.
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/juego.h"

namespace garrofo {

enum class Meta : uint8_t {
    HablarConLaVirgen, Gusano, Tarro, LlavePequena, Rata, HablarConElFantasma, Diario, LeerElDiario,
    Migas, CajaFuerte, Agua, Sotano, SalirDeLaCasa, BrebajeLunar, Tirar,
};

// What the player has done that the game keeps nowhere; the hints learn it as it happens.
enum class Hecho : uint8_t { OidaLaVirgen, OidoElFantasma, LeidaLaReceta };
using Hechos = std::bitset<3>;

// What the window a move opens asks of the player before it goes away.
enum class Luego : uint8_t {
    Nada,
    Conversar,  // "Siguiente" to the end of the dialogue
    Leer,       // the diary paged up to the recipe, then put away
    Marcar,     // the safe's buttons `botones`, in order
    Fin,        // the end window's "Fin"
};

// One move of an answer, as the player makes it: the verb, then the names picked after it
// (things of the scene, actors, entries of the list).
struct Jugada {
    Verbo verbo;
    std::vector<std::string_view> cosas;
    Luego luego = Luego::Nada;
    std::vector<std::string_view> botones = {};  // captions on the safe's pad
};

struct CuandoPista {
    std::vector<std::string_view> con = {};  // held, every one
    std::vector<std::string_view> sin = {};  // held, none
    std::optional<Hecho> sinHecho = {};  // not done yet
    bool enLaCasa = false;            // only inside the mansion (scenes 4..11)
};

struct FilaDePista {
    Meta meta;
    CuandoPista cuando;
    int16_t lugar;  // the scene where the answer is done; 0 for anywhere. A row whose scene
                    // cannot be reached on foot from here waits.
    std::string_view empujon;     // where to look or what to think about
    std::string_view indicacion;  // what to do, roughly
    std::string_view respuesta;   // the exact moves, in the place
    std::vector<Jugada> jugadas;  // those moves
};

std::span<const FilaDePista> FilasDePistas();

// The row of the objective of the moment; null when none holds.
const FilaDePista* FilaDelMomento(const Juego& j, Hechos hechos);

// The answer as it is shown from scene `pantalla`: the row's own where it is done, else the first
// step of the walk there.
struct Respuesta {
    std::string texto;
    std::vector<Jugada> jugadas;
};
Respuesta RespuestaDesde(const FilaDePista& f, int16_t pantalla);

// The lead that sets a hint apart from the monk's replies.
extern const std::string_view kPista;

// The hints' memory of this game: the objective asked about last, how many of its texts have
// been shown (0..3), how many asks there were, and what the player has done. Never saved.
struct Pistas {
    Meta meta = Meta::HablarConLaVirgen;
    int nivel = 0;
    int pedidas = 0;
    Hechos hechos;
};

}  // namespace garrofo
