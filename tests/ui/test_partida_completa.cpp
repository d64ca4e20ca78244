// The whole game, from "Jugar" to "Fin", played with the mouse on the real windows.
#include <algorithm>

#include <QLabel>
#include <QListWidget>

#include "ayuda/banco.h"
#include "ayuda/recorrido_en_ventanas.h"
#include "ui/qt/zoom.h"
#include "vista/verbos.h"

namespace garrofo::qt::test {
namespace {

using recorrido::Inventario;
using recorrido::Jugada;
using recorrido::Paso;


// The move, clicked; inside any window it opens too.
void Jugar(Banco& b, const Paso& paso) {
    const char* verbo = VerboDe(paso.verbo).control.data();
    switch (paso.jugada) {
        case Jugada::Ir:
        case Jugada::Verbo: Hacer(b, verbo, paso.cosa); break;

        case Jugada::UsarCon:
            Hacer(b, verbo, paso.cosa);
            ClicEnLista(b, std::string(paso.objeto));
            break;

        case Jugada::Conversacion:
            Clic(b.Control(verbo));
            Clic(b.Control(paso.cosa));  // the actor's image bears its name
            for (int i = 0; i < recorrido::kSiguientesDelFantasma; ++i) {
                ASSERT_TRUE(b.Control("Siguiente")->isVisible()) << "the dialogue ended after " << i << " lines";
                Clic(b.Control("Siguiente"));
            }
            EXPECT_FALSE(b.Control("Siguiente")->isVisible());
            EXPECT_TRUE(b.Control("hablar")->isVisible());
            EXPECT_EQ(b.j().HablarConFantasma, 0);
            break;

        case Jugada::Diario: {
            AlAbrirse diario(b.enlace.diario(), [&] {
                auto* fecha = b.enlace.diario().controles().De<QLabel>("Label1");
                auto* siguiente = b.enlace.diario().controles().De<QWidget>("Command2");
                for (int pagina = 2; pagina <= recorrido::kPaginasDelDiario; ++pagina) Clic(siguiente);
                EXPECT_FALSE(siguiente->isVisible());
                EXPECT_FALSE(fecha->text().isEmpty());
                Clic(b.enlace.diario().controles().De<QWidget>("Command1"));
            });
            Clic(b.Control(verbo));
            ClicEnLista(b, std::string(paso.objeto));
            EXPECT_TRUE(diario.Hecho());
            break;
        }

        case Jugada::Caja: {
            AlAbrirse caja(b.enlace.caja(), [&] {
                for (Simbolo s : recorrido::kCombinacion)
                    Clic(b.enlace.caja().controles().De<QWidget>(recorrido::ControlDelSimbolo(s)));
            });
            Hacer(b, verbo, paso.cosa);
            EXPECT_TRUE(caja.Hecho());
            break;
        }

        case Jugada::Tirar:
            TirarElBrebaje(b, [&] { EXPECT_TRUE(b.vj().isVisible()); });  // the game stays behind the end window
            EXPECT_FALSE(b.vj().isVisible());
            break;
    }
}

// Once at 1x, and once at twice the size, where every press is divided back before the game sees it.
class PartidaCompleta : public ::testing::TestWithParam<double> {};

TEST_P(PartidaCompleta, FromJugarToFinWithTheMouse) {
    Banco b;
    b.Jugar();
    b.enlace.zoom().PonerZoom(GetParam());
    ASSERT_TRUE(b.vj().isVisible());
    ASSERT_FALSE(b.enlace.primero().isVisible());
    EXPECT_EQ(ListaEnPantalla(b), Inventario{"Biblia"});

    JugarElRecorrido(b, [&](size_t, const Paso& paso) { Jugar(b, paso); });
}

INSTANTIATE_TEST_SUITE_P(Zoom, PartidaCompleta, ::testing::Values(1.0, 2.0));

}  // namespace
}  // namespace garrofo::qt::test
