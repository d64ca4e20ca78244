#pragma once
// The zoom's rules: its steps, what fits the screen, the size of a first start, the factor of full
// screen and what a zoom key tells the player. A front-end measures the screen and applies them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "vista/rectangulo.h"

namespace garrofo {

inline constexpr double kPasosDeZoom[] = {1.0, 1.5, 2.0, 2.5, 3.0};
// What the command line and the preferences may ask.
inline constexpr double kZoomMinimo = 1.0;
inline constexpr double kZoomMaximo = 4.0;

// The notice of a zoom key: "Zoom 2×", "Zoom 1,5×".
std::string AvisoDeZoom(double zoom);
inline constexpr std::string_view kZoomMaximoAviso = "Zoom máximo";
inline constexpr std::string_view kZoomMinimoAviso = "Zoom mínimo";
inline constexpr std::string_view kZoomEnPantallaCompleta = "Zoom de pantalla completa";

// Whether the game window at `zoom`, with the `marco` the window manager puts round it, fits
// `zona` (the screen less its panels), of whose height only `parteDelAlto` counts.
bool CabeElJuego(double zoom, Tamano marco, Tamano zona, double parteDelAlto = 1.0);
// Asks the front-end's screen: whether the game window fits at `zoom` in `parteDelAlto` of its height.
using Cabe = std::function<bool(double zoom, double parteDelAlto)>;

// The largest zoom at which a layout of `cliente` pixels (1x) fits `pantalla`; at least 1.
double ZoomQueCabe(Tamano cliente, Tamano pantalla);
// The game window's zoom on a full screen of `pantalla`.
double ZoomDePantallaCompleta(Tamano pantalla);

// The zoom a web page of `ancho` by `alto` CSS pixels shows the game at: the player's step in a
// window, the factor that fills the page in full screen; a page smaller than the game at that
// zoom, with its frame's title bar of `altoDelTitulo`, shows it smaller rather than cut off, down
// to a quarter.
double ZoomEnLaPagina(double enVentana, bool pantallaCompleta, double ancho, double alto, double altoDelTitulo);

// The windowed zoom a run starts with: the `recordado` one; with none chosen yet (`elegido`
// false) and `segunPantalla`, the largest step whose game window takes at most two thirds of the
// screen's height. A remembered zoom too large for this screen comes back as the largest step
// that fits; the command line's (`pedido`) is taken as asked.
double ZoomDelPrincipio(double recordado, bool elegido, bool pedido, bool segunPantalla, const Cabe& cabe);

// A zoom key: the windowed zoom it sets, if any, and its notice for the player (the zoom now, or
// why it stays). In full screen the factor that fills the screen stays.
struct PasoDeZoom {
    std::optional<double> zoom;
    std::string aviso;
};
// The next step up, not taken when the game window would not fit the screen.
PasoDeZoom AcercarZoom(double enVentana, bool pantallaCompleta, const Cabe& cabe);
PasoDeZoom AlejarZoom(double enVentana, bool pantallaCompleta);
PasoDeZoom ZoomNormal(bool pantallaCompleta);

}  // namespace garrofo
