// The game window's presses that may reach the rest of the program: a verb, the picks that may
// complete and run a sentence, and the ways out of the window.
#include <array>

#include "programa/programa.h"
#include "story/interprete.h"

namespace garrofo {

namespace {

// `nombres` is copied to the game's `veces`, which drops by one with each name picked.
struct DatosVerbo {
    const char* texto;
    int16_t nombres;
};

// What each verb puts on the command line, and how many names it then expects.
constexpr std::array<DatosVerbo, 5> kPalabrasDelVerbo{{
    {"Ir a ", 1},        // abrir
    {"Mirar ", 1},       // Mirar
    {"Hablar con ", 1},  // hablar
    {"Coger ", 1},       // coger
    {"Usar ", 2},        // usar
}};

// Gives a reference into `j`, so the caller reads the picture's present state. The return after
// the switch covers a value outside the enum.
Imagen& imagenDeVerbo(Juego& j, Verbo v) {
    switch (v) {
        case Verbo::Abrir: return j.abrir;
        case Verbo::Mirar: return j.Mirar;
        case Verbo::Hablar: return j.hablar;
        case Verbo::Coger: return j.coger;
        case Verbo::Usar: return j.usar;
    }
    return j.abrir;
}

}  // namespace

// Any window is asked for after the sentence has run, and the steps in `despues` wait inside
// `Programa` until that window closes.
void EjecutarAccion(Programa& p) {
    const Pendiente pendiente = EjecutarFrase(p.juego(), p.tk.SegundosDesdeMedianoche());
    if (pendiente.abrir) p.MostrarModal(*pendiente.abrir, pendiente.despues);
}

void PulsarVerbo(Programa& p, Verbo v) {
    Juego& j = p.juego();
    if (!imagenDeVerbo(j, v).visible) return;
    const DatosVerbo& d = kPalabrasDelVerbo[static_cast<size_t>(v)];
    // The whole caption is replaced, so a half-made sentence is dropped and the count of names
    // starts again.
    j.acciones.caption = d.texto;
    j.veces = d.nombres;
    BorrarRespuesta(j);
}

// The index of the matching row becomes the `Verbo`, so the table must keep the enum's order.
std::optional<Verbo> VerboDeLaFrase(const Juego& j) {
    for (size_t i = 0; i < kPalabrasDelVerbo.size(); ++i)
        if (j.acciones.caption.starts_with(kPalabrasDelVerbo[i].texto)) return static_cast<Verbo>(i);
    return std::nullopt;
}

// Leaves it to the callers to know that a name is expected. With "Usar ", `veces` starts at 2: the
// first name leaves 1 and the sentence waits, the second leaves 0 and it runs. With "Mirar " the
// first name already runs it.
void ElegirObjeto(Programa& p, std::string_view nombre) {
    Juego& j = p.juego();
    j.veces = static_cast<int16_t>(j.veces - 1);
    j.acciones.caption += nombre;
    PonerCon(j);
    if (j.veces <= 0) EjecutarAccion(p);
}

void PulsarActor(Programa& p, Actor a) {
    Juego& j = p.juego();
    // Comes before the test below, so it happens on a press even when no name is expected.
    EmpezarCamino(j, 7020);
    if (!PickEsperado(j)) return;
    ElegirObjeto(p, NombreDeActor(a));
}

void ElegirDeLista(Programa& p, int indice) {
    Juego& j = p.juego();
    if (indice < 0 || indice >= j.objetos.Count()) return;
    // The row is marked as selected even when the sentence takes no name.
    j.objetos.selected = indice;
    if (!PickEsperado(j)) return;
    const std::string nombre = j.objetos.entries[indice];  // the sentence may change the list
    ElegirObjeto(p, nombre);
}

void PulsarEscena(Programa& p, float x, float y) {
    // An empty name means the press adds nothing to the sentence, so the count is not lowered
    // here.
    const std::string nombre = PulsarEnEscena(p.juego(), x, y);
    if (!nombre.empty()) ElegirObjeto(p, nombre);
}

void ActuarSobre(Programa& p, const Objetivo& o) {
    switch (o.clase) {
        case ClaseObjetivo::Hotspot: PulsarEscena(p, o.x, o.y); break;
        case ClaseObjetivo::Actor: PulsarActor(p, o.actor); break;
        case ClaseObjetivo::Entrada: ElegirDeLista(p, o.entrada); break;
    }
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

void PulsarPalMenu(Programa& p) {
    p.Ocultar(Ventana::Juego);
    p.Mostrar(Ventana::Primero);
}

void CerrarJuego(Programa& p) {
    AutoguardarAntesDeIrse(p);
    p.Terminar();
}

}  // namespace garrofo
