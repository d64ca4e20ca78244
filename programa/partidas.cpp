/*
 * Lists the saved games, newest first, and loads or deletes the one picked. `PulsarPartidas` fills
 * `p.partidas` from disk and opens the window; the other calls work on that list through
 * `elegida`, which checks the index. Deleting takes two events: `PreguntarBorrar` opens a question
 * and `ContestarPregunta` acts on the answer.
 */
#include "programa/partidas.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "programa/programa.h"
#include "save/autoguardados.h"
#include "save/lugar.h"
#include "programa/guardar_cargar.h"
#include "save/partida.h"
#include "scenes/lugares.h"
#include "vista/partidas.h"

namespace garrofo {

namespace {

EntradaDePartida leer(const std::string& ruta, bool autoguardado, int64_t cuando) {
    Lectura l = LeerGuardado(ruta);
    return {ruta, autoguardado, cuando, std::move(l.partida), std::move(l.motivo)};
}

std::vector<EntradaDePartida> leerTodas(const Programa& p) {
    std::vector<EntradaDePartida> e;
    for (const FicheroGuardado& f : Autoguardados(p.autoguardado.carpeta)) e.push_back(leer(f.ruta, true, f.cuando));
    const std::string partida = RutaDePartida(p.partidaDeUsuario);
    // A missing file gets no entry, while one that exists but cannot be read is still listed, with
    // its reason.
    if (struct stat st{}; stat(partida.c_str(), &st) == 0) {
        // Seconds and nanoseconds joined in one number, so 5 s and 20 ns give 5000000020. The
        // autosaves' `cuando` must be in the same unit for the sort to hold.
        const int64_t cuando = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
        e.push_back(leer(partida, false, cuando));
    }
    // Stable, so on equal times the autosaves stay ahead of `partida`, which was added last.
    std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.cuando > b.cuando; });
    return e;
}

// The pointer goes into `entradas` and is lost when the list is read again. Null for an empty list
// or an index of -1.
EntradaDePartida* elegida(Programa& p) {
    auto& l = p.partidas;
    if (l.elegida < 0 || l.elegida >= static_cast<int>(l.entradas.size())) return nullptr;
    return &l.entradas[static_cast<size_t>(l.elegida)];
}

}  // namespace

void PulsarPartidas(Programa& p) {
    p.partidas = {leerTodas(p), 0};
    p.MostrarModal(Ventana::Partidas);
}

void ElegirPartida(Programa& p, int indice) {
    if (indice >= 0 && indice < static_cast<int>(p.partidas.entradas.size())) p.partidas.elegida = indice;
}

void CargarElegida(Programa& p) {
    const EntradaDePartida* e = elegida(p);
    if (!e || !e->partida) return;
    // Read again: the file may have changed since the list was read.
    const Lectura l = LeerGuardado(e->ruta);
    if (!l.partida) {
        p.Mensaje(NoSeCarga(e->ruta, l.motivo), "Error", Icono::Ninguno);
        return;
    }
    p.Ocultar(Ventana::Partidas);
    CargarYMostrar(p, *l.partida);
}

void BorrarElegida(Programa& p) {
    const EntradaDePartida* e = elegida(p);
    if (!e || !e->autoguardado) return;
    unlink(e->ruta.c_str());
    const int antes = p.partidas.elegida;
    // From here `e` no longer points to a valid entry, so the path is used before this.
    p.partidas.entradas = leerTodas(p);
    // Keeps the same place in the list, or the new last one: deleting index 3 of 4 leaves 3
    // entries and picks 2. An emptied list gives -1, meaning nothing picked.
    p.partidas.elegida = std::min(antes, static_cast<int>(p.partidas.entradas.size()) - 1);
    p.autoguardado.hay = !Autoguardados(p.autoguardado.carpeta).empty();
}

void PreguntarBorrar(Programa& p) {
    const EntradaDePartida* e = elegida(p);
    if (!e || !e->autoguardado || p.ventanas.Abierto(Cuadro::Pregunta)) return;
    p.ventanas.pregunta = PreguntaDeBorrar(*e);
    p.ventanas.Abrir(Cuadro::Pregunta);
}

void ContestarPregunta(Programa& p, bool si) {
    if (!p.ventanas.Abierto(Cuadro::Pregunta)) return;
    // Closed before deleting, whatever the answer. `BorrarElegida` checks the pick again for
    // itself.
    p.ventanas.Cerrar(Cuadro::Pregunta);
    if (si) BorrarElegida(p);
}

void CerrarPartidas(Programa& p) { p.Ocultar(Ventana::Partidas); }

}  // namespace garrofo
