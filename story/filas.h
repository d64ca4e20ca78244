#pragma once
// The story as data: rows of accepted sentences, an optional condition and the steps they run.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/juego.h"

namespace garrofo {

enum class Condicion : uint8_t { Ninguna, LlaveCogida };
enum class Companero : uint8_t { Virgen, Fantasma };

struct Paso {
    enum class Tipo : uint8_t {
        Responder,          // show reply `texto`
        Coger,              // CogerObjeto `texto`
        CogerIngrediente,   // CogerObjeto `texto`; counts it for the brew when it was new
        Quitar,             // QuitarObjeto `texto`
        IrA,                // IrAPantalla(escena, x, frame, fantasma, virgen)
        AbrirVentana,       // empty visible reply, then `ventana` shown modally
        Conversar,          // open the dialogue with `con`
    };
    Tipo tipo;
    std::string_view texto = {};
    int16_t escena = 0;
    float x = 0;
    Holder frame = Holder::Ninguno;
    Cambio fantasma = Cambio::Igual;
    Cambio virgen = Cambio::Igual;
    Ventana ventana = Ventana::Juego;
    Companero con = Companero::Virgen;
};

struct Fila {
    std::vector<std::string_view> frases;  // one, or both orders of a USAR ... CON ... sentence
    std::vector<Paso> pasos;
    Condicion condicion = Condicion::Ninguna;
};

// Step constructors, so that the tables read like the story.
inline Paso Responder(std::string_view t) { return {Paso::Tipo::Responder, t}; }
inline Paso Coger(std::string_view item) { return {Paso::Tipo::Coger, item}; }
inline Paso Ingrediente(std::string_view item) { return {Paso::Tipo::CogerIngrediente, item}; }
inline Paso Quitar(std::string_view item) { return {Paso::Tipo::Quitar, item}; }
inline Paso Ir(int16_t escena, float x, Holder frame, Cambio fantasma = Cambio::Igual,
               Cambio virgen = Cambio::Igual) {
    return {Paso::Tipo::IrA, {}, escena, x, frame, fantasma, virgen};
}
inline Paso Abrir(Ventana v) {
    Paso p{Paso::Tipo::AbrirVentana};
    p.ventana = v;
    return p;
}
inline Paso Conversar(Companero c) {
    Paso p{Paso::Tipo::Conversar};
    p.con = c;
    return p;
}

// Rows valid in every scene: the descriptions of the items.
std::span<const Fila> FilasComunes();
// Rows of scene 1..12; empty for any other number.
std::span<const Fila> FilasDeEscena(int16_t pantalla);
// Every item the story can put into the inventory.
std::span<const std::string_view> ObjetosDelJuego();

// Fallback replies.
extern const std::string_view kRespuestaMirar;
extern const std::string_view kRespuestaHablar;
extern const std::string_view kRespuestaIr;
std::span<const std::string_view> RespuestasAlAzar();
extern const std::string_view kTodosLosIngredientes;

}  // namespace garrofo
