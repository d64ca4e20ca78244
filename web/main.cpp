// Garrofo 3 in a web browser: the page's script has read the saved games from IndexedDB into
// the game's folder before this runs; the program starts at the title menu.
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include <emscripten/bind.h>

#include "web/almacen.h"
#include "web/enlace_web.h"

namespace {

std::unique_ptr<garrofo::web::EnlaceWeb> enlace;

garrofo::web::EnlaceWeb& e() { return *enlace; }

void evento(const std::string& ventana, const std::string& control, const std::string& tipo, double x, double y,
            int indice) {
    e().Evento(ventana, control, tipo, x, y, indice);
}
bool tecla(const std::string& nombre, bool repetida, bool soltada) { return e().Tecla(nombre, repetida, soltada); }
void pagina(double ancho, double alto, bool completa) { e().Pagina(ancho, alto, completa); }
void importar(const std::string& bytes) { e().Importar(bytes); }
void sinVoz(const std::string& porque) { e().SinVoz(porque); }
void alIrse() { e().AlIrse(); }
emscripten::val estado() { return e().Estado(); }
void mandoDentro(const std::string& id, bool usable) { e().MandoDentro(id, usable); }
void mandoFuera() { e().MandoFuera(); }
void boton(int indice, bool pulsado) { e().Boton(indice, pulsado); }
void stick(double x, double y, double segundos) { e().Stick(x, y, segundos); }
std::string textoSinVoz() { return garrofo::web::kNavegadorSinVoz; }

}  // namespace

int main() {
    // The browser's C library starts with every permission masked off; a saved game must be an
    // ordinary file, readable when the page comes back, as a desktop session's mask makes it.
    umask(022);
    // `partida` lives in the working directory, as on the desktop; the autosaves beside it.
    const std::string carpeta = garrofo::web::kCarpetaDelJuego;
    if (chdir(carpeta.c_str()) != 0) return 1;
    enlace = std::make_unique<garrofo::web::EnlaceWeb>();
    enlace->Empezar(carpeta + "/autoguardados");
    emscripten::val::global("garrofoPagina").call<void>("listo");
    return 0;
}

EMSCRIPTEN_BINDINGS(garrofo) {
    emscripten::function("evento", &evento);
    emscripten::function("tecla", &tecla);
    emscripten::function("pagina", &pagina);
    emscripten::function("importar", &importar);
    emscripten::function("sinVoz", &sinVoz);
    emscripten::function("alIrse", &alIrse);
    emscripten::function("estado", &estado);
    emscripten::function("textoSinVoz", &textoSinVoz);
    emscripten::function("mandoDentro", &mandoDentro);
    emscripten::function("mandoFuera", &mandoFuera);
    emscripten::function("boton", &boton);
    emscripten::function("stick", &stick);
}
