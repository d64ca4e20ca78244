// Where the player is: what blocks the rest and whose keys work, as the program's model says it
// for every front-end, whatever came up in whatever order.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "programa/ventanas.h"

namespace garrofo::test {
namespace {

using Q = Bloqueo::Que;

// One action on the model and the state expected right after it, so a step also fails when it
// disturbs something it should have left alone.
struct Paso {
    const char* que;
    std::function<void(Ventanas&)> hacer;
    std::optional<Bloqueo> encima;  // what blocks after it
    std::optional<Ambito> teclado;  // whose keys work after it
    // Compared only while the game window is visible; for a step without that window the value is
    // not checked.
    bool juegoBloqueado;
};

// The steps run in order on one model, so each builds on what the earlier ones left open.
struct Caso {
    const char* que;
    std::vector<Paso> pasos;
};

Bloqueo ventana(Ventana v) { return {Q::Ventana, v}; }
constexpr Bloqueo kCaja{Q::Caja};
// The window precedes the Cuadro in the initialiser, so some value has to stand there to reach it;
// kPregunta does the same.
constexpr Bloqueo kTeclas{Q::Cuadro, Ventana::Primero, Cuadro::Teclas};
constexpr Bloqueo kPregunta{Q::Cuadro, Ventana::Primero, Cuadro::Pregunta};
// The flag is false for the windows that must leave nothing blocked (Juego, Primero) and true for
// those that must block the rest (LibroAbierto, Partidas).
const auto juego = [](Ventanas& v) { v.Mostrar(Ventana::Juego, false); };
const auto diario = [](Ventanas& v) { v.Mostrar(Ventana::LibroAbierto, true); };
const auto aviso = [](Ventanas& v) { v.Avisar({"texto", "Aviso", Icono::Aviso}); };
// Names no box: it answers the one in front. With two waiting, the first call leaves the other,
// and only the second uncovers what lay beneath.
const auto contestar = [](Ventanas& v) { v.Contestar(); };
// One case runs this twice in a row and then closes once, which must uncover the box below:
// opening an open list adds no second entry.
const auto teclas = [](Ventanas& v) { v.Abrir(Cuadro::Teclas); };
const auto sinTeclas = [](Ventanas& v) { v.Cerrar(Cuadro::Teclas); };

// Traced on the waiting boxes: two avisos and then F1 leave kTeclas on top; the first answer
// brings the second box over the list, so kCaja, and the second answer uncovers kTeclas.
TEST(Ventanas, WhatCameUpLastBlocksTheRestAndTakesTheKeys) {
    const Caso casos[] = {
        {"a window, then a side window over it, closed",
         {{"game", juego, std::nullopt, Ambito::Juego, false},
          {"diary", diario, ventana(Ventana::LibroAbierto), Ambito::Diario, true},
          {"diary read", [](Ventanas& v) { v.Ocultar(Ventana::LibroAbierto); }, std::nullopt, Ambito::Juego, false}}},
        {"the keys list over a box over the diary, each gone in turn",
         {{"game", juego, std::nullopt, Ambito::Juego, false},
          {"diary", diario, ventana(Ventana::LibroAbierto), Ambito::Diario, true},
          {"box", aviso, kCaja, Ambito::Avisos, true},
          {"F1", teclas, kTeclas, Ambito::Teclas, true},
          {"F1 again", teclas, kTeclas, Ambito::Teclas, true},
          {"keys closed", sinTeclas, kCaja, Ambito::Avisos, true},
          {"box answered", contestar, ventana(Ventana::LibroAbierto), Ambito::Diario, true}}},
        {"a box that comes while the keys list is up lies over it",
         {{"game", juego, std::nullopt, Ambito::Juego, false},
          {"F1", teclas, kTeclas, Ambito::Teclas, true},
          {"box", aviso, kCaja, Ambito::Avisos, true},
          {"box answered", contestar, kTeclas, Ambito::Teclas, true},
          {"keys closed", sinTeclas, std::nullopt, Ambito::Juego, false}}},
        {"the next waiting box comes up over what came meanwhile",
         {{"game", juego, std::nullopt, Ambito::Juego, false},
          {"box", aviso, kCaja, Ambito::Avisos, true},
          {"second box", aviso, kCaja, Ambito::Avisos, true},
          {"F1", teclas, kTeclas, Ambito::Teclas, true},
          {"first answered", contestar, kCaja, Ambito::Avisos, true},
          {"second answered", contestar, kTeclas, Ambito::Teclas, true}}},
        {"a side window that a story row opens while the keys list is up lies over it",
         {{"game", juego, std::nullopt, Ambito::Juego, false},
          {"F1", teclas, kTeclas, Ambito::Teclas, true},
          {"diary", diario, ventana(Ventana::LibroAbierto), Ambito::Diario, true},
          {"diary read", [](Ventanas& v) { v.Ocultar(Ventana::LibroAbierto); }, kTeclas, Ambito::Teclas, true}}},
        {"the question before deleting, over \"Partidas\"",
         {{"title menu", [](Ventanas& v) { v.Mostrar(Ventana::Primero, false); }, std::nullopt, Ambito::Menu, false},
          {"Partidas", [](Ventanas& v) { v.Mostrar(Ventana::Partidas, true); }, ventana(Ventana::Partidas), Ambito::Partidas, false},
          {"Supr",
           [](Ventanas& v) {
               v.pregunta = "¿Borrar?";
               v.Abrir(Cuadro::Pregunta);
           },
           kPregunta, Ambito::Avisos, false},
          {"No", [](Ventanas& v) { v.Cerrar(Cuadro::Pregunta); }, ventana(Ventana::Partidas), Ambito::Partidas, false}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A fresh model for each case, so nothing one case leaves open can block the next.
        Ventanas v;
        for (const Paso& p : c.pasos) {
            SCOPED_TRACE(p.que);
            p.hacer(v);
            EXPECT_EQ(v.Encima(), p.encima);
            EXPECT_EQ(v.AmbitoDelTeclado(), p.teclado);
            if (v.Visible(Ventana::Juego)) {
                EXPECT_EQ(v.Bloqueada(Ventana::Juego), p.juegoBloqueado);
            }
            // The pile ends in what blocks.
            const auto pila = v.Pila();
            // Emptiness is asked first because back() needs an element; an empty pile has to go
            // with no blocker at all.
            EXPECT_EQ(pila.empty() ? std::nullopt : std::optional(pila.back()), p.encima);
        }
    }
}

TEST(Ventanas, TheQuestionGoesWithItsBox) {
    Ventanas v;
    v.pregunta = "¿Borrar?";
    v.Abrir(Cuadro::Pregunta);
    v.Cerrar(Cuadro::Pregunta);
    // Closing must clear the text as well as take the box down, or the old question would stay in
    // the model.
    EXPECT_EQ(v.pregunta, "");
    EXPECT_FALSE(v.Abierto(Cuadro::Pregunta));
    EXPECT_TRUE(v.Pila().empty());
}

}  // namespace
}  // namespace garrofo::test
