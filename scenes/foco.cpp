#include "scenes/foco.h"
#include "programa/programa.h"

namespace garrofo {

namespace {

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
    if (donde < 0) donde = f.posicion < n ? f.posicion : 0;
    fijar(f, pantalla, objetivos, donde);
    return &objetivos[static_cast<size_t>(donde)];
}

void MoverFoco(Programa& p, Foco& f, int paso) {
    Juego& j = p.juego();
    const std::vector<Objetivo> objetivos = ObjetivosDelMomento(j);
    const int n = static_cast<int>(objetivos.size());
    if (n == 0) return;
    const int antes = Enfocado(f, j.pantalla, objetivos) ? f.posicion : (paso > 0 ? -1 : n);
    fijar(f, j.pantalla, objetivos, ((antes + paso) % n + n) % n);
    j.muestra.caption = f.nombre;
}

void PulsarIntro(Programa& p, Foco& f) {
    Juego& j = p.juego();
    if (j.Siguiente.visible) {
        PulsarSiguiente(j);
        return;
    }
    const std::vector<Objetivo> objetivos = ObjetivosDelMomento(j);
    if (const Objetivo* o = Enfocado(f, j.pantalla, objetivos)) ActuarSobre(p, *o);
}

}  // namespace garrofo
