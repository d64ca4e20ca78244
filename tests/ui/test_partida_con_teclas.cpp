// The whole game, from "Jugar" to "Fin", played on the real windows with the keyboard alone.
#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include "ayuda/teclado.h"
#include "ayuda/recorrido_en_ventanas.h"

namespace garrofo::qt::test {
namespace {

using recorrido::Inventario;
using recorrido::Jugada;
using recorrido::Paso;

// Counts every mouse event any object receives while it lives.
class SinRaton : public QObject {
public:
    // The filter sits on the application object, so events bound for any widget pass through it
    // first. Qt removes it when this object is destroyed.
    SinRaton() { qApp->installEventFilter(this); }
    int eventos = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: ++eventos; break;
            default: break;
        }
        // False lets the event go on to its receiver: the filter counts without swallowing
        // anything.
        return false;
    }
};


// Each verb has a letter and a number; the moves take them in turn, so that both kinds get played.
Qt::Key TeclaDelVerbo(Verbo v, size_t n) {
    constexpr Qt::Key kLetras[] = {Qt::Key_I, Qt::Key_M, Qt::Key_H, Qt::Key_C, Qt::Key_U};
    constexpr Qt::Key kNumeros[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    // The verb's enum value is the index into both tables, so their order must follow Verbo. Value
    // 3 gives C on move 6 (even) and 4 on move 7 (odd).
    const auto i = static_cast<size_t>(v);
    return n % 2 == 0 ? kLetras[i] : kNumeros[i];
}

// Right until the name field shows `nombre`, then `intro`.
void Elegir(Banco& b, std::string_view nombre, Qt::Key intro = Qt::Key_Return) {
    // A failed ASSERT leaves this function alone, before the key is sent; the caller carries on
    // with its next step.
    ASSERT_TRUE(Enfocar(b, nombre)) << nombre << " in scene " << b.j().pantalla;
    Tecla(intro);
}

// The move n of the walkthrough, with keys; inside any window it opens too.
void Jugar(Banco& b, size_t n, const Paso& paso) {
    Tecla(TeclaDelVerbo(paso.verbo, n));
    switch (paso.jugada) {
        case Jugada::Ir:
        case Jugada::Verbo: Elegir(b, paso.cosa); break;

        case Jugada::UsarCon:
            Elegir(b, paso.cosa);
            // Qt has separate codes for Return and the keypad's Enter, so this second choice
            // covers the other one.
            Elegir(b, paso.objeto, Qt::Key_Enter);  // the keypad's
            break;

        case Jugada::Conversacion:
            Elegir(b, paso.cosa);
            // The button is checked before every press and must be gone after the last, so a
            // dialogue that is too short fails as surely as one that is too long.
            for (int i = 0; i < recorrido::kSiguientesDelFantasma; ++i) {
                ASSERT_TRUE(b.Control("Siguiente")->isVisible()) << "the dialogue ended after " << i << " lines";
                Tecla(Qt::Key_Return);
            }
            EXPECT_FALSE(b.Control("Siguiente")->isVisible());
            EXPECT_TRUE(b.Control("hablar")->isVisible());
            EXPECT_EQ(b.j().HablarConFantasma, 0);
            break;

        case Jugada::Diario: {
            // The callback is in place before Elegir opens the window; Hecho() is asked
            // afterwards, so a diary that never opened fails the test.
            AlAbrirse diario(b.enlace.diario(), [&] {
                ASSERT_EQ(DestinoDeTecla()->window(), &b.enlace.diario());
                auto* fecha = b.enlace.diario().controles().De<QLabel>("Label1");
                auto* siguiente = b.enlace.diario().controles().De<QWidget>("Command2");
                const QString primera = fecha->text();
                // Page 1 is already on show, which is why the count starts at 2: a diary of N
                // pages takes N - 1 presses.
                for (int pagina = 2; pagina <= recorrido::kPaginasDelDiario; ++pagina) Tecla(Qt::Key_Right);
                EXPECT_FALSE(siguiente->isVisible());
                EXPECT_NE(fecha->text(), primera);
                Tecla(Qt::Key_Escape);
            });
            Elegir(b, paso.objeto);
            EXPECT_TRUE(diario.Hecho());
            break;
        }

        case Jugada::Caja: {
            AlAbrirse caja(b.enlace.caja(), [&] {
                for (Simbolo simbolo : recorrido::kCombinacion) {
                    // Tab round the pad to the symbol, then Space on it.
                    const std::string_view control = recorrido::ControlDelSimbolo(simbolo);
                    // A string_view need not end in a null, so its length is passed along.
                    const QString s = QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
                    // Twelve Tabs go past a full round of the window's eleven buttons, so an
                    // unreachable symbol ends in the ASSERT below and not in an endless loop. A
                    // symbol that already has the focus takes no Tab.
                    for (int i = 0; i < 12 && DestinoDeTecla()->objectName() != s; ++i) Tecla(Qt::Key_Tab);
                    ASSERT_EQ(DestinoDeTecla()->objectName(), s);
                    Tecla(Qt::Key_Space);
                }
            });
            Elegir(b, paso.cosa);
            EXPECT_TRUE(caja.Hecho());
            break;
        }

        case Jugada::Tirar: {
            AlAbrirse fin(b.enlace.fin(), [&] {
                // The game window stays up behind the end window; it has to be gone once Return
                // has answered that one.
                EXPECT_TRUE(b.vj().isVisible());
                ASSERT_EQ(DestinoDeTecla()->window(), &b.enlace.fin());
                Tecla(Qt::Key_Return);
            });
            Elegir(b, paso.objeto);
            Elegir(b, paso.cosa);
            EXPECT_TRUE(fin.Hecho());
            EXPECT_FALSE(b.vj().isVisible());
            break;
        }
    }
}

TEST(PartidaConTeclas, FromJugarToFinWithTheKeyboardAlone) {
    // Made before the windows, so that mouse events during their creation and opening count too.
    SinRaton raton;
    Banco b;
    b.enlace.Empezar();
    ASSERT_EQ(DestinoDeTecla(), b.enlace.primero().controles().De<QWidget>("jugar"));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(b.vj().isVisible());
    ASSERT_FALSE(b.enlace.primero().isVisible());
    ASSERT_EQ(DestinoDeTecla(), &b.vj());

    JugarElRecorrido(b, [&](size_t n, const Paso& paso) { Jugar(b, n, paso); });
    EXPECT_EQ(raton.eventos, 0);
}

}  // namespace
}  // namespace garrofo::qt::test
