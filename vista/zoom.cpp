/*
 * Works out zoom factors from sizes and the table of steps, keeping no state of its own. The game
 * window's size at 1x feeds the test of what fits and the full-screen and page factors, while the
 * choice of a step asks the caller's Cabe about the screen. The functions behind the zoom keys
 * change nothing themselves: they return the zoom to set, if any, and the notice to show.
 */
#include "vista/zoom.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "vista/disposicion.h"
#include "vista/escala.h"

namespace garrofo {

namespace {

Tamano clienteDelJuego() { return TamanoSinZoom(DisposicionJuego().cliente); }

// Steps apart by less than this are the same step.
constexpr double kMismoPaso = 1e-9;

std::string aviso(double enVentana, bool pantallaCompleta) {
    return pantallaCompleta ? std::string(kZoomEnPantallaCompleta) : AvisoDeZoom(enVentana);
}

}  // namespace

std::string AvisoDeZoom(double zoom) {
    // Three significant digits, trailing zeros dropped, and the Spanish decimal comma.
    char numero[32];
    std::snprintf(numero, sizeof numero, "%.3g", zoom);
    std::string n = numero;
    std::replace(n.begin(), n.end(), '.', ',');
    return "Zoom " + n + "×";
}

bool CabeElJuego(double zoom, Tamano marco, Tamano zona, double parteDelAlto) {
    const Tamano c = clienteDelJuego();
    // Rounded to the nearest pixel before the frame is added, since the frame does not grow with
    // the zoom: 801 at 1.5 is 1201.5, taken as 1202.
    const int ancho = static_cast<int>(c.ancho * zoom + 0.5) + marco.ancho;
    const int alto = static_cast<int>(c.alto * zoom + 0.5) + marco.alto;
    return ancho <= zona.ancho && alto <= zona.alto * parteDelAlto;
}

double ZoomQueCabe(Tamano cliente, Tamano pantalla) {
    return std::max(1.0, std::min(static_cast<double>(pantalla.ancho) / cliente.ancho,
                                  static_cast<double>(pantalla.alto) / cliente.alto));
}

double ZoomDePantallaCompleta(Tamano pantalla) { return ZoomQueCabe(clienteDelJuego(), pantalla); }

double ZoomEnLaPagina(double enVentana, bool pantallaCompleta, double ancho, double alto, double altoDelTitulo) {
    const Tamano juego = clienteDelJuego();
    const double z = pantallaCompleta ? ZoomDePantallaCompleta({static_cast<int>(ancho), static_cast<int>(alto)}) : enVentana;
    // The title bar stands in the divisor because it grows with the zoom too: a game 578 high with
    // a bar of 22 on a page 622 high gives 600 / 600 = 1.
    const double cabe = std::min(ancho / juego.ancho, (alto - altoDelTitulo) / (juego.alto + altoDelTitulo));
    // The floor also catches a page lower than the bar, where `cabe` is negative.
    return std::min(z, std::max(cabe, 0.25));
}

// The steps rise, so the last one that fits in either loop is the largest. When none fits, the
// first loop leaves the remembered zoom and the second falls back to 1.
double ZoomDelPrincipio(double recordado, bool elegido, bool pedido, bool segunPantalla, const Cabe& cabe) {
    double zoom = recordado;
    // A first start: large enough to read on a large screen, with room left around it.
    if (!elegido && segunPantalla)
        for (double paso : kPasosDeZoom)
            if (cabe(paso, 2.0 / 3.0)) zoom = paso;
    if (!pedido && !cabe(zoom, 1.0)) {
        double cabida = 1.0;
        for (double paso : kPasosDeZoom)
            if (paso < zoom && cabe(paso, 1.0)) cabida = paso;
        zoom = cabida;
    }
    return zoom;
}

PasoDeZoom AcercarZoom(double enVentana, bool pantallaCompleta, const Cabe& cabe) {
    if (pantallaCompleta) return {std::nullopt, aviso(enVentana, true)};
    for (double paso : kPasosDeZoom)
        if (paso > enVentana + kMismoPaso) {
            // The steps after this one are larger still, so the search ends and the notice is the
            // maximum's.
            if (!cabe(paso, 1.0)) break;
            return {paso, aviso(paso, false)};
        }
    return {std::nullopt, std::string(kZoomMaximoAviso)};
}

PasoDeZoom AlejarZoom(double enVentana, bool pantallaCompleta) {
    if (pantallaCompleta) return {std::nullopt, aviso(enVentana, true)};
    // Walked from the largest down, so the first one below is the nearest: 2.2 goes to 2, and 1
    // has none. A smaller window needs no test of the screen.
    for (auto it = std::rbegin(kPasosDeZoom); it != std::rend(kPasosDeZoom); ++it)
        if (*it < enVentana - kMismoPaso) return {*it, aviso(*it, false)};
    return {std::nullopt, std::string(kZoomMinimoAviso)};
}

PasoDeZoom ZoomNormal(bool pantallaCompleta) {
    if (pantallaCompleta) return {std::nullopt, aviso(1.0, true)};
    return {1.0, aviso(1.0, false)};
}

}  // namespace garrofo
