// Which control a press reaches, and what the scene picture and the actors make of the pointer.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "ayuda/banco.h"

namespace garrofo::qt::test {
namespace {

std::string texto(Banco& b, const char* etiqueta) { return b.Control<QLabel>(etiqueta)->text().toStdString(); }

// A new game: the monk stands at 65..124, 235..392 of the window; replies, actors and the
// dialogue button are hidden.
TEST(Raton, APressReachesTheTopmostVisibleControlAtThePoint) {
    struct Caso {
        QPoint punto;  // window pixels
        const char* control;
    };
    const Caso casos[] = {
        {{95, 300}, "Image3"},     // the sprite over the scene
        {{420, 200}, "Image1"},    // where the hidden ghost would be
        {{400, 300}, "Image1"},    // where the hidden Virgin would be
        {{200, 60}, "Image1"},     // under the hidden reply
        {{319, 480}, "hablar"},    // under the hidden dialogue button
        {{600, 100}, "objetos"},
        {{620, 60}, "Label1"},
        {{300, 430}, "acciones"},
        {{620, 280}, "PalMenu"},
    };
    Banco b;
    b.Jugar();
    for (const Caso& c : casos) {
        QWidget* w = ControlEn(&b.vj(), c.punto);
        ASSERT_NE(w, nullptr) << c.control;
        EXPECT_EQ(w->objectName().toStdString(), c.control) << c.punto.x() << "," << c.punto.y();
    }
}

TEST(Raton, APressInsideAVisibleReplyNeitherWalksNorPicks) {
    Banco b;
    b.Jugar();
    const QPoint enLunaYRespuesta(200, 60);  // window pixels: in "Luna" and in `resultado`
    Clic(b.Control("Mirar"));
    MostrarRespuesta(b.j(), "Una respuesta.");  // a reply on show while a verb waits
    b.Refrescar();
    ASSERT_EQ(ControlEn(&b.vj(), enLunaYRespuesta)->objectName(), "resultado");
    Clic(&b.vj(), enLunaYRespuesta);
    EXPECT_EQ(b.j().acciones.caption, "Mirar ");
    EXPECT_EQ(b.j().Pos, 0);
    EXPECT_TRUE(b.Control("resultado")->isVisible());

    // Once a verb click has hidden the reply, the same spot reaches the scene.
    Clic(b.Control("Mirar"));
    Clic(&b.vj(), enLunaYRespuesta);
    EXPECT_EQ(b.j().acciones.caption, "Mirar Luna");
    EXPECT_EQ(b.j().Pos, (200 - 8) * 15);
}

TEST(Raton, ThePressOnTheSpriteReachesNothing) {
    Banco b;
    b.Jugar();
    Clic(b.Control("abrir"));
    Mover(b.Control("Image1"), {200, 100});  // over "Luna"
    ASSERT_EQ(texto(b, "muestra"), "Luna");
    Clic(&b.vj(), {95, 300});
    Mover(&b.vj(), {96, 301});
    EXPECT_EQ(b.j().acciones.caption, "Ir a ");
    EXPECT_EQ(b.j().Pos, 0);
    EXPECT_FALSE(b.vj().findChild<QTimer*>("Timer1")->isActive());
    EXPECT_EQ(texto(b, "muestra"), "Luna");
}

TEST(Raton, AVisibleActorTakesThePressAndAHiddenOneLetsTheSceneHaveIt) {
    Banco b;
    b.Jugar();
    // Scene 1: the ghost's place belongs to the scene; the press sets the walk target there.
    Clic(&b.vj(), {420, 200});
    EXPECT_EQ(b.j().Pos, (420 - 8) * 15);

    Hacer(b, "abrir", "Cementerio");
    ASSERT_EQ(b.j().pantalla, 2);
    ASSERT_TRUE(b.Control("Virgen")->isVisible());
    Clic(b.Control("Mirar"));
    Clic(b.Control("Virgen"));
    EXPECT_EQ(b.j().acciones.caption, "Mirar Virgen");
    EXPECT_EQ(b.j().Pos, 7020);
}

TEST(Raton, TheGhostCoversThePartnersLine) {
    Banco b;
    b.Jugar();
    IrAPantalla(b.j(), 8, 1000, Holder::Prota1, Cambio::Mostrar, Cambio::Igual);
    b.j().Resultado2 = {"Una línea del fantasma que ocupa la etiqueta entera de lado a lado.", true};
    b.Refrescar();
    EXPECT_EQ(ControlEn(&b.vj(), {400, 130})->objectName(), "Fantasma");
    EXPECT_EQ(ControlEn(&b.vj(), {100, 130})->objectName(), "Resultado2");
}

TEST(Raton, TheDialogueButtonTakesTheVerbsPlace) {
    Banco b;
    b.Jugar();
    IrAPantalla(b.j(), 8, 1000, Holder::Prota1, Cambio::Mostrar, Cambio::Igual);
    b.Refrescar();
    Clic(b.Control("hablar"));
    Clic(b.Control("Fantasma"));
    ASSERT_EQ(b.j().HablarConFantasma, 1);
    ASSERT_EQ(ControlEn(&b.vj(), {319, 480})->objectName(), "Siguiente");
    for (const char* verbo : {"abrir", "Mirar", "hablar", "coger", "usar"}) EXPECT_FALSE(b.Control(verbo)->isVisible());
    Clic(b.Control("Siguiente"));
    EXPECT_EQ(b.j().Conversacion, 1);
    EXPECT_FALSE(texto(b, "Resultado2").empty());
}

TEST(Raton, PointsAreReportedInTwipsFromTheControlsCorner) {
    Banco b;
    b.Jugar();
    Clic(b.Control("abrir"));
    Clic(b.Control("Image1"), {100, 200});
    EXPECT_EQ(b.j().Pos, 1500);

    // Scene 5: pointing and pressing use different rectangles for the left door.
    IrAPantalla(b.j(), 5, 6000, Holder::Prota1, Cambio::Igual, Cambio::Igual);
    b.Refrescar();
    struct Caso {
        QPoint pixel;  // of the scene picture
        const char* encima;
    };
    const Caso casos[] = {
        {{54, 200}, "Puerta Izquierda"},  // 810, 3000 twips
        {{47, 200}, "Principal"},         // 705, 3000: both contain it; the later wins
        {{134, 334}, ""},                 // 2010, 5010: only the press rectangle reaches here
    };
    for (const Caso& c : casos) {
        Mover(b.Control("Image1"), c.pixel);
        EXPECT_EQ(texto(b, "muestra"), c.encima) << c.pixel.x() << "," << c.pixel.y();
    }
    Clic(b.Control("abrir"));
    Clic(b.Control("Image1"), {134, 334});
    EXPECT_EQ(b.j().pantalla, 6);  // "Ir a Puerta Izquierda" took the monk to the kitchen
}

TEST(Raton, TheActorsAndTheSceneTrackThePointerWithoutAPressedButton) {
    Banco b;
    b.Jugar();
    Hacer(b, "abrir", "Cementerio");
    Mover(b.Control("Image1"), {6495 / 15, 3795 / 15});
    EXPECT_EQ(texto(b, "muestra"), "Tierra");
    Mover(b.Control("Virgen"), {30, 80});
    EXPECT_EQ(texto(b, "muestra"), "Virgen");
    Mover(b.Control("objetos"), {10, 10});  // elsewhere: the name stays
    EXPECT_EQ(texto(b, "muestra"), "Virgen");
}

// Qt sends every move to the control a button was pressed on, wherever the pointer goes. While
// the button is held, a move must still name only what a free move would name: points of the
// scene picture that no other control covers.
TEST(Raton, MovesWithAHeldButtonNameOnlyWhatAFreeMoveWould) {
    Banco b;
    b.Jugar();
    IrAPantalla(b.j(), 5, 1500, Holder::Prota1, Cambio::Igual, Cambio::Igual);
    b.Refrescar();
    QWidget* escena = b.Control("Image1");
    QWindow* ventana = b.vj().windowHandle();
    auto enVentana = [&](QPoint enEscena) { return escena->mapTo(&b.vj(), enEscena); };
    // What the core would name at a point of the scene picture, covered or not.
    auto nombreEn = [&](QPoint enEscena) {
        Juego copia = b.j();
        MoverSobreEscena(copia, static_cast<float>(enEscena.x() * 15), static_cast<float>(enEscena.y() * 15));
        return copia.muestra.caption;
    };
    const QPoint pasillo = PuntoLibre(b, "Pasillo");
    const QPoint puerta = PuntoLibre(b, "Puerta Derecha");

    struct Caso {
        const char* donde;
        std::function<QPoint()> punto;  // of the scene picture, taken when the move is made
        const char* tapado;             // what the core names there
    };
    const Caso casos[] = {
        {"below the picture", [&] { return QPoint(30, escena->height() + 5); }, "Principal"},
        {"over the monk", [&] { return b.Control("Image3")->geometry().center() - escena->pos(); }, "Puerta Izquierda"},
        {"over the menu button", [&] { return b.Control("PalMenu")->geometry().center() - escena->pos(); }, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        Mover(escena, pasillo);
        ASSERT_EQ(texto(b, "muestra"), "Pasillo");
        QTest::mousePress(ventana, Qt::LeftButton, {}, enVentana(pasillo));
        const QPoint punto = c.punto();
        if (*c.tapado) {
            ASSERT_EQ(nombreEn(punto), c.tapado);
        }
        QTest::mouseMove(ventana, enVentana(punto));
        EXPECT_EQ(texto(b, "muestra"), "Pasillo") << "a held move named what lies covered";
        // Back over the open picture with the button still held: named as ever.
        QTest::mouseMove(ventana, enVentana(puerta));
        EXPECT_EQ(texto(b, "muestra"), "Puerta Derecha");
        QTest::mouseRelease(ventana, Qt::LeftButton, {}, enVentana(puerta));
        // A free move to the same covered point names nothing either.
        Mover(escena, pasillo);
        Mover(escena, c.punto());
        EXPECT_EQ(texto(b, "muestra"), "Pasillo");
    }
}

// The game has no context menu: a right press on any control of the game window, the list's
// scroll bar included (Qt gives it a menu of its own), opens nothing.
TEST(Raton, ARightPressOpensNoMenu) {
    Banco b;
    b.Jugar();
    auto* lista = b.Control<QListWidget>("objetos");
    for (int i = 0; i < 30; ++i) lista->addItem("relleno");  // the scroll bar on show
    QWidget* barra = lista->verticalScrollBar();
    bool abierto = false;
    // Were a menu to open, its own loop would hold the test: it is noted and closed from outside.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            abierto = true;
            menu->close();
        }
    });
    vigia.start(20);
    for (QWidget* w : {barra, static_cast<QWidget*>(lista->viewport()), b.Control("Image1"), b.Control("abrir")}) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, w->rect().center(), w->mapToGlobal(w->rect().center()));
        QApplication::sendEvent(w, &e);
        QTest::qWait(60);
        EXPECT_FALSE(abierto) << w->objectName().toStdString();
        abierto = false;
    }
}

}  // namespace
}  // namespace garrofo::qt::test
