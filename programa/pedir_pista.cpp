/*
 * Gives hints in rising detail and decides how long each stays on show. `PedirPista` picks the row
 * for the moment using the facts that `SeguirPistas` gathers. For the second to work, the caller
 * takes `MomentoDe` before an event and passes it in afterwards.
 */
#include "programa/pedir_pista.h"

#include <algorithm>

#include "programa/programa.h"
#include "side/diario.h"
#include "story/pistas.h"

namespace garrofo {

void PedirPista(Programa& p) {
    Juego& j = p.juego();
    if (!j.PalPista.visible) return;
    const FilaDePista* f = FilaDelMomento(j, p.pistas.hechos);
    if (!f) return;
    Pistas& s = p.pistas;
    if (f->meta != s.meta) {
        s.meta = f->meta;
        s.nivel = 0;
    }
    const std::string texto = s.nivel == 0   ? std::string(f->empujon)
                              : s.nivel == 1 ? std::string(f->indicacion)
                                             : RespuestaDesde(*f, j.pantalla).texto;
    // The level goes 0, 1, 2, 3 and stops; 2 and 3 both give the answer, worked out afresh from
    // the present scene.
    s.nivel = std::min(s.nivel + 1, 3);
    ++s.pedidas;
    j.pista = {std::string(kPista) + texto, true};
}

Momento MomentoDe(Programa& p) {
    if (!p.JuegoCreado()) return {};
    const Juego& j = p.juego();
    return {j.acciones.caption, j.resultado, j.Resultado2, j.pantalla};
}

void SeguirPistas(Programa& p, const Momento& antes) {
    if (!p.JuegoCreado()) return;
    Juego& j = p.juego();
    Hechos& h = p.pistas.hechos;
    if (j.HablarConVirgen == 1) h.set(static_cast<size_t>(Hecho::OidaLaVirgen));
    if (j.HablarConFantasma == 1) h.set(static_cast<size_t>(Hecho::OidoElFantasma));
    if (p.diario.cargado && p.diario.pagina >= kPaginaDeLaReceta) h.set(static_cast<size_t>(Hecho::LeidaLaReceta));
    // Asking for a hint changes nothing in `Momento`, so a new hint survives its own event.
    if (j.pista.visible && MomentoDe(p) != antes) j.pista = {"", false};
}

void OlvidarPistas(Programa& p) {
    p.pistas = {};
    p.juego().pista = {"", false};
}

}  // namespace garrofo
