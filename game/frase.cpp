// Building the sentence: verbs, picks, " con ", and the names from the actors and the list.
#include <array>

#include "game/juego.h"

namespace garrofo {

namespace {

struct DatosVerbo {
    const char* texto;
    int16_t nombres;
};

constexpr std::array<DatosVerbo, 5> kVerbos{{
    {"Ir a ", 1},        // abrir
    {"Mirar ", 1},       // Mirar
    {"Hablar con ", 1},  // hablar
    {"Coger ", 1},       // coger
    {"Usar ", 2},        // usar
}};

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

const char* nombreDeActor(Actor a) { return a == Actor::Virgen ? "Virgen" : "Fantasma"; }

}  // namespace

void PulsarVerbo(Programa& p, Verbo v) {
    Juego& j = p.juego();
    if (!imagenDeVerbo(j, v).visible) return;
    const DatosVerbo& d = kVerbos[static_cast<size_t>(v)];
    j.acciones.caption = d.texto;
    j.veces = d.nombres;
    BorrarRespuesta(j);
}

bool PickEsperado(const Juego& j) { return !j.acciones.caption.empty() && j.veces > 0; }

void ElegirObjeto(Programa& p, std::string_view nombre) {
    Juego& j = p.juego();
    j.veces = static_cast<int16_t>(j.veces - 1);
    j.acciones.caption += nombre;
    PonerCon(j);
    if (j.veces <= 0) EjecutarAccion(p);
}

void PonerCon(Juego& j) {
    const std::string linea = Mayusculas(j.acciones.caption);
    if (linea.starts_with("USAR") && j.ponCon != 0 && linea.find(" CON ") == std::string::npos)
        j.acciones.caption += " con ";
    j.ponCon = -1;
}

void AcabarAccion(Juego& j) {
    j.ponCon = 0;
    j.veces = 0;
}

void PulsarActor(Programa& p, Actor a) {
    Juego& j = p.juego();
    EmpezarCamino(j, 7020);
    if (!PickEsperado(j)) return;
    ElegirObjeto(p, nombreDeActor(a));
}

void MoverSobreActor(Juego& j, Actor a) { j.muestra.caption = nombreDeActor(a); }

void ElegirDeLista(Programa& p, int indice) {
    Juego& j = p.juego();
    if (indice < 0 || indice >= j.objetos.Count()) return;
    j.objetos.selected = indice;
    if (!PickEsperado(j)) return;
    const std::string nombre = j.objetos.entries[indice];  // the sentence may change the list
    ElegirObjeto(p, nombre);
}

}  // namespace garrofo
