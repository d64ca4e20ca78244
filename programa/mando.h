#pragma once
// The pad in the game window: the pointer its stick moves, and its buttons' orders that need the
// pointer. Every press and every move makes the call the mouse makes at that point, through the
// session's one path; the front-end reads the pad, hands the stick and the buttons here, and draws
// the ring where `Puntero()` says.
#include <span>

#include "programa/acciones.h"
#include "vista/puntero.h"

namespace garrofo {

class Sesion;
struct Programa;

class Mando {
public:
    explicit Mando(Sesion& s) : s_(s) {}

    Punto Puntero() const { return p_; }
    ReglasDelPuntero reglas;

    // The stick held at `s` for `segundos` while the game window is on show: the pointer moves,
    // and what it comes over is shown as a mouse moving there would show it. `filas`: the boxes of
    // the inventory's rows on show, in the window's twips.
    void Mover(Stick s, double segundos, std::span<const Recuadro> filas);

    // What lies under the pointer now.
    LoDeDebajo Debajo(std::span<const Recuadro> filas) const;

    // The orders of the pad's own (MoverPuntero to VerboSiguiente); false for any other.
    bool Hacer(Orden o, std::span<const Recuadro> filas);

private:
    bool enElJuego() const;

    Sesion& s_;
    Punto p_ = PunteroAlEmpezar();
};

// The mouse's press on what lies under a point, and its move over it.
void PulsarEn(Programa& p, const LoDeDebajo& d);
void PasarPor(Juego& j, const LoDeDebajo& d);

// The verb `paso` places after (1) or before (-1) the sentence's, among those on show, wrapping;
// from no verb, the first or the last; after a sentence that has run, its own verb again. Pressed
// as a click on it would be.
void PasarVerbo(Programa& p, int paso);

}  // namespace garrofo
