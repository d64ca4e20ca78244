#pragma once
// The command interpreter: a finished sentence runs the first row that knows it. A row may open a
// side window; what comes after that is the program's to do, so the sentence returns it.
#include <optional>
#include <span>
#include <string_view>

#include "game/juego.h"
#include "story/filas.h"

namespace garrofo {

// What a sentence leaves to the program: the window a step opens (shown modally, with an empty
// visible reply before it), and the row's steps to run once that window has closed.
struct Pendiente {
    std::optional<Ventana> abrir;
    std::span<const Paso> despues;
};

// Runs the sentence on the command line; `segundos` (since midnight) seeds the random refusal.
Pendiente EjecutarFrase(Juego& j, long segundos);
// Runs `pasos` up to and including the first that opens a window.
Pendiente SeguirPasos(Juego& j, std::span<const Paso> pasos);

bool ContienePalabras(std::string_view palabras, std::string_view frase);
void RespuestaAlAzar(Juego& j, long segundos);
void ComprobarIngredientes(Juego& j);

}  // namespace garrofo
