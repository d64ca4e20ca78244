#pragma once
// The running program: its five windows and the toolkit they stand on.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/juego.h"
#include "side/caja.h"
#include "side/diario.h"
#include "programa/autoguardar.h"
#include "programa/partidas.h"
#include "programa/toolkit.h"
#include "programa/ventanas.h"
#include "scenes/foco.h"
#include "story/filas.h"
#include "story/pistas.h"

namespace garrofo {

struct Programa {
    explicit Programa(Toolkit& toolkit) : tk(toolkit) {}

    Toolkit& tk;
    LibroAbierto diario;
    CajaFuerte caja;
    Pistas pistas;  // in memory only: a saved game knows nothing of them
    bool terminado = false;  // the program has ended: no event is handled any more
    bool partidaDeUsuario = false;  // the saved game lives in the user's data folder (save/lugar.h)
    Autoguardado autoguardado;
    ListaDePartidas partidas;  // what the "Partidas" window lists
    int partidasCargadas = 0;  // games loaded this run: speech says each

    // The game window, created with a new game the first time anything refers to it.
    Juego& juego();
    bool JuegoCreado() const { return juego_.has_value(); }

    // ---- the windows: each call records the change in `ventanas`, tells the front-end, and
    // returns at once; closing a window or answering a box is an event of its own.
    Ventanas ventanas;
    void Mostrar(Ventana v);
    void Ocultar(Ventana v);
    // Shows a side window modally, loading it first when it is not loaded. `despues`, the steps
    // of the story row that opened it, run once it has closed.
    void MostrarModal(Ventana v, std::span<const Paso> despues = {});
    void Mensaje(const std::string& texto, const std::string& titulo, Icono icono);
    // At the end of every event: the steps left by rows whose window has closed meanwhile.
    void Seguir();

    // Ends the program at once, once the autosaves on their way are on disk.
    void Terminar();

private:
    std::optional<Juego> juego_;
    struct Despues {
        Ventana ventana;
        std::span<const Paso> pasos;
    };
    std::vector<Despues> esperando_;  // behind windows on show
    std::vector<Despues> listos_;     // their windows have closed
};

// The player answered the message box on show.
void ContestarCaja(Programa& p);
// The keys list (F1), over whatever is in front; asked again while it is up, it does nothing.
void AbrirTeclas(Programa& p);
void CerrarTeclas(Programa& p);

// ---- the game window's handlers that may reach other windows
void PulsarVerbo(Programa& p, Verbo v);
// The verb the command line starts with; none when it holds no verb.
std::optional<Verbo> VerboDeLaFrase(const Juego& j);
void ElegirObjeto(Programa& p, std::string_view nombre);
void PulsarActor(Programa& p, Actor a);
void ElegirDeLista(Programa& p, int indice);
void PulsarEscena(Programa& p, float x, float y);
void PulsarPalMenu(Programa& p);
void CerrarJuego(Programa& p);
// Runs the sentence on the command line, with the windows it opens.
void EjecutarAccion(Programa& p);
// The press a player's mouse would make on the target: the scene picture at its point (the
// sprite does not stand in the way), the actor's image, or a click on the entry.
void ActuarSobre(Programa& p, const Objetivo& o);
// Enter: `Siguiente` while it is on show, otherwise the press on the focused target.
void PulsarIntro(Programa& p, Foco& f);

}  // namespace garrofo
