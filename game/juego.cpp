/*
 * Sets the state that a new game, a scene change or a loaded game starts from, and writes the
 * reply labels. IrAPantalla takes the monk's place and frame from its caller, while
 * RestaurarEscena has only `pantalla` to go by and uses fixed ones. The reply functions differ in
 * whether they touch visibility.
 */
#include "game/juego.h"

namespace garrofo {

namespace {
void aplicar(Imagen& im, Cambio c) {
    if (c != Cambio::Igual) im.visible = (c == Cambio::Mostrar);
}
}  // namespace

void CargarJuego(Juego& j) {
    j.Brebaje = j.CogiLaLlave = j.HablarConFantasma = j.HablarConVirgen = j.Conversacion = 0;
    j.Image1.picture = Holder::Uno;
    j.Image3.top = 3520;
    j.Image3.left = 980;
    j.Andando = j.AndandoPaTras = 0;
    j.Image3.picture = Holder::Prota1;
    // A list that already holds something is kept, so a second load adds no second "Biblia".
    if (j.objetos.Count() == 0) j.objetos.AddItem("Biblia");
    j.pantalla = 1;
    j.ponCon = -1;
}

void IrAPantalla(Juego& j, int16_t n, float x, Holder frame, Cambio fantasma, Cambio virgen) {
    j.resultado.caption.clear();
    j.pantalla = n;
    j.Image1.picture = HolderDeEscena(n);
    // A walk still under way would otherwise go on moving the monk in the new scene.
    j.Timer1.enabled = j.TimerAndando.enabled = j.AndandoAtras.enabled = false;
    aplicar(j.Fantasma, fantasma);
    j.Image3.left = x;
    j.Image3.top = 3420;
    j.Image3.picture = frame;
    aplicar(j.Virgen, virgen);
}

void RestaurarEscena(Juego& j) {
    const Holder escena = HolderDeEscena(j.pantalla);
    // A number outside 1..12 leaves the window untouched.
    if (escena == Holder::Ninguno) return;
    j.Image3.left = 3040;
    j.Image3.top = 3420;
    j.Image3.picture = Holder::Prota3;
    j.Virgen.visible = j.pantalla == 2;
    j.Fantasma.visible = j.pantalla == 8;
    j.resultado.caption.clear();
    j.Resultado2.caption.clear();
    j.Image1.picture = escena;
}

void MostrarRespuesta(Juego& j, std::string_view t) {
    j.resultado.caption = t;
    j.resultado.visible = true;
}

void MostrarRespuestaVacia(Juego& j) { MostrarRespuesta(j, ""); }

void ReemplazarRespuesta(Juego& j, std::string_view t) { j.resultado.caption = t; }

void BorrarRespuesta(Juego& j) {
    j.resultado.caption.clear();
    j.resultado.visible = false;
}

void BorrarAmbasRespuestas(Juego& j) {
    j.Resultado2.caption.clear();
    j.Resultado2.visible = false;
    BorrarRespuesta(j);
}

void VaciarRespuesta(Juego& j) { j.resultado.caption.clear(); }

}  // namespace garrofo
