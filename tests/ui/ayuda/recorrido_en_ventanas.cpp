/*
 * Runs the shared table of moves against one set of windows, each move starting from the state the
 * last one left. The list is read before a move, the caller's function makes it, and the check
 * then holds that earlier list, the game's state and the widgets against the table's row.
 */
#include "ayuda/recorrido_en_ventanas.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>

#include "ui/qt/dibujo/dibujos.h"
#include "ui/qt/ventanas/control_imagen.h"

namespace garrofo::qt::test {

using recorrido::Inventario;
using recorrido::Jugada;
using recorrido::Paso;

Inventario ListaEnPantalla(Banco& b) {
    Inventario v;
    auto* l = b.Control<QListWidget>("objetos");
    for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->text().toStdString());
    return v;
}

namespace {

bool tiene(const Inventario& v, std::string_view item) { return std::find(v.begin(), v.end(), item) != v.end(); }

// What the table says must hold after the move, on the windows.
void comprobar(Banco& b, const Paso& paso, const Inventario& antes) {
    // A wrong scene skips the remaining checks of this move and ends the walk through the caller's
    // HasFatalFailure; the EXPECTs below let one move report several mismatches.
    ASSERT_EQ(b.j().pantalla, paso.escena);
    const Inventario ahora = ListaEnPantalla(b);
    for (std::string_view item : paso.ganados) {
        EXPECT_FALSE(tiene(antes, item)) << item << " was in the list before";
        EXPECT_TRUE(tiene(ahora, item)) << item << " is not in the list";
    }
    if (paso.cuentas) {
        EXPECT_EQ(b.j().Brebaje, paso.cuentas->brebaje);
        EXPECT_EQ(b.j().CogiLaLlave, paso.cuentas->cogiLaLlave);
    }
    // Unlike the gained items, this compares the whole list, order and repeats included.
    if (paso.inventario) {
        EXPECT_EQ(ahora, *paso.inventario);
    }
    if (paso.respuesta) {
        auto* resultado = b.Control<QLabel>("resultado");
        EXPECT_TRUE(resultado->isVisible());
        EXPECT_EQ(resultado->text().toStdString(), *paso.respuesta);
    }
    // After the last move the game window is gone.
    if (paso.jugada == Jugada::Tirar) return;
    EXPECT_EQ(b.Control<ControlImagen>("Image1")->Mostrando(), DibujoDe(HolderDeEscena(paso.escena)));
    // Equality checks both ways: the figure must show in its scene and be hidden in the others.
    EXPECT_EQ(b.Control("Virgen")->isVisible(), paso.escena == recorrido::kEscenaDeLaVirgen);
    EXPECT_EQ(b.Control("Fantasma")->isVisible(), paso.escena == recorrido::kEscenaDelFantasma);
}

}  // namespace

void JugarElRecorrido(Banco& b, const std::function<void(size_t, const Paso&)>& jugar) {
    const auto& pasos = recorrido::Pasos();
    for (size_t n = 0; n < pasos.size(); ++n) {
        SCOPED_TRACE(recorrido::Describir(n, pasos[n]));
        const Inventario antes = ListaEnPantalla(b);
        jugar(n, pasos[n]);
        // A failed ASSERT inside `jugar` leaves only that function, so the loop has to stop
        // itself.
        if (::testing::Test::HasFatalFailure()) return;
        comprobar(b, pasos[n], antes);
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(b.salidas, 1);
}

}  // namespace garrofo::qt::test
