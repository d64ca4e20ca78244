#pragma once
// The whole solution, from a new game to the end window, as one list of moves and what must hold
// after each. The core tests play it on the handlers, the window tests with the mouse and with the
// keys: each its own way, the same moves and the same checks. No toolkit here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/juego.h"
#include "side/caja.h"
#include "story/filas.h"

namespace garrofo::recorrido {

enum class Jugada : uint8_t {
    Ir,            // the verb ("Ir a"), then `cosa`
    Verbo,         // the verb, then `cosa`
    UsarCon,       // the verb ("Usar"), `cosa`, then `objeto` from the list
    Conversacion,  // the verb ("Hablar con"), the actor `cosa`, then "Siguiente" to the end
    Diario,        // the verb ("Mirar"), `objeto` from the list: paged to its end, then put away
    Caja,          // the verb ("Usar"), `cosa`: the safe, then the combination
    Tirar,         // the verb ("Usar"), `objeto` from the list, the actor `cosa`: the end window, "Fin"
};

// The game's two counters.
struct Cuentas {
    int16_t brebaje;      // Juego::Brebaje
    int16_t cogiLaLlave;  // Juego::CogiLaLlave
};

using Inventario = std::vector<std::string>;

struct Paso {
    Jugada jugada;
    Verbo verbo;
    std::string_view cosa = {};    // a thing of the scene, or an actor's name
    std::string_view objeto = {};  // an entry of the inventory list
    // What must hold afterwards.
    int16_t escena;                              // the scene the monk is in
    std::vector<std::string_view> ganados = {};  // held now and not before the move
    std::optional<Cuentas> cuentas = {};
    std::optional<Inventario> inventario = {};   // the whole list, in order
    std::optional<std::string_view> respuesta = {};  // the reply, on show
};

// Each actor is on show in its own scene and nowhere else.
inline constexpr int16_t kEscenaDeLaVirgen = 2;
inline constexpr int16_t kEscenaDelFantasma = 8;

// The ghost's dialogue ends after this many presses of "Siguiente".
inline constexpr int kSiguientesDelFantasma = 9;
// The diary is read to its last page.
inline constexpr int kPaginasDelDiario = 7;
// The safe's combination.
inline constexpr Simbolo kCombinacion[] = {Simbolo::Antorcha, Simbolo::Sonrisa, Simbolo::DosLineas,
                                           Simbolo::Irreconocible, Simbolo::Huella};

inline const std::vector<Paso>& Pasos() {
    using J = Jugada;
    using V = Verbo;
    using C = Cuentas;
    using I = Inventario;
    static const std::vector<Paso> pasos = {
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Cementerio", .escena = 2,
         .cuentas = C{0, 0}, .inventario = I{"Biblia"}},
        {.jugada = J::Verbo, .verbo = V::Coger, .cosa = "Tierra", .escena = 2, .ganados = {"Gusano"},
         .cuentas = C{1, 0}, .inventario = I{"Biblia", "Gusano"}},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Principal", .escena = 1},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Casa", .escena = 4},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Pasillo", .escena = 5},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Puerta Izquierda", .escena = 6,
         .cuentas = C{1, 0}, .inventario = I{"Biblia", "Gusano"}},
        {.jugada = J::Verbo, .verbo = V::Mirar, .cosa = "Nevera", .escena = 6, .ganados = {"Tarro"}},
        {.jugada = J::Verbo, .verbo = V::Coger, .cosa = "Sofá", .escena = 6, .ganados = {"Llave Pequeña"},
         .cuentas = C{2, 0}, .inventario = I{"Biblia", "Gusano", "Tarro", "Llave Pequeña"}},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Puerta", .escena = 5},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Pasillo", .escena = 7},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Puerta Derecha", .escena = 8,
         .cuentas = C{2, 0}, .inventario = I{"Biblia", "Gusano", "Tarro", "Llave Pequeña"}},
        {.jugada = J::Verbo, .verbo = V::Mirar, .cosa = "Botiquín", .escena = 8, .ganados = {"Rata Muerta"},
         .cuentas = C{3, 0}, .inventario = I{"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta"}},
        {.jugada = J::Conversacion, .verbo = V::Hablar, .cosa = "Fantasma", .escena = 8},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Puerta", .escena = 7},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Puerta Izquierda", .escena = 9},
        {.jugada = J::Verbo, .verbo = V::Usar, .cosa = "Armario", .escena = 9, .ganados = {"Diario"},
         .cuentas = C{4, 0},
         .inventario = I{"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario"}},
        {.jugada = J::Diario, .verbo = V::Mirar, .objeto = "Diario", .escena = 9, .respuesta = ""},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Puerta", .escena = 7},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Pasillo", .escena = 5},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Puerta Derecha", .escena = 10,
         .cuentas = C{4, 0},
         .inventario = I{"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario"}},
        {.jugada = J::Verbo, .verbo = V::Coger, .cosa = "Sofá", .escena = 10, .ganados = {"Migas"}},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Pasillo", .escena = 11,
         .cuentas = C{5, 0},
         .inventario = I{"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas"}},
        {.jugada = J::Caja, .verbo = V::Usar, .cosa = "Caja Fuerte", .escena = 11, .ganados = {"Llave Principal"},
         .cuentas = C{5, -1},
         .inventario = I{"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas",
                         "Llave Principal"}},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Pasillo", .escena = 10},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Escaleras", .escena = 5},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Principal", .escena = 4, .cuentas = C{5, -1}},
        {.jugada = J::UsarCon, .verbo = V::Usar, .cosa = "Puerta", .objeto = "Llave Principal", .escena = 1,
         .cuentas = C{5, -1}},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Jardin", .escena = 3},
        {.jugada = J::UsarCon, .verbo = V::Usar, .cosa = "Sótano", .objeto = "Llave Pequeña", .escena = 12,
         .cuentas = C{5, -1}},
        {.jugada = J::Verbo, .verbo = V::Coger, .cosa = "Charco", .escena = 12, .ganados = {"Agua", "Brebaje"},
         .cuentas = C{1, -1},
         .inventario = I{"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas",
                         "Llave Principal", "Agua", "Brebaje"},
         .respuesta = kTodosLosIngredientes},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Puerta", .escena = 3},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Principal", .escena = 1},
        {.jugada = J::UsarCon, .verbo = V::Usar, .cosa = "Luna", .objeto = "Brebaje", .escena = 1,
         .ganados = {"Brebaje Lunar"}, .cuentas = C{1, -1},
         .inventario = I{"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas",
                         "Llave Principal", "Agua", "Brebaje Lunar"}},
        {.jugada = J::Ir, .verbo = V::Abrir, .cosa = "Cementerio", .escena = 2},
        {.jugada = J::Tirar, .verbo = V::Usar, .cosa = "Virgen", .objeto = "Brebaje Lunar", .escena = 2},
    };
    return pasos;
}

// The control name of a symbol's button on the safe's pad.
inline std::string_view ControlDelSimbolo(Simbolo s) {
    for (const BotonSimbolo& b : BotonesDeLaCaja())
        if (b.simbolo == s) return b.control;
    return {};
}

// A move, numbered from 1, for failure messages.
inline std::string Describir(size_t n, const Paso& p) {
    static constexpr std::string_view kVerbos[] = {"Ir a", "Mirar", "Hablar con", "Coger", "Usar"};
    std::string t = "move " + std::to_string(n + 1) + ": " + std::string(kVerbos[static_cast<size_t>(p.verbo)]);
    if (!p.cosa.empty()) t += " " + std::string(p.cosa);
    if (!p.objeto.empty()) t += " [" + std::string(p.objeto) + "]";
    return t;
}

}  // namespace garrofo::recorrido
