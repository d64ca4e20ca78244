/*
 * Turns layout values into page elements and inline styles. Crear, Colocar and PonerFuente write
 * straight to the page, while Elemento remembers what it last wrote and skips repeats. That memory
 * is right only while changes go through its setters: a write through el() or Colocar is not
 * recorded.
 */
#include "web/pagina.h"

#include <cstdio>

namespace garrofo::web {

val Documento() { return val::global("document"); }

val Crear(std::string_view etiqueta, val padre, std::string_view id) {
    val e = Documento().call<val>("createElement", std::string(etiqueta));
    if (!id.empty()) e.set("id", std::string(id));
    padre.call<void>("appendChild", e);
    return e;
}

std::string Css(Rgb c) {
    // Seven characters and the closing null: 0xef in all three parts gives "#efefef".
    char t[8];
    std::snprintf(t, sizeof t, "#%02x%02x%02x", c.r, c.g, c.b);
    return t;
}

namespace {
std::string px(double v) { return std::to_string(v) + "px"; }
}  // namespace

void Colocar(val e, double x, double y, double ancho, double alto) {
    val s = e["style"];
    s.set("left", px(x));
    s.set("top", px(y));
    s.set("width", px(ancho));
    s.set("height", px(alto));
}

void PonerFuente(val e, const Letra& l) {
    const Tipografia t = TipografiaDe(l);
    val s = e["style"];
    // The desktop's face where the machine has it, the page's sans-serif where not.
    s.set("fontFamily", "\"" + std::string(t.familia) + "\", \"Liberation Sans\", Arial, sans-serif");
    s.set("fontSize", px(t.pixeles));
    s.set("fontWeight", t.negrita ? "bold" : "normal");
    s.set("textDecoration", t.subrayada ? "underline" : "none");
}

void Elemento::Texto(const std::string& t) {
    if (t == texto_) return;
    texto_ = t;
    e_.set("textContent", t);
}

void Elemento::Visible(bool v) {
    // visible_ starts true, as a new element does; one hidden by other means must also be told
    // here, or a later Visible(true) does nothing.
    if (v == visible_) return;
    visible_ = v;
    e_.set("hidden", !v);
}

void Elemento::Atributo(const char* nombre, const std::string& valor) {
    // No copy is kept, so this writes on every call; callers that repeat themselves must check for
    // change first.
    e_.call<void>("setAttribute", std::string(nombre), valor);
}

void Elemento::Mover(double x, double y) {
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    val s = e_["style"];
    s.set("left", px(x));
    s.set("top", px(y));
}

void Elemento::Dibujo(const std::string& archivo, double ancho, double alto, bool espejo) {
    // The file and its mirroring decide whether there is news; the size is written only along with
    // them.
    if (archivo == archivo_ && espejo == espejo_) return;
    archivo_ = archivo;
    espejo_ = espejo;
    if (archivo.empty()) e_.call<void>("removeAttribute", std::string("src"));
    else e_.set("src", "art/" + archivo);
    val s = e_["style"];
    s.set("width", px(ancho));
    s.set("height", px(alto));
    s.set("transform", espejo ? "scaleX(-1)" : "");
    // An image with nothing to show keeps its place but draws nothing.
    s.set("visibility", archivo.empty() ? "hidden" : "");
}

}  // namespace garrofo::web
