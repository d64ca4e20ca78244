// The whole game, from "Jugar" to "Fin", played with the mouse on the real windows.
#include <QLabel>
#include <QListWidget>

#include "banco.h"
#include "ui/qt/zoom.h"

namespace garrofo::qt::test {
namespace {

std::vector<std::string> lista(Banco& b) {
    std::vector<std::string> v;
    auto* l = b.Control<QListWidget>("objetos");
    for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->text().toStdString());
    return v;
}
bool tiene(Banco& b, const std::string& item) {
    const auto v = lista(b);
    return std::find(v.begin(), v.end(), item) != v.end();
}

// Goes somewhere with "Ir a" and checks the scene on screen.
void Ir(Banco& b, std::string_view a, int escena) {
    Hacer(b, "abrir", a);
    ASSERT_EQ(b.j().pantalla, escena) << "Ir a " << a;
    EXPECT_EQ(b.Control<ControlImagen>("Image1")->Mostrando(), DibujoDe(HolderDeEscena(escena)));
    EXPECT_EQ(b.Control("Virgen")->isVisible(), escena == 2);
    EXPECT_EQ(b.Control("Fantasma")->isVisible(), escena == 8);
}

// "Usar", a thing of the scene, then an item of the inventory.
void UsarCon(Banco& b, std::string_view cosa, const std::string& item) {
    Hacer(b, "usar", cosa);
    ClicEnLista(b, item);
}

// Once at 1x, and once at twice the size, where every press is divided back before the game sees it.
class PartidaCompleta : public ::testing::TestWithParam<double> {};

TEST_P(PartidaCompleta, FromJugarToFinWithTheMouse) {
    Banco b;
    b.Jugar();
    b.enlace.zoom().PonerZoom(GetParam());
    ASSERT_TRUE(b.vj().isVisible());
    ASSERT_FALSE(b.enlace.primero().isVisible());
    EXPECT_EQ(lista(b), std::vector<std::string>{"Biblia"});

    Ir(b, "Cementerio", 2);
    Hacer(b, "coger", "Tierra");
    EXPECT_TRUE(tiene(b, "Gusano"));
    Ir(b, "Principal", 1);
    Ir(b, "Casa", 4);
    Ir(b, "Pasillo", 5);
    Ir(b, "Puerta Izquierda", 6);
    Hacer(b, "Mirar", "Nevera");
    EXPECT_TRUE(tiene(b, "Tarro"));
    Hacer(b, "coger", "Sofá");
    EXPECT_TRUE(tiene(b, "Llave Pequeña"));
    Ir(b, "Puerta", 5);
    Ir(b, "Pasillo", 7);
    Ir(b, "Puerta Derecha", 8);
    Hacer(b, "Mirar", "Botiquín");
    EXPECT_TRUE(tiene(b, "Rata Muerta"));

    Clic(b.Control("hablar"));
    Clic(b.Control("Fantasma"));
    ASSERT_TRUE(b.Control("Siguiente")->isVisible());
    for (int i = 0; i < 9; ++i) Clic(b.Control("Siguiente"));
    EXPECT_FALSE(b.Control("Siguiente")->isVisible());
    EXPECT_TRUE(b.Control("hablar")->isVisible());
    EXPECT_EQ(b.j().HablarConFantasma, 0);

    Ir(b, "Puerta", 7);
    Ir(b, "Puerta Izquierda", 9);
    Hacer(b, "usar", "Armario");
    EXPECT_TRUE(tiene(b, "Diario"));
    {
        AlAbrirse diario(b.enlace.diario(), [&] {
            auto* fecha = b.enlace.diario().controles().De<QLabel>("Label1");
            auto* siguiente = b.enlace.diario().controles().De<QWidget>("Command2");
            for (int pagina = 2; pagina <= 7; ++pagina) Clic(siguiente);
            EXPECT_FALSE(siguiente->isVisible());
            EXPECT_FALSE(fecha->text().isEmpty());
            Clic(b.enlace.diario().controles().De<QWidget>("Command1"));
        });
        Clic(b.Control("Mirar"));
        ClicEnLista(b, "Diario");
        EXPECT_TRUE(diario.Hecho());
    }
    Ir(b, "Puerta", 7);
    Ir(b, "Pasillo", 5);
    Ir(b, "Puerta Derecha", 10);
    Hacer(b, "coger", "Sofá");
    EXPECT_TRUE(tiene(b, "Migas"));
    Ir(b, "Pasillo", 11);
    {
        AlAbrirse caja(b.enlace.caja(), [&] {
            for (const char* s : {"Antorcha", "Sonrisa", "DosLineas", "Irreconocible", "Huella"})
                Clic(b.enlace.caja().controles().De<QWidget>(s));
        });
        Hacer(b, "usar", "Caja Fuerte");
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
    Hacer(b, "coger", "Charco");
    EXPECT_TRUE(tiene(b, "Agua"));
    EXPECT_TRUE(tiene(b, "Brebaje"));
    EXPECT_EQ(b.j().Brebaje, 1);
    Ir(b, "Puerta", 3);
    Ir(b, "Principal", 1);
    UsarCon(b, "Luna", "Brebaje");
    EXPECT_TRUE(tiene(b, "Brebaje Lunar"));
    Ir(b, "Cementerio", 2);

    TirarElBrebaje(b, [&] { EXPECT_TRUE(b.vj().isVisible()); });  // the game stays behind the end window
    EXPECT_FALSE(b.vj().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Zoom, PartidaCompleta, ::testing::Values(1.0, 2.0));

}  // namespace
}  // namespace garrofo::qt::test
