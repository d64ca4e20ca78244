#pragma once
// The page's elements seen from C++: made, placed, written and shown. Each setter touches the
// page only when the model says something new, so a walk's sixty steps a second cost a move
// of one picture and nothing else.
#include <string>
#include <string_view>

#include <emscripten/val.h>

#include "vista/colores.h"
#include "vista/disposicion.h"

namespace garrofo::web {

using emscripten::val;

val Documento();
// A new element `etiqueta` inside `padre`; `id` when not empty.
val Crear(std::string_view etiqueta, val padre, std::string_view id = {});
std::string Css(Rgb c);
// Left, top, width and height in CSS pixels of the 1x layout.
void Colocar(val e, double x, double y, double ancho, double alto);
void PonerFuente(val e, const Letra& l);

// An element and what the page holds of it now.
class Elemento {
public:
    Elemento() = default;
    explicit Elemento(val e) : e_(std::move(e)) {}
    val& el() { return e_; }
    bool Existe() const { return !e_.isUndefined(); }

    void Texto(const std::string& t);
    void Visible(bool v);
    void Atributo(const char* nombre, const std::string& valor);
    void Mover(double x, double y);  // CSS pixels of the 1x layout
    void Dibujo(const std::string& archivo, double ancho, double alto, bool espejo);
    bool visible() const { return visible_; }

private:
    val e_ = val::undefined();
    std::string texto_;
    bool visible_ = true;
    double x_ = -1e9, y_ = -1e9;
    std::string archivo_;
    bool espejo_ = false;
};

}  // namespace garrofo::web
