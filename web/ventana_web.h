#pragma once
// A window on the page: a frame with its title and close box round an element that is exactly
// the window's client area, whose id is the window's name, and in it one element per row of the
// layout table, whose id is the control's name: pictures as images, labels as text, lists as list
// boxes, buttons as buttons. The page's script sends every press here by those names.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/modelo.h"
#include "web/pagina.h"

namespace garrofo::web {

// The window's name as the page knows it.
std::string_view NombreDeVentana(Ventana v);

class VentanaWeb {
public:
    using Pulsar = std::function<void()>;

    VentanaWeb(Ventana v, const Disposicion& d, val escenario);

    Ventana ventana() const { return ventana_; }
    const Disposicion& disposicion() const { return d_; }
    Elemento& operator[](std::string_view control) { return controles_.at(std::string(control)); }
    Elemento& marco() { return marco_; }
    // A control that only the page has, on top of the table's.
    void AnadirControl(const Control& c);

    // What a press on a control does; the close box is "cerrar".
    void AlPulsar(std::string_view control, Pulsar p) { pulsar_[std::string(control)] = std::move(p); }
    bool Pulsado(const std::string& control);

    // Stacking among the windows, and the first focus when it comes up.
    void Capa(int z);
    void Mostrar(bool visible);
    bool visible() const { return marco_.visible(); }
    // The keyboard's focus on the first button of the table's first-focus list that is on show.
    void DarPrimerFoco();

private:
    Ventana ventana_;
    const Disposicion& d_;
    Elemento marco_;
    val cliente_ = val::undefined();
    std::map<std::string, Elemento> controles_;
    std::map<std::string, Pulsar> pulsar_;
    int capa_ = -1;
};

}  // namespace garrofo::web
