/*
 * Turns the pad's stick and buttons into the presses and moves a mouse would make. `Mando` keeps
 * the pointer's place; `Debajo` finds what lies there, and `PulsarEn` or `PasarPor` acts on it
 * inside an event handed to the session. The focus and the pointer are kept together: stepping the
 * focus also carries the pointer to the focused target. The row boxes are passed in with each call
 * and not stored.
 */
#include "programa/mando.h"

#include "programa/pedir_pista.h"
#include "programa/sesion.h"
#include "vista/verbos.h"

namespace garrofo {

void PulsarEn(Programa& p, const LoDeDebajo& d) {
    using Q = LoDeDebajo::Que;
    switch (d.que) {
        case Q::Nada: break;
        case Q::Escena: PulsarEscena(p, d.en.x, d.en.y); break;
        case Q::Actor: PulsarActor(p, d.actor); break;
        case Q::Entrada: ElegirDeLista(p, d.fila); break;
        case Q::Verbo: PulsarVerbo(p, d.verbo); break;
        case Q::Siguiente: PulsarSiguiente(p.juego()); break;
        case Q::Menu: PulsarPalMenu(p); break;
        case Q::Pista: PedirPista(p); break;
    }
}

void PasarPor(Juego& j, const LoDeDebajo& d) {
    // Only the scene picture and the actors tell what is under a moving mouse.
    if (d.que == LoDeDebajo::Que::Escena) MoverSobreEscena(j, d.en.x, d.en.y);
    if (d.que == LoDeDebajo::Que::Actor) MoverSobreActor(j, d.actor);
}

void PasarVerbo(Programa& p, int paso) {
    const Juego& j = p.juego();
    const int n = static_cast<int>(std::size(kVerbos));
    const std::optional<Verbo> ahora = VerboDeLaFrase(j);
    // A sentence already run: its verb again first, as the player most often wants it.
    if (ahora && !PickEsperado(j) && (j.*VerboDe(*ahora).imagen).visible) return PulsarVerbo(p, *ahora);
    // With no verb in the sentence the start lies just outside the list: -1 going forward, so the
    // first step lands on 0, or `n` going back, so it lands on `n - 1`.
    const int desde = ahora ? static_cast<int>(*ahora) : (paso > 0 ? -1 : n);
    for (int i = 1; i <= n; ++i) {
        // Adding `n` before the second remainder keeps the index from going negative: with `n` 5,
        // from 0 with a step of -1, -1 % 5 is -1, then 4. After `n` steps the search has tried
        // each verb once, and if none is visible nothing is pressed.
        const VerboDelJuego& v = kVerbos[static_cast<size_t>(((desde + i * paso) % n + n) % n)];
        if ((j.*v.imagen).visible) return PulsarVerbo(p, v.verbo);
    }
}

// `JuegoCreado` is asked first because `juego()` would create a game as a side effect.
bool Mando::enElJuego() const {
    Programa& p = s_.programa();
    return !s_.Terminado() && p.JuegoCreado() && p.ventanas.Visible(Ventana::Juego);
}

LoDeDebajo Mando::Debajo(std::span<const Recuadro> filas) const {
    if (!s_.programa().JuegoCreado()) return {};
    return LoQueHayBajo(s_.programa().juego(), p_, filas);
}

void Mando::Mover(Stick s, double segundos, std::span<const Recuadro> filas) {
    if (!enElJuego()) return;
    const Punto q = MoverPuntero(p_, s, segundos, BlancosDelPuntero(s_.programa().juego(), s_.Objetivos(), filas), reglas);
    // A pointer that has not moved sends no event.
    if (q.x == p_.x && q.y == p_.y) return;
    p_ = q;
    const LoDeDebajo d = Debajo(filas);
    if (d.que == LoDeDebajo::Que::Escena || d.que == LoDeDebajo::Que::Actor)
        s_.Atender([d](Programa& p) { PasarPor(p.juego(), d); });
}

bool Mando::Hacer(Orden o, std::span<const Recuadro> filas) {
    switch (o) {
        // Counted as handled although nothing is done here: the stick's movement goes through
        // `Mover`.
        case Orden::MoverPuntero: return true;
        case Orden::PulsarPuntero:
            if (!enElJuego()) return true;
            // What lies under the pointer is worked out now and copied into the event. While
            // `Siguiente` shows, the press goes to it wherever the pointer is.
            s_.Atender([d = Debajo(filas)](Programa& p) {
                if (p.juego().Siguiente.visible) PulsarSiguiente(p.juego());
                else PulsarEn(p, d);
            });
            return true;
        case Orden::PunteroSiguiente:
        case Orden::PunteroAnterior: {
            if (!enElJuego()) return true;
            s_.MoverFoco(o == Orden::PunteroSiguiente ? 1 : -1);
            const Objetivo* f = s_.Enfocado();
            if (!f) return true;
            // The focused target's index in the session's list, which is what `Blanco::objetivo`
            // is compared with: the third target gives 2. If no spot matches, the pointer stays
            // where it is.
            const int donde = static_cast<int>(f - s_.Objetivos().data());
            for (const Blanco& b : BlancosDelPuntero(s_.programa().juego(), s_.Objetivos(), filas))
                if (b.objetivo == donde) p_ = b.punto;
            return true;
        }
        case Orden::VerboAnterior:
        case Orden::VerboSiguiente:
            if (enElJuego()) s_.Atender([paso = o == Orden::VerboSiguiente ? 1 : -1](Programa& p) { PasarVerbo(p, paso); });
            return true;
        default: return false;
    }
}

}  // namespace garrofo
