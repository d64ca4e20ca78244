/*
 * Keeps the lists of windows on show, modal windows, message boxes and program boxes, and works
 * out from them what blocks and whose keys apply. The counter reloj_ stamps each modal window and
 * program box as it comes up, and the message box when it reaches the head of its queue. Pila
 * sorts by those stamps, and Encima, Bloqueada and AmbitoDelTeclado follow its top. The stamp
 * vectors match their lists index by index, so both must change together.
 */
#include "programa/ventanas.h"

#include <algorithm>

namespace garrofo {

namespace {
template <class T>
bool esta(const std::vector<T>& vs, T v) {
    return std::find(vs.begin(), vs.end(), v) != vs.end();
}
void quitar(std::vector<Ventana>& vs, Ventana v) { vs.erase(std::remove(vs.begin(), vs.end(), v), vs.end()); }
// Takes `v` out of `vs` and its time out of `cuando`, which runs beside it.
template <class T>
void quitar(std::vector<T>& vs, std::vector<int>& cuando, T v) {
    // Goes from the back so that an erase does not shift the elements still to be visited.
    for (size_t i = vs.size(); i-- > 0;)
        if (vs[i] == v) {
            vs.erase(vs.begin() + static_cast<std::ptrdiff_t>(i));
            cuando.erase(cuando.begin() + static_cast<std::ptrdiff_t>(i));
        }
}
}  // namespace

bool Ventanas::Visible(Ventana v) const { return esta(aLaVista, v); }
bool Ventanas::Modal(Ventana v) const { return esta(modales, v); }
bool Ventanas::Abierto(Cuadro c) const { return esta(cuadros, c); }

std::optional<Ventana> Ventanas::QueBloquea() const {
    if (modales.empty()) return std::nullopt;
    return modales.back();
}

std::optional<Ventana> Ventanas::EnFrente() const {
    if (auto v = QueBloquea()) return v;
    if (aLaVista.empty()) return std::nullopt;
    return aLaVista.back();
}

std::vector<Bloqueo> Ventanas::Pila() const {
    std::vector<std::pair<int, Bloqueo>> pila;
    for (size_t i = 0; i < modales.size(); ++i) pila.push_back({cuandoModales_[i], {Bloqueo::Que::Ventana, modales[i]}});
    // Only the box on show enters the pile, however many wait, so one stamp is enough for the
    // queue.
    if (!cajas.empty()) pila.push_back({cuandoCaja_, {Bloqueo::Que::Caja}});
    for (size_t i = 0; i < cuadros.size(); ++i) pila.push_back({cuandoCuadros_[i], {Bloqueo::Que::Cuadro, {}, cuadros[i]}});
    std::sort(pila.begin(), pila.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Bloqueo> orden;
    for (const auto& [cuando, b] : pila) orden.push_back(b);
    return orden;
}

std::optional<Bloqueo> Ventanas::Encima() const {
    const std::vector<Bloqueo> pila = Pila();
    if (pila.empty()) return std::nullopt;
    return pila.back();
}

bool Ventanas::Bloqueada(Ventana v) const {
    const auto b = Encima();
    // A modal window is also blocked when a later modal window or box lies over it.
    return b && !(b->que == Bloqueo::Que::Ventana && b->ventana == v);
}

std::optional<Ambito> Ventanas::AmbitoDelTeclado() const {
    const auto b = Encima();
    if (!b) {
        if (aLaVista.empty()) return std::nullopt;
        return AmbitoDe(aLaVista.back());
    }
    switch (b->que) {
        case Bloqueo::Que::Ventana: return AmbitoDe(b->ventana);
        case Bloqueo::Que::Caja: return Ambito::Avisos;
        case Bloqueo::Que::Cuadro: return b->cuadro == Cuadro::Teclas ? Ambito::Teclas : Ambito::Avisos;
    }
    return std::nullopt;
}

void Ventanas::Mostrar(Ventana v, bool modal) {
    // Removing it first makes a second showing raise the window instead of listing it twice; shown
    // again without `modal`, it stops blocking.
    quitar(aLaVista, v);
    quitar(modales, cuandoModales_, v);
    aLaVista.push_back(v);
    if (!modal) return;
    modales.push_back(v);
    cuandoModales_.push_back(++reloj_);
}

void Ventanas::Ocultar(Ventana v) {
    quitar(aLaVista, v);
    quitar(modales, cuandoModales_, v);
}

void Ventanas::Avisar(Caja c) {
    cajas.push_back(std::move(c));
    // A box that has to wait gets its stamp in Contestar, when it comes on show.
    if (cajas.size() == 1) cuandoCaja_ = ++reloj_;
}

void Ventanas::Contestar() {
    if (cajas.empty()) return;
    cajas.pop_front();
    // The next box counts as coming up now: if the keys list was stamped 3 over a box stamped 2,
    // the next box gets 4 and goes on top.
    if (!cajas.empty()) cuandoCaja_ = ++reloj_;
}

void Ventanas::Abrir(Cuadro c) {
    if (Abierto(c)) return;
    cuadros.push_back(c);
    cuandoCuadros_.push_back(++reloj_);
}

void Ventanas::Cerrar(Cuadro c) {
    quitar(cuadros, cuandoCuadros_, c);
    if (c == Cuadro::Pregunta) pregunta.clear();
}

Ambito AmbitoDe(Ventana v) {
    switch (v) {
        case Ventana::Primero: return Ambito::Menu;
        case Ventana::Juego: return Ambito::Juego;
        case Ventana::LibroAbierto: return Ambito::Diario;
        case Ventana::CajaFuerte: return Ambito::Caja;
        case Ventana::YasTa: return Ambito::Fin;
        case Ventana::Partidas: return Ambito::Partidas;
    }
    return Ambito::Juego;
}

}  // namespace garrofo
