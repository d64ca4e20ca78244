// Autosaves on the real windows: "Continuar" on the title menu, the ways out that write the
// autosave before the process goes, and the "Partidas" window. Each test has folders of its own.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include "ayuda/banco.h"
#include "ayuda/mando_virtual.h"
#include "ayuda/teclado.h"
#include "save/autoguardados.h"
#include "ui/qt/ventanas/ventana_partidas.h"
#include "ui/qt/zoom.h"

namespace garrofo::qt::test {
namespace {

class Autoguardado : public EnDirectorioVacio {
protected:
    void SetUp() override {
        EnDirectorioVacio::SetUp();
        carpeta_ = QDir::current().filePath("datos/garrofo3/autoguardados").toStdString();
    }
    // Starts the program at the title menu with the autosaves in this test's folder.
    void Empezar(Banco& b) {
        b.enlace.Autoguardar(carpeta_);
        b.enlace.Empezar();
    }
    void Dejar(const std::string& nombre, const std::string& bytes, int segundosAtras) {
        QDir().mkpath(QString::fromStdString(carpeta_));
        QFile f(QString::fromStdString(carpeta_ + "/" + nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        ASSERT_TRUE(f.flush());  // or closing would write, and date, the file again
        f.setFileTime(QDateTime::currentDateTime().addSecs(-segundosAtras), QFileDevice::FileModificationTime);
    }
    QWidget* Boton(Banco& b, const char* n) { return b.enlace.primero().controles().De<QWidget>(n); }

    std::string carpeta_;
};

const std::string kEnLaCocina = "2\r\n\"Biblia\"\r\n\"Gusano\"\r\n0,#FALSE#,0,0,0,6\r\n";
const std::string kEnElCementerio = "1\r\n\"Biblia\"\r\n0,#FALSE#,0,0,0,2\r\n";

TEST_F(Autoguardado, ContinuarComesOnlyWithAnAutosaveHasTheFocusAndResumesIt) {
    {
        Banco b;
        Empezar(b);
        EXPECT_FALSE(Boton(b, "Continuar")->isVisible());
        EXPECT_FALSE(Boton(b, "Partidas")->isVisible());
        EXPECT_EQ(DestinoDeTecla(), Boton(b, "jugar"));
    }
    Dejar("juego-1-1-000001", kEnLaCocina, 0);
    Banco b;
    Empezar(b);
    ASSERT_TRUE(Boton(b, "Continuar")->isVisible());
    EXPECT_TRUE(Boton(b, "Partidas")->isVisible());
    EXPECT_EQ(DestinoDeTecla(), Boton(b, "Continuar"));
    // Tab in reading order, each new button at the end of its row.
    std::vector<std::string> orden;
    for (QWidget* paso = Boton(b, "jugar"); orden.size() < 7; paso = paso->nextInFocusChain())
        if (qobject_cast<QPushButton*>(paso) && paso->isVisible()) orden.push_back(paso->objectName().toStdString());
    EXPECT_EQ(orden, (std::vector<std::string>{"jugar", "Command2", "Command3", "Continuar", "Guardar", "Cargar", "Partidas"}));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(b.vj().isVisible());
    EXPECT_FALSE(b.enlace.primero().isVisible());
    EXPECT_EQ(b.j().pantalla, 6);
    EXPECT_EQ(b.Control<ControlImagen>("Image1")->Mostrando(), DibujoDe(Holder::Seis));
    auto* lista = b.Control<QListWidget>("objetos");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(1)->text(), "Gusano");
    // Back at the menu the game in play goes on with "Jugar".
    Clic(b.Control("PalMenu"));
    EXPECT_FALSE(Boton(b, "Continuar")->isVisible());
    EXPECT_TRUE(Boton(b, "Partidas")->isVisible());
}

TEST_F(Autoguardado, TheCloseBoxesAndSalirWriteTheGameBeforeTheProcessEnds) {
    const struct {
        const char* nombre;
        std::function<void(Banco&)> salir;
    } casos[] = {
        {"Salir", [this](Banco& b) {
             Clic(b.Control("PalMenu"));
             Clic(Boton(b, "Command3"));
         }},
        {"the menu's close box", [](Banco& b) {
             Clic(b.Control("PalMenu"));
             b.enlace.primero().close();
         }},
        {"the game's close box", [](Banco& b) { b.vj().close(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QDir(QString::fromStdString(carpeta_)).removeRecursively();
        Banco b;
        Empezar(b);
        Clic(Boton(b, "jugar"));
        b.j().objetos.AddItem("Gusano");
        ASSERT_TRUE(garrofo::Autoguardados(carpeta_).empty());
        c.salir(b);
        ASSERT_EQ(b.salidas, 1);
        // Nothing more has run since the process was told to go: the file is there already.
        const auto lista = garrofo::Autoguardados(carpeta_);
        ASSERT_EQ(lista.size(), 1u);
        const Lectura l = LeerGuardado(lista[0].ruta);
        ASSERT_TRUE(l.partida) << l.motivo;
        EXPECT_EQ(l.partida->objetos, (std::vector<std::string>{"Biblia", "Gusano"}));
    }
}

TEST_F(Autoguardado, PartidasLoadsTheEntryPickedWithTheKeys) {
    Dejar("juego-1-1-000001", kEnElCementerio, 60);
    Dejar("juego-2-1-000001", kEnLaCocina, 0);
    Banco b;
    Empezar(b);
    VentanaPartidas& w = b.enlace.partidas();
    AlAbrirse partidas(w, [&] {
        QListWidget* lista = w.lista();
        ASSERT_EQ(lista->count(), 2);
        EXPECT_TRUE(lista->item(0)->text().startsWith("La cocina\n"));
        EXPECT_TRUE(lista->item(1)->text().startsWith("El cementerio\n"));
        EXPECT_EQ(lista->iconSize(), QSize(109, 79));
        EXPECT_EQ(DestinoDeTecla(), lista);
        Tecla(Qt::Key_Down);
        EXPECT_EQ(b.p().partidas.elegida, 1);
        Tecla(Qt::Key_Return);
    });
    Clic(Boton(b, "Partidas"));
    ASSERT_TRUE(partidas.Hecho());
    EXPECT_TRUE(b.vj().isVisible());
    EXPECT_FALSE(b.enlace.primero().isVisible());
    EXPECT_EQ(b.j().pantalla, 2);
    EXPECT_EQ(b.j().objetos.entries, (std::vector<std::string>{"Biblia"}));
}

// The same with a pad: the D-pad to "Partidas", A opens it; inside, B closes it, the D-pad picks
// an entry and A loads it.
TEST_F(Autoguardado, PartidasIsPlayedWithThePadToo) {
    MandosAMano aMano;
    Dejar("juego-1-1-000001", kEnElCementerio, 60);
    Dejar("juego-2-1-000001", kEnLaCocina, 0);
    Banco b;
    Empezar(b);
    PadVirtual pad(b);
    VentanaPartidas& w = b.enlace.partidas();
    for (SDL_GameControllerButton dentro : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_A}) {
        for (int i = 0; i < 8 && DestinoDeTecla() != Boton(b, "Partidas"); ++i) pad.Boton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        ASSERT_EQ(DestinoDeTecla(), Boton(b, "Partidas"));
        AlAbrirse partidas(w, [&] {
            ASSERT_EQ(DestinoDeTecla(), w.lista());
            if (dentro == SDL_CONTROLLER_BUTTON_A) {
                pad.Boton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
                EXPECT_EQ(b.p().partidas.elegida, 1);
            }
            pad.Boton(dentro);
        });
        pad.Boton(SDL_CONTROLLER_BUTTON_A);
        ASSERT_TRUE(partidas.Hecho());
        if (dentro == SDL_CONTROLLER_BUTTON_B) {
            EXPECT_TRUE(b.enlace.primero().isVisible());
            EXPECT_FALSE(b.vj().isVisible());
        }
    }
    EXPECT_TRUE(b.vj().isVisible());
    EXPECT_EQ(b.j().pantalla, 2);
    EXPECT_EQ(b.j().objetos.entries, (std::vector<std::string>{"Biblia"}));
}

// Each entry's picture is drawn from the scene's drawing at the zoom's size, never a small one
// blown up: at 3x the icon has three times the pixels, and its details stay sharp.
TEST_F(Autoguardado, PartidasFollowsTheZoomWithSharpPictures) {
    Dejar("juego-1-1-000001", kEnLaCocina, 0);
    Dejar("juego-2-1-000001", "basura", 60);
    Banco b;
    Empezar(b);
    const QDir capturas(CARPETA_CAPTURAS);
    capturas.mkpath(".");
    b.enlace.primero().grab().save(capturas.filePath("primero-con-autoguardados.png"));
    VentanaPartidas& w = b.enlace.partidas();
    for (const double zoom : {1.0, 1.0, 3.0}) {
        SCOPED_TRACE(zoom);
        b.enlace.zoom().PonerZoom(zoom);
        AlAbrirse partidas(w, [&] {
            QListWidget* lista = w.lista();
            ASSERT_EQ(lista->count(), 2);
            EXPECT_EQ(lista->iconSize(), QSize(109, 79) * zoom);
            const QImage dibujo = lista->item(0)->icon().pixmap(lista->iconSize()).toImage();
            EXPECT_EQ(dibujo.size(), QSize(109, 79) * zoom * dibujo.devicePixelRatio());
            EXPECT_TRUE(lista->item(1)->text().startsWith(QString::fromUtf8("dañada\n")));
            w.grab().save(capturas.filePath(QString("partidas-%1x.png").arg(zoom)));
            Tecla(Qt::Key_Escape);
        });
        Clic(Boton(b, "Partidas"));
        ASSERT_TRUE(partidas.Hecho());
        EXPECT_TRUE(b.enlace.primero().isVisible());
    }
}

}  // namespace
}  // namespace garrofo::qt::test
