/*
 * Builds a window's elements from its layout table and keeps them by control name. The constructor
 * makes a hidden frame, the title bar and the client area, then one element per row; AlPulsar
 * stores what a press does and Pulsado runs it. Mostrar and Capa change the frame alone, and
 * coming into view also places the keyboard's focus. The layout is held by reference, so it must
 * outlive the window.
 */
#include "web/ventana_web.h"


#include "vista/escala.h"

namespace garrofo::web {

namespace {

// The style's window colour, where a table leaves the background to the style.
constexpr Rgb kFondoDelEstilo{0xef, 0xef, 0xef};

const Accesible* accesibleDe(const Disposicion& d, std::string_view control) {
    for (const Accesible& a : d.accesibles)
        if (a.control == control) return &a;
    return nullptr;
}

val crearControl(const Disposicion& d, const Control& c, val cliente) {
    const Rectangulo r = PixelesDe(c.sitio);
    val e = val::undefined();
    switch (c.tipo) {
        case Tipo::Imagen: {
            e = Crear("img", cliente, c.nombre);
            // Keeps the browser from starting its own image drag when the player presses and moves
            // on a picture.
            e.set("draggable", false);
            if (const Accesible* a = accesibleDe(d, c.nombre)) {
                e.call<void>("setAttribute", std::string("role"), std::string(a->rol == Rol::Boton ? "button" : "img"));
                e.set("alt", std::string(a->nombre));
                if (!a->nombre.empty()) e.call<void>("setAttribute", std::string("aria-label"), std::string(a->nombre));
            } else {
                // An empty alt marks the picture as decoration, so screen readers pass over it;
                // with no alt at all they may read out the file name.
                e.set("alt", "");
            }
            if (c.borde == Borde::Simple) e["classList"].call<void>("add", std::string("hundido"));
            break;
        }
        case Tipo::Etiqueta: {
            e = Crear("div", cliente, c.nombre);
            e.set("textContent", std::string(c.texto));
            e["classList"].call<void>("add", std::string("etiqueta"));
            if (c.borde == Borde::Contorno) e["classList"].call<void>("add", std::string("contorno"));
            if (c.borde == Borde::Simple) e["classList"].call<void>("add", std::string("hundido"));
            PonerFuente(e, c.letra);
            break;
        }
        case Tipo::Lista: {
            e = Crear("ul", cliente, c.nombre);
            e.call<void>("setAttribute", std::string("role"), std::string("listbox"));
            e["classList"].call<void>("add", std::string("lista"));
            PonerFuente(e, c.letra);
            break;
        }
        case Tipo::Boton: {
            e = Crear("button", cliente, c.nombre);
            // A button's default type is submit; this one must do nothing by itself.
            e.set("type", "button");
            e.set("textContent", std::string(c.texto));
            PonerFuente(e, c.letra);
            break;
        }
    }
    e["classList"].call<void>("add", std::string("control"));
    val s = e["style"];
    s.set("color", Css(c.colorTexto));
    if (c.fondo) s.set("backgroundColor", Css(*c.fondo));
    Colocar(e, r.x, r.y, r.ancho, r.alto);
    return e;
}

}  // namespace

std::string_view NombreDeVentana(Ventana v) {
    switch (v) {
        case Ventana::Primero: return "Primero";
        case Ventana::Juego: return "Juego";
        case Ventana::LibroAbierto: return "LibroAbierto";
        case Ventana::CajaFuerte: return "CajaFuerte";
        case Ventana::YasTa: return "YasTa";
        case Ventana::Partidas: return "Partidas";
    }
    // Reached only by a value outside the cases above. The names are literals, so the returned
    // views stay valid.
    return {};
}

VentanaWeb::VentanaWeb(Ventana v, const Disposicion& d, val escenario) : ventana_(v), d_(d) {
    val marco = Crear("div", escenario);
    marco["classList"].call<void>("add", std::string("marco"));
    marco["dataset"].set("ventana", std::string(NombreDeVentana(v)));
    marco.set("hidden", true);
    marco_ = Elemento(marco);
    // Elemento assumes its element is on show until told otherwise. Without this call the first
    // Mostrar(true) would look like no change: the frame would stay hidden and take no focus.
    marco_.Visible(false);

    val barra = Crear("div", marco);
    barra["classList"].call<void>("add", std::string("titulo"));
    Crear("span", barra).set("textContent", std::string(d.titulo));
    val cerrar = Crear("button", barra);
    cerrar.set("type", "button");
    cerrar.set("textContent", std::string("×"));
    cerrar["classList"].call<void>("add", std::string("cerrar"));
    // The close box is named by a data attribute and not by an id, because each window has one and
    // ids must be unique on the page.
    cerrar["dataset"].set("control", "cerrar");
    cerrar.call<void>("setAttribute", std::string("aria-label"), std::string("Cerrar"));
    // Leaves the close box out of the Tab order, though it can still be pressed.
    cerrar.set("tabIndex", -1);

    const Tamano t = TamanoSinZoom(d.cliente);
    val cliente = Crear("div", marco, NombreDeVentana(v));
    cliente_ = cliente;
    cliente["classList"].call<void>("add", std::string("cliente"));
    // The application role asks screen readers to let keys through to the game instead of using
    // them for their own browsing.
    cliente.call<void>("setAttribute", std::string("role"), std::string(v == Ventana::Juego ? "application" : "dialog"));
    cliente.call<void>("setAttribute", std::string("aria-label"), std::string(d.titulo));
    // Lets the script focus the client area, which DarPrimerFoco needs when no button qualifies,
    // without adding a stop for Tab.
    cliente.set("tabIndex", -1);
    val s = cliente["style"];
    s.set("width", std::to_string(t.ancho) + "px");
    s.set("height", std::to_string(t.alto) + "px");
    s.set("backgroundColor", Css(d.fondo.value_or(kFondoDelEstilo)));

    // Created from the lowest up: the table's first row ends topmost, as the page stacks them.
    for (auto c = d.controles.rbegin(); c != d.controles.rend(); ++c)
        controles_.emplace(std::string(c->nombre), Elemento(crearControl(d, *c, cliente)));
}

void VentanaWeb::AnadirControl(const Control& c) {
    // Appended after the table's controls, so it stacks above them. The name must be new, as
    // emplace keeps an existing entry and the added element could not be reached by name.
    controles_.emplace(std::string(c.nombre), Elemento(crearControl(d_, c, cliente_)));
}

bool VentanaWeb::Pulsado(const std::string& control) {
    const auto it = pulsar_.find(control);
    // A control with no handler is no error: false tells the caller that nothing was run.
    if (it == pulsar_.end()) return false;
    it->second();
    return true;
}

void VentanaWeb::Capa(int z) {
    if (z == capa_) return;
    capa_ = z;
    marco_.el()["style"].set("zIndex", z);
}

void VentanaWeb::Mostrar(bool visible) {
    // Read before the change, so focus moves only on going from hidden to shown; repeated calls
    // with true leave the player's focus alone. Showing must also come before focusing, since a
    // hidden element cannot take focus.
    const bool sale = visible && !marco_.visible();
    marco_.Visible(visible);
    if (sale) DarPrimerFoco();
}

void VentanaWeb::DarPrimerFoco() {
    // The test asks each control's own visibility, so hidden buttons such as an unavailable
    // "Continuar" are passed over. An empty result sends the focus to the client area.
    const std::string_view c = PrimerFoco(d_, [this](std::string_view n) { return (*this)[n].visible(); });
    if (!c.empty()) (*this)[c].el().call<void>("focus");
    else Documento().call<val>("getElementById", std::string(NombreDeVentana(ventana_))).call<void>("focus");
}

}  // namespace garrofo::web
