/*
 * Keeps the keyboard's focus on the same thing while the list of targets changes under it. The
 * list is asked for again on every key, so a stored position alone could point at something else;
 * class and name are stored with it, and Enfocado uses them to find the target again. The moves
 * start from that corrected position and end in enfocar, which also shows the name.
 */
#include "scenes/foco.h"

#include "game/texto.h"

namespace garrofo {

namespace {

// With no target, clase keeps its old value; Enfocado does not read it while posicion is negative.
void fijar(Foco& f, int16_t pantalla, const std::vector<Objetivo>& objetivos, int posicion) {
    f.escena = pantalla;
    f.posicion = posicion;
    if (posicion < 0) {
        f.nombre.clear();
        return;
    }
    f.clase = objetivos[static_cast<size_t>(posicion)].clase;
    f.nombre = objetivos[static_cast<size_t>(posicion)].nombre;
}

}  // namespace

const Objetivo* Enfocado(Foco& f, int16_t pantalla, const std::vector<Objetivo>& objetivos) {
    const int n = static_cast<int>(objetivos.size());
    if (f.posicion < 0 || f.escena != pantalla || n == 0) {
        fijar(f, pantalla, objetivos, -1);
        return nullptr;
    }
    int donde = -1;
    for (int i = 0; i < n && donde < 0; ++i)
        if (objetivos[static_cast<size_t>(i)].clase == f.clase && objetivos[static_cast<size_t>(i)].nombre == f.nombre)
            donde = i;
    // With four targets and the focus on position 2, losing that one leaves three, and 2 is now
    // the one that followed it. Losing position 3 instead gives 3 < 3, false, so the focus wraps
    // to 0.
    if (donde < 0) donde = f.posicion < n ? f.posicion : 0;
    fijar(f, pantalla, objetivos, donde);
    return &objetivos[static_cast<size_t>(donde)];
}

namespace {

void enfocar(Juego& j, Foco& f, const std::vector<Objetivo>& objetivos, int donde) {
    fijar(f, j.pantalla, objetivos, donde);
    j.muestra.caption = f.nombre;
}

// Moves the focus `paso` at a time from the focused target (from before the first, or after the
// last, with none), wrapping, to the first target that `vale` accepts; the focused one is looked
// at last.
template <class Vale>
void moverHasta(Juego& j, Foco& f, int paso, Vale vale) {
    const std::vector<Objetivo> objetivos = ObjetivosDelMomento(j);
    const int n = static_cast<int>(objetivos.size());
    const int antes = Enfocado(f, j.pantalla, objetivos) ? f.posicion : (paso > 0 ? -1 : n);
    for (int i = 1; i <= n; ++i) {
        // The remainder of a negative number is negative in C++, so n is added and the remainder
        // taken again: from 0 backwards among three, -1 becomes 2. An empty list never gets here,
        // which avoids dividing by zero.
        const int donde = ((antes + i * paso) % n + n) % n;
        if (vale(objetivos[static_cast<size_t>(donde)])) return enfocar(j, f, objetivos, donde);
    }
}

}  // namespace

void MoverFoco(Juego& j, Foco& f, int paso) {
    moverHasta(j, f, paso, [](const Objetivo&) { return true; });
}

void CambiarDeGrupo(Juego& j, Foco& f) {
    const std::vector<Objetivo> objetivos = ObjetivosDelMomento(j);
    const Objetivo* o = Enfocado(f, j.pantalla, objetivos);
    const bool aLaLista = !o || o->clase != ClaseObjetivo::Entrada;
    // The scene's things come first in the targets, the entries after them.
    for (size_t i = 0; i < objetivos.size(); ++i)
        if ((objetivos[i].clase == ClaseObjetivo::Entrada) == aLaLista)
            return enfocar(j, f, objetivos, static_cast<int>(i));
}

void IrAlExtremo(Juego& j, Foco& f, bool ultimo) {
    const std::vector<Objetivo> objetivos = ObjetivosDelMomento(j);
    if (!objetivos.empty()) enfocar(j, f, objetivos, ultimo ? static_cast<int>(objetivos.size()) - 1 : 0);
}

void SaltarALetra(Juego& j, Foco& f, char letra) {
    const std::string buscada = Mayusculas(std::string(1, letra));
    // The search starts after the focused target, so repeating a letter steps through the names
    // that share it.
    moverHasta(j, f, 1, [&](const Objetivo& o) { return Mayusculas(o.nombre).starts_with(buscada); });
}

}  // namespace garrofo
