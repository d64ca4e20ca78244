#pragma once
// The autosaves of the game in play (save/autoguardados.h): written after every change of scene
// and when the program is left, never after "Fin"; only when the game changed; one file per game;
// and "Continuar", the title menu's way back to the newest one.
#include <string>
#include <string_view>

namespace garrofo {

class Escritor;
struct Programa;

struct Autoguardado {
    Escritor* escritor = nullptr;  // none: no autosaves at all (the tests of everything else)
    std::string carpeta;
    std::string nombre;  // the file of the game in play; empty until its first write
    std::string ultimo;  // the bytes last sent to disk, or of the game as it began or was loaded
    int juegos = 0;      // games named in this run
    bool hay = false;    // an autosave is on disk, or on its way there
    bool avisado = false;  // the one "Aviso" of a folder that cannot be written
};

// Turns autosaves on, in `carpeta`, written by `e`; notes whether there is one already.
void EmpezarAutoguardados(Programa& p, Escritor& e, std::string carpeta);

// Sends the game to its file, unless it is as it was last sent.
void Autoguardar(Programa& p);

// The game was loaded: it counts as written, and its next autosave starts a file of its own.
void OtraPartida(Programa& p);

// The program is being left by the player or the desktop: the game is autosaved and written
// before it ends. Nothing once the program has ended ("Fin" among the ways).
void AutoguardarAntesDeIrse(Programa& p);

// The title menu's extra buttons: "Continuar" before any game of this run, "Partidas" whenever
// an autosave exists. Without autosaves the menu is as it always was.
bool HayContinuar(Programa& p);
bool HayPartidas(const Programa& p);

// "Continuar": loads the newest autosave as "Cargar" loads `partida`.
void PulsarContinuar(Programa& p);

std::string NoSeAutoguarda(const std::string& carpeta, const std::string& motivo);
std::string NoSeCarga(const std::string& ruta, const std::string& motivo);

}  // namespace garrofo
