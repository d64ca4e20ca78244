// The side windows drawn inside the full-screen game window, as on Wayland, where the compositor
// neither lets them be placed nor keeps them over the game: here switched on without Wayland.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <functional>
#include <utility>

#include "ayuda/banco.h"
#include "ayuda/teclado.h"
#include "ayuda/recorrido_en_ventanas.h"
#include "ui/qt/dibujo/escala.h"
#include "ui/qt/ventanas/revelado.h"
#include "ui/qt/ventanas/velo.h"
#include "ui/qt/zoom.h"
#include "ui/qt/ventanas/ventana_de.h"

namespace garrofo::qt::test {
namespace {

class DentroDelJuego : public EnDirectorioVacio {
protected:
    void SetUp() override {
        EnDirectorioVacio::SetUp();
        DibujarDentroSiempre(true);
    }
    void TearDown() override {
        DibujarDentroSiempre(false);
        EnDirectorioVacio::TearDown();
    }
};

void pantallaCompleta(Banco& b) {
    b.enlace.zoom().PonerPantallaCompleta(true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(b.vj().isFullScreen());
}

bool tieneElTeclado(const QWidget& w) {
    const QWidget* f = DestinoDeTecla();
    return f && (f == &w || w.isAncestorOf(f));
}

// Inside the game window, over a cover as large as it, in its middle at the layout's size.
void compruebaDentro(Banco& b, VentanaBase& lateral, QSize tamano) {
    QWidget& juego = b.vj();
    EXPECT_FALSE(lateral.isWindow());
    EXPECT_EQ(lateral.window(), &juego);
    EXPECT_EQ(VentanaDe(&lateral), &lateral);
    EXPECT_EQ(VentanaQueBloquea(), &lateral);
    const auto* velo = juego.findChild<QWidget*>("velo");
    ASSERT_NE(velo, nullptr);
    EXPECT_TRUE(velo->isVisible());
    EXPECT_EQ(velo->geometry(), juego.rect());
    EXPECT_EQ(lateral.size(), QSize(Escalar(tamano.width()), Escalar(tamano.height())));
    const QPoint fuera = juego.rect().center() - lateral.mapTo(&juego, lateral.rect().center());
    EXPECT_LE(fuera.manhattanLength(), 2) << "off the middle by " << fuera.x() << ", " << fuera.y();
    EXPECT_TRUE(tieneElTeclado(lateral));
}

// A press on the scene, where "Ir a" would walk the monk, and the game's own key for a verb.
void elJuegoNoSeEntera(Banco& b, VentanaBase& lateral) {
    QWidget& juego = b.vj();
    const QPoint enLaEscena = b.Control("Image1")->mapTo(&juego, QPoint(Escalar(12), Escalar(12)));
    ASSERT_FALSE(lateral.geometry().translated(lateral.parentWidget()->pos()).contains(enLaEscena));
    const int16_t pos = b.j().Pos;
    const std::string frase = b.j().acciones.caption;
    // Not even for a moment does the focus leave the side window's control: its name would be
    // said again.
    QWidget* foco = QApplication::focusWidget();
    int cambios = 0;
    QMetaObject::Connection c = QObject::connect(qApp, &QApplication::focusChanged, [&] { ++cambios; });
    Clic(&juego, enLaEscena);
    // Nor does the desktop's close reach it (the window's own close asks as the desktop would).
    juego.windowHandle()->close();
    QObject::disconnect(c);
    EXPECT_EQ(cambios, 0);
    EXPECT_EQ(QApplication::focusWidget(), foco);
    Tecla(Qt::Key_2);  // "Mirar" in the game window
    EXPECT_EQ(b.j().Pos, pos);
    EXPECT_EQ(b.j().acciones.caption, frase);
    EXPECT_TRUE(lateral.isVisible());
    EXPECT_TRUE(juego.isVisible());
    EXPECT_EQ(b.salidas, 0);
}

// Tab goes round the window's own controls and never out of it.
void tabSeQuedaDentro(VentanaBase& lateral) {
    for (int i = 0; i < 12; ++i) {
        Tecla(Qt::Key_Tab);
        ASSERT_TRUE(tieneElTeclado(lateral)) << "Tab " << i + 1 << " left it for "
                                             << DestinoDeTecla()->objectName().toStdString();
    }
}

struct Caso {
    const char* que;
    Ventana ventana;
    QSize tamano;  // 1x pixels
    void (*preparar)(Banco&);
    void (*abrir)(Banco&);
    void (*susTeclas)(Banco&);  // its own keys; the last one closes it
    bool terminaElPrograma;
};

const Caso kCasos[] = {
    {"diary", Ventana::LibroAbierto, {291, 405},
     [](Banco& b) { CogerObjeto(b.j(), "Diario"); },
     [](Banco& b) {
         Clic(b.Control("Mirar"));
         ClicEnLista(b, "Diario");
     },
     [](Banco& b) {
         const auto antes = b.p().diario.pagina;
         Tecla(Qt::Key_Right);
         EXPECT_EQ(b.p().diario.pagina, antes + 1);
         Tecla(Qt::Key_Left);
         EXPECT_EQ(b.p().diario.pagina, antes);
         Tecla(Qt::Key_Escape);
     },
     false},
    {"safe", Ventana::CajaFuerte, {363, 299},
     [](Banco& b) { IrAPantalla(b.j(), 11, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Ocultar); },
     [](Banco& b) { Hacer(b, "usar", "Caja Fuerte"); },
     [](Banco& b) {
         const std::string_view primero = recorrido::ControlDelSimbolo(recorrido::kCombinacion[0]);
         const QString s = QString::fromUtf8(primero.data(), static_cast<qsizetype>(primero.size()));
         for (int i = 0; i < 12 && DestinoDeTecla()->objectName() != s; ++i) Tecla(Qt::Key_Tab);
         ASSERT_EQ(DestinoDeTecla()->objectName(), s);
         Tecla(Qt::Key_Space);
         EXPECT_EQ(b.p().caja.bien, 1);
         Tecla(Qt::Key_Escape);
     },
     false},
    {"end window", Ventana::YasTa, {433, 172},
     [](Banco& b) {
         IrAPantalla(b.j(), 2, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Mostrar);
         b.j().objetos.AddItem("Brebaje Lunar");
     },
     [](Banco& b) {
         Clic(b.Control("usar"));
         ClicEnLista(b, "Brebaje Lunar");
         Clic(b.Control("Virgen"));
     },
     [](Banco&) { Tecla(Qt::Key_Return); },
     true},
};

TEST_F(DentroDelJuego, EachSideWindowBlocksTheGameFromInsideItAndIsAWindowAgainAfter) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.que);
        Banco b;
        b.Jugar();
        pantallaCompleta(b);
        c.preparar(b);
        b.Refrescar();
        VentanaBase& lateral = b.enlace.ventana(c.ventana);
        // Every target marked, which a blocked game window does not show.
        Tecla(Qt::Key_Tab);
        ASSERT_TRUE(b.vj().revelado().isVisible());
        AlAbrirse abierta(lateral, [&] {
            EXPECT_FALSE(b.vj().revelado().isVisible());
            compruebaDentro(b, lateral, c.tamano);
            elJuegoNoSeEntera(b, lateral);
            tabSeQuedaDentro(lateral);
            c.susTeclas(b);
        });
        c.abrir(b);
        ASSERT_TRUE(abierta.Hecho());
        EXPECT_EQ(b.salidas, c.terminaElPrograma ? 1 : 0);

        // The top-level modal dialog it was, transient for the game, and no cover left.
        EXPECT_TRUE(lateral.isWindow());
        EXPECT_EQ(lateral.windowType(), Qt::Dialog);
        EXPECT_EQ(lateral.windowModality(), Qt::ApplicationModal);
        ASSERT_NE(lateral.windowHandle(), nullptr);
        EXPECT_EQ(lateral.windowHandle()->transientParent(), b.vj().windowHandle());
        EXPECT_EQ(b.vj().findChild<QWidget*>("velo"), nullptr);
        EXPECT_EQ(VentanaQueBloquea(), nullptr);
        if (c.terminaElPrograma) continue;

        // The game has the keys again, and shows its marks.
        EXPECT_TRUE(b.vj().revelado().isVisible());
        EXPECT_EQ(VentanaDe(DestinoDeTecla()), &b.vj());
        Tecla(Qt::Key_2);
        EXPECT_EQ(b.j().acciones.caption, "Mirar ");
    }
}

// Over the windowed game too: a compositor places a window of the desktop where it likes, and
// its title bar would let the player minimise the window the game waits for. The same diary is
// then inside the full-screen game, with no window of its own left over.
TEST_F(DentroDelJuego, InsideTheWindowedGameAsInsideTheFullScreenOne) {
    Banco b;
    b.Jugar();
    CogerObjeto(b.j(), "Diario");
    b.Refrescar();
    VentanaDiario& diario = b.enlace.diario();
    ASSERT_FALSE(b.vj().isFullScreen());
    AlAbrirse enVentana(diario, [&] {
        compruebaDentro(b, diario, {291, 405});
        elJuegoNoSeEntera(b, diario);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        Tecla(Qt::Key_Escape);
    });
    Clic(b.Control("Mirar"));
    ClicEnLista(b, "Diario");
    EXPECT_TRUE(enVentana.Hecho());
    EXPECT_TRUE(diario.isWindow());
    EXPECT_EQ(b.vj().findChild<QWidget*>("velo"), nullptr);

    pantallaCompleta(b);
    AlAbrirse dentro(diario, [&] {
        compruebaDentro(b, diario, {291, 405});
        EXPECT_EQ(diario.internalWinId(), 0u) << "a window of its own under the game's";
        Tecla(Qt::Key_Escape);
    });
    Clic(b.Control("Mirar"));
    ClicEnLista(b, "Diario");
    EXPECT_TRUE(dentro.Hecho());
}

// F11 or a zoom key while it is inside: it stays inside, in the middle of the game window at its
// new size. F1's list and a message box over it are windows of their own, the game's.
TEST_F(DentroDelJuego, FullScreenLeftTheZoomAndBoxesWhileItIsInside) {
    Banco b;
    b.Jugar();
    pantallaCompleta(b);
    CogerObjeto(b.j(), "Diario");
    b.Refrescar();
    VentanaDiario& diario = b.enlace.diario();
    AlAbrirse abierto(diario, [&] {
        Tecla(Qt::Key_F11);
        QCoreApplication::processEvents();
        ASSERT_FALSE(b.vj().isFullScreen());
        compruebaDentro(b, diario, {291, 405});
        Tecla(Qt::Key_Plus, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ASSERT_EQ(Zoom(), 1.5);
        compruebaDentro(b, diario, {291, 405});
        elJuegoNoSeEntera(b, diario);

        const std::pair<const char*, std::function<void()>> cajas[] = {
            {"keys box", [] { Tecla(Qt::Key_F1); }},
            {"speech's warning", [&] { b.enlace.voz().alFallar("Sin voz"); }},
        };
        for (const auto& [que, abrir] : cajas) {
            SCOPED_TRACE(que);
            bool vista = false;
            QTimer::singleShot(50, [&] {
                QWidget* caja = QApplication::activeModalWidget();
                ASSERT_NE(caja, nullptr);
                vista = true;
                EXPECT_TRUE(caja->isWindow());
                EXPECT_EQ(caja->parentWidget(), &b.vj());
                EXPECT_EQ(caja->windowHandle()->transientParent(), b.vj().windowHandle());
                EXPECT_EQ(VentanaQueBloquea(), caja);
                caja->close();
            });
            abrir();
            EXPECT_TRUE(vista);
            // The desktop hands the keyboard back to the game window, which gives it to the diary.
            b.vj().activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return tieneElTeclado(diario); }, 1000));
            EXPECT_TRUE(diario.isVisible());
        }
        Tecla(Qt::Key_Escape);
    });
    Clic(b.Control("Mirar"));
    ClicEnLista(b, "Diario");
    ASSERT_TRUE(abierto.Hecho());
    EXPECT_TRUE(diario.isWindow());
}

// A screen reader's press is a click: none reaches the game under a side window drawn inside it.
TEST_F(DentroDelJuego, AScreenReadersPressDoesNotReachTheGameUnderIt) {
    Banco b;
    b.Jugar();
    pantallaCompleta(b);
    CogerObjeto(b.j(), "Diario");
    b.Refrescar();
    auto pulsar = [](QAccessibleInterface* i) {
        ASSERT_NE(i, nullptr);
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    };
    AlAbrirse abierto(b.enlace.diario(), [&] {
        const std::string frase = b.j().acciones.caption;
        pulsar(QAccessible::queryAccessibleInterface(b.Control("hablar")));
        QAccessibleInterface* escena = QAccessible::queryAccessibleInterface(b.Control("Image1"));
        QAccessibleInterface* luna = nullptr;
        for (int k = 0; k < escena->childCount(); ++k)
            if (escena->child(k)->text(QAccessible::Name) == "Luna") luna = escena->child(k);
        pulsar(luna);
        EXPECT_EQ(b.j().acciones.caption, frase);
        EXPECT_EQ(b.j().resultado.caption, "");
        Tecla(Qt::Key_Escape);
    });
    Clic(b.Control("Mirar"));
    ClicEnLista(b, "Diario");
    EXPECT_TRUE(abierto.Hecho());
}

}  // namespace
}  // namespace garrofo::qt::test
