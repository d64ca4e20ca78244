#pragma once
// The title menu, the diary, the safe, the end window and "Partidas" on the page: their buttons
// make the calls the desktop's make, and each is redrawn from its model.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "programa/sesion.h"
#include "save/entradas.h"
#include "web/ventana_web.h"

namespace garrofo::web {

using Atender = std::function<void(const Sesion::Manejador&)>;

class PrimeroWeb {
public:
    PrimeroWeb(val escenario, Atender atender, std::function<void()> exportar, std::function<void()> importar);
    VentanaWeb& ventana() { return v_; }
    void Refrescar(Programa& p);

private:
    VentanaWeb v_;
};

class DiarioWeb {
public:
    DiarioWeb(val escenario, Atender atender);
    VentanaWeb& ventana() { return v_; }
    void Refrescar(const LibroAbierto& d);

private:
    VentanaWeb v_;
    std::optional<LibroAbierto> mostrado_;
};

class CajaWeb {
public:
    CajaWeb(val escenario, Atender atender);
    VentanaWeb& ventana() { return v_; }

private:
    VentanaWeb v_;
};

class FinWeb {
public:
    FinWeb(val escenario, Atender atender);
    VentanaWeb& ventana() { return v_; }
    void Refrescar(int pistasPedidas);

private:
    VentanaWeb v_;
};

class PartidasWeb {
public:
    // `borrar` is "Borrar" (the program asks first); `decir` says an entry.
    PartidasWeb(val escenario, Atender atender, std::function<void()> borrar, std::function<void(const std::string&)> decir);
    VentanaWeb& ventana() { return v_; }
    void Refrescar(const ListaDePartidas& l);
    void Mover(int paso);  // the arrows in the list
    bool EventoDeLista(const std::string& tipo, int indice);

private:
    VentanaWeb v_;
    Atender atender_;
    std::function<void(const std::string&)> decir_;
    std::vector<Elemento> filas_;
    std::vector<EntradaDePartida> mostradas_;
    int elegida_ = -2;
};

}  // namespace garrofo::web
