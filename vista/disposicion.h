#pragma once
// Layout tables of the windows: places in twips, as the windows were designed, and what each
// control is (a picture, a label, a list, a button), not which widget a toolkit makes of it. One
// table per window, in disposicion_*.cpp; vista/escala.h turns twips into pixels at the zoom.
#include <optional>
#include <span>
#include <string_view>

#include "vista/colores.h"

namespace garrofo {

struct Sitio {
    int left, top, width, height;  // twips
};

// Estrecha: the default face in its narrow cut, where a line of text must fit its label.
enum class Familia { PorDefecto, Arial, ArialBlack, MsSansSerif, Estrecha };

struct Letra {
    Familia familia = Familia::PorDefecto;
    double puntos = 8.25;
    bool negrita = false;
    bool subrayada = false;
};

// The installed font closest to the one the window was designed with, sized in pixels as a
// 96 dpi screen would show those points, times the zoom.
struct Tipografia {
    std::string_view familia;
    bool negrita;
    bool subrayada;
    int pixeles;
};
Tipografia TipografiaDe(const Letra& l);

enum class Tipo { Imagen, Etiqueta, Lista, Boton };

// Contorno: no frame, but a thin outline round the letters, for text that lies over a picture.
enum class Borde { Ninguno, Simple, Contorno };

struct Control {
    std::string_view nombre;        // the control's name, also the widget's name
    Tipo tipo;
    Sitio sitio;                    // for images: where and how big while they show no picture
    std::string_view texto = {};    // fixed caption, if any
    Letra letra = {};
    Rgb colorTexto = kTextoDeBoton;
    std::optional<Rgb> fondo = {};  // none: transparent
    Borde borde = Borde::Ninguno;
};

// What a screen reader is told of a picture control: its role and name. A control with no row
// is a picture without a name; labels, lists and buttons are told by their own text.
enum class Rol { Boton, Grafico };
struct Accesible {
    std::string_view control;
    Rol rol;
    std::string_view nombre;  // empty: the window names it (the scene picture by the scene on show)
};

struct Disposicion {
    std::string_view titulo;
    Sitio cliente;                     // only width and height count
    bool redimensionable;
    std::optional<Rgb> fondo;            // none: the style's window colour
    std::span<const Control> controles;  // topmost first
    std::span<const Accesible> accesibles = {};
    // Where the keyboard's focus starts when the window shows: the first of these on show.
    std::span<const std::string_view> primerFoco = {};
};

const Disposicion& DisposicionJuego();
const Disposicion& DisposicionPrimero();
const Disposicion& DisposicionDiario();
const Disposicion& DisposicionCaja();
const Disposicion& DisposicionFin();
const Disposicion& DisposicionPartidas();
// The title menu's buttons that only the browser has: "Exportar" and "Importar" the saved game.
std::span<const Control> BotonesDelNavegador();
extern const Sitio kMiniatura;  // the size of a saved game's picture in "Partidas"

// The row of `nombre`; throws when the table has no such control.
const Control& ControlDe(const Disposicion& d, std::string_view nombre);

// The first of `d`'s first-focus controls that `visible` says is on show; empty for none.
template <class Visible>
std::string_view PrimerFoco(const Disposicion& d, Visible visible) {
    for (std::string_view c : d.primerFoco)
        if (visible(c)) return c;
    return {};
}

}  // namespace garrofo
