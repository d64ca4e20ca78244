#pragma once
// The walkthrough on the real windows: each move made by a player of the test's choosing (the
// mouse, the keys), then what the table says must hold, read off the widgets.
#include <functional>

#include "ayuda/banco.h"
#include "tests/comun/recorrido.h"

namespace garrofo::qt::test {

// The entries the inventory list shows.
recorrido::Inventario ListaEnPantalla(Banco& b);

// Plays every move with `jugar(n, paso)` and checks it; stops at the first fatal failure. Ends
// by checking that the program asked to leave once.
void JugarElRecorrido(Banco& b, const std::function<void(size_t, const recorrido::Paso&)>& jugar);

}  // namespace garrofo::qt::test
