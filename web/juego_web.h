#pragma once
// The game window on the page: the scene, the monk and the actors as pictures, the labels, the
// inventory as a list box, the verbs and the reveal's marks over the scene.
#include <optional>
#include <string>
#include <vector>

#include "programa/sesion.h"
#include "vista/puntero.h"
#include "vista/toques.h"
#include "web/ventana_web.h"

namespace garrofo::web {

class JuegoWeb {
public:
    using Atender = std::function<void(const Sesion::Manejador&)>;
    JuegoWeb(val escenario, Atender atender);

    VentanaWeb& ventana() { return v_; }
    // A press or a move on a control: `x`, `y` in CSS pixels of the 1x layout inside it;
    // `indice` the list's row.
    bool Evento(const std::string& control, const std::string& tipo, double x, double y, int indice);
    void Refrescar(Sesion& s, bool bloqueada);

    // The boxes of the inventory's rows on show, in the window's twips, as the pad's pointer needs them.
    std::vector<Recuadro> FilasEnTwips();
    // The pad's ring at `p` (window twips), or none.
    void PonerAnillo(std::optional<Punto> p);

    // Every target shown while the key is held (`mientras`), or shown until asked again.
    void VerTodo(bool mientras, bool soltada);

private:
    bool tocar(const std::string& control, float x, float y);
    void refrescarLista(const Lista& l, int enfocada);
    void ponerRevelado(Sesion& s, bool bloqueada);

    VentanaWeb v_;
    Atender atender_;
    val revelado_ = val::undefined();
    Elemento anillo_;
    std::vector<Elemento> entradas_;
    std::vector<std::string> textos_;
    int seleccion_ = -2, enfocada_ = -2;
    bool espacio_ = false, fijado_ = false, dialogo_ = false;
    std::string marcas_;  // what the reveal shows now, as a key
    std::string lugar_;
    Toques toques_;
};

}  // namespace garrofo::web
