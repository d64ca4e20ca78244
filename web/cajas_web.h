#pragma once
// What the page shows over the windows: the cover that blocks what lies under a modal window,
// the message box the program has waiting, the question before deleting, the keys list, the short
// notice of a zoom key and the panel left when the program has ended.
#include <functional>
#include <string>
#include <vector>

#include "programa/botones.h"
#include "programa/ventanas.h"
#include "web/pagina.h"

namespace garrofo::web {

class CajasDeLaPagina {
public:
    explicit CajasDeLaPagina(val escenario, std::function<void(const std::string&)> leer);

    // The cover just under layer `z`, or none.
    void Velo(std::optional<int> z);
    // What the program's model holds, each on layer `z`: its first waiting box, or none; the
    // question before deleting, or none; the keys list open or not, the pad's buttons under
    // `marca`'s names.
    void Mensaje(const Caja* c, int z);
    void Pregunta(const std::string* pregunta, int z);
    void Teclas(bool abiertas, Marca marca, int z);
    void MoverEnTeclas(int paso, bool alExtremo);  // a section up or down, or the first or last

    void Avisar(const std::string& texto);  // fades by itself
    void Terminado();

private:
    Elemento velo_, mensaje_, pregunta_, teclas_, nota_, fin_;
    Elemento mensajeTitulo_, mensajeTexto_, preguntaTexto_;
    val lista_ = val::undefined();
    std::vector<val> secciones_;
    std::vector<std::string> paraDecir_;
    std::function<void(const std::string&)> leer_;
    int seccion_ = 0;
    Caja mostrada_;
};

// Layers: the windows from 10 up, two apart, in the order they came up; the page's boxes on top.
inline constexpr int kCapaDeVentanas = 10;
inline constexpr int kCapaDeCajas = 1000;

}  // namespace garrofo::web
