// The whole game, from "Jugar" to "Fin", played on the real windows with the keyboard alone.
#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include "teclado.h"

namespace garrofo::qt::test {
namespace {

// Counts every mouse event any object receives while it lives.
class SinRaton : public QObject {
public:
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
        return false;
    }
};

bool tiene(Banco& b, const std::string& item) {
    return !b.Control<QListWidget>("objetos")->findItems(QString::fromStdString(item), Qt::MatchExactly).isEmpty();
}

// A verb key, then the named target, then Enter.
void Hacer(Banco& b, Qt::Key verbo, std::string_view nombre) {
    Tecla(verbo);
    ASSERT_TRUE(Enfocar(b, nombre)) << nombre << " in scene " << b.j().pantalla;
    Tecla(Qt::Key_Return);
}

void Ir(Banco& b, std::string_view a, int escena) {
    Hacer(b, Qt::Key_I, a);
    ASSERT_EQ(b.j().pantalla, escena) << "Ir a " << a;
    EXPECT_EQ(b.Control<ControlImagen>("Image1")->Mostrando(), DibujoDe(HolderDeEscena(escena)));
}

// "Usar" (the number key this time), a thing of the scene, then an item.
void UsarCon(Banco& b, std::string_view cosa, std::string_view item) {
    Hacer(b, Qt::Key_5, cosa);
    ASSERT_TRUE(Enfocar(b, item));
    Tecla(Qt::Key_Enter);
}

TEST(PartidaConTeclas, FromJugarToFinWithTheKeyboardAlone) {
    SinRaton raton;
    Banco b;
    b.enlace.Empezar();
    ASSERT_EQ(DestinoDeTecla(), b.enlace.primero().controles().De<QWidget>("jugar"));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(b.vj().isVisible());
    ASSERT_FALSE(b.enlace.primero().isVisible());
    ASSERT_EQ(DestinoDeTecla(), &b.vj());

    Ir(b, "Cementerio", 2);
    Hacer(b, Qt::Key_C, "Tierra");
    EXPECT_TRUE(tiene(b, "Gusano"));
    Ir(b, "Principal", 1);
    Ir(b, "Casa", 4);
    Ir(b, "Pasillo", 5);
    Ir(b, "Puerta Izquierda", 6);
    Hacer(b, Qt::Key_M, "Nevera");
    EXPECT_TRUE(tiene(b, "Tarro"));
    Hacer(b, Qt::Key_4, "Sofá");
    EXPECT_TRUE(tiene(b, "Llave Pequeña"));
    Ir(b, "Puerta", 5);
    Ir(b, "Pasillo", 7);
    Ir(b, "Puerta Derecha", 8);
    Hacer(b, Qt::Key_2, "Botiquín");
    EXPECT_TRUE(tiene(b, "Rata Muerta"));

    Hacer(b, Qt::Key_H, "Fantasma");
    ASSERT_TRUE(b.Control("Siguiente")->isVisible());
    for (int i = 0; i < 9; ++i) Tecla(Qt::Key_Return);
    EXPECT_FALSE(b.Control("Siguiente")->isVisible());
    EXPECT_TRUE(b.Control("hablar")->isVisible());
    EXPECT_EQ(b.j().HablarConFantasma, 0);

    Ir(b, "Puerta", 7);
    Ir(b, "Puerta Izquierda", 9);
    Hacer(b, Qt::Key_U, "Armario");
    EXPECT_TRUE(tiene(b, "Diario"));
    {
        AlAbrirse diario(b.enlace.diario(), [&] {
            ASSERT_EQ(DestinoDeTecla()->window(), &b.enlace.diario());
            auto* fecha = b.enlace.diario().controles().De<QLabel>("Label1");
            auto* siguiente = b.enlace.diario().controles().De<QWidget>("Command2");
            const QString primera = fecha->text();
            for (int pagina = 2; pagina <= 7; ++pagina) Tecla(Qt::Key_Right);
            EXPECT_FALSE(siguiente->isVisible());
            EXPECT_NE(fecha->text(), primera);
            Tecla(Qt::Key_Escape);
        });
        Hacer(b, Qt::Key_M, "Diario");
        EXPECT_TRUE(diario.Hecho());
    }
    Ir(b, "Puerta", 7);
    Ir(b, "Pasillo", 5);
    Ir(b, "Puerta Derecha", 10);
    Hacer(b, Qt::Key_C, "Sofá");
    EXPECT_TRUE(tiene(b, "Migas"));
    Ir(b, "Pasillo", 11);
    {
        AlAbrirse caja(b.enlace.caja(), [&] {
            for (const char* s : {"Antorcha", "Sonrisa", "DosLineas", "Irreconocible", "Huella"}) {
                // Tab round the pad to the symbol, then Space on it.
                for (int i = 0; i < 12 && DestinoDeTecla()->objectName() != s; ++i) Tecla(Qt::Key_Tab);
                ASSERT_EQ(DestinoDeTecla()->objectName().toStdString(), s);
                Tecla(Qt::Key_Space);
            }
        });
        Hacer(b, Qt::Key_U, "Caja Fuerte");
        EXPECT_TRUE(caja.Hecho());
    }
    EXPECT_TRUE(tiene(b, "Llave Principal"));
    EXPECT_EQ(b.j().CogiLaLlave, -1);

    Ir(b, "Pasillo", 10);
    Ir(b, "Escaleras", 5);
    Ir(b, "Principal", 4);
    UsarCon(b, "Puerta", "Llave Principal");
    ASSERT_EQ(b.j().pantalla, 1);
    Ir(b, "Jardin", 3);
    UsarCon(b, "Sótano", "Llave Pequeña");
    ASSERT_EQ(b.j().pantalla, 12);
    Hacer(b, Qt::Key_C, "Charco");
    EXPECT_TRUE(tiene(b, "Agua"));
    EXPECT_TRUE(tiene(b, "Brebaje"));
    EXPECT_EQ(b.j().Brebaje, 1);
    Ir(b, "Puerta", 3);
    Ir(b, "Principal", 1);
    UsarCon(b, "Luna", "Brebaje");
    EXPECT_TRUE(tiene(b, "Brebaje Lunar"));
    Ir(b, "Cementerio", 2);

    AlAbrirse fin(b.enlace.fin(), [&] {
        EXPECT_TRUE(b.vj().isVisible());
        ASSERT_EQ(DestinoDeTecla()->window(), &b.enlace.fin());
        Tecla(Qt::Key_Return);
    });
    Tecla(Qt::Key_U);
    ASSERT_TRUE(Enfocar(b, "Brebaje Lunar"));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(Enfocar(b, "Virgen"));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(fin.Hecho());
    EXPECT_EQ(b.salidas, 1);
    EXPECT_FALSE(b.vj().isVisible());
    EXPECT_EQ(raton.eventos, 0);
}

}  // namespace
}  // namespace garrofo::qt::test
