/*
 * Gathers pointers to pictures and draws nothing itself. The order of the pushes is the order of
 * drawing, so the present scene and the fixed figures go ahead of the neighbours. Scene pictures
 * also enter the set; the title and the fixed figures do not.
 */
#include "vista/dibujos_de_antemano.h"

#include "scenes/objetivos.h"
#include "vista/verbos.h"

namespace garrofo {

namespace {

// What the game window shows in any scene.
void figurasDelJuego(std::vector<const Dibujo*>& v) {
    for (Holder h : {Holder::Prota1, Holder::Prota2, Holder::Prota3, Holder::Prota4}) v.push_back(DibujoDe(h));
    for (const VerboDelJuego& verbo : kVerbos) v.push_back(&DibujoDe(verbo.figura));
    for (Figura f : {Figura::Menu, Figura::Pista, Figura::Siguiente, Figura::Virgen, Figura::Fantasma})
        v.push_back(&DibujoDe(f));
}

}  // namespace

DibujosPorAdelantado DibujosDeLaEscena(int16_t escena, const std::function<long long(const Dibujo&)>& bytes) {
    DibujosPorAdelantado a;
    if (const Dibujo* d = DibujoDe(HolderDeEscena(escena))) {
        a.dibujos.push_back(d);
        a.escenas.insert(d);
    }
    figurasDelJuego(a.dibujos);
    // As many neighbours as fit the budget: all of them at 2x, fewer at 3x.
    long long total = 0;
    for (int16_t n : EscenasVecinas(escena))
        if (const Dibujo* d = DibujoDe(HolderDeEscena(n))) {
            total += bytes(*d);
            // The picture is counted before the check, so the first to pass the budget ends the
            // search, even if a later one would fit: at 6 MiB each, two go in and the third,
            // making 18, stops it.
            if (total > kBytesDeVecinas) break;
            a.dibujos.push_back(d);
            a.escenas.insert(d);
        }
    return a;
}

DibujosPorAdelantado DibujosDelTitulo() { return {{&DibujoDe(Figura::Titulo)}, {}}; }

DibujosPorAdelantado DibujosDelInicio() {
    DibujosPorAdelantado a;
    a.dibujos.push_back(&DibujoDe(Figura::Titulo));
    const Dibujo* primera = DibujoDe(HolderDeEscena(1));
    a.dibujos.push_back(primera);
    a.escenas.insert(primera);
    figurasDelJuego(a.dibujos);
    return a;
}

}  // namespace garrofo
