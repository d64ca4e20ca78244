// Keys on the real windows: the game window's keys, the reveal of every hotspot, the side
// windows' keys and the keys box.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <utility>

#include "ayuda/teclado.h"
#include "programa/acciones.h"
#include "ui/qt/teclas/teclas.h"
#include "ui/qt/ventanas/revelado.h"

namespace garrofo::qt::test {
namespace {

const Revelado& revelado(Banco& b) { return b.vj().revelado(); }

// The tests read the keyboard focus through this label, where the game writes the name of the
// target.
std::string muestra(Banco& b) { return b.Control<QLabel>("muestra")->text().toStdString(); }

// A name Qt does not read would bind no key at all, silently.
TEST(Teclas, EveryKeyOfTheTableIsAKeyQtKnows) {
    for (const Accion& a : Acciones())
        for (const Atajo& t : a.atajos) {
            // The same conversion the program uses for its bindings, so the checks below apply to
            // the keys it would really bind.
            const QKeyCombination k = TeclasDelPrograma::Combinacion(t.tecla);
            EXPECT_NE(k.key(), Qt::Key_unknown) << t.tecla;
            EXPECT_NE(static_cast<int>(k.key()), 0) << t.tecla;
            // A comma in the text would make Qt read several key presses in a row; a shortcut of
            // the table has to be a single one.
            EXPECT_EQ(QKeySequence::fromString(t.tecla, QKeySequence::PortableText).count(), 1) << t.tecla;
        }
}

TEST(Teclas, VerbKeysPressTheVerbsOnlyWhileTheyAreOnShow) {
    // The captions end in a space because the target's name is appended to them, as in "Mirar
    // Biblia".
    const struct { Qt::Key numero, inicial; const char* texto; } verbos[] = {
        {Qt::Key_1, Qt::Key_I, "Ir a "}, {Qt::Key_2, Qt::Key_M, "Mirar "}, {Qt::Key_3, Qt::Key_H, "Hablar con "},
        {Qt::Key_4, Qt::Key_C, "Coger "}, {Qt::Key_5, Qt::Key_U, "Usar "},
    };
    Banco b;
    b.Jugar();
    for (const auto& v : verbos) {
        for (Qt::Key k : {v.numero, v.inicial}) {
            // Cleared before each press, or the caption left by the number would let a dead letter
            // key pass.
            b.j().acciones.caption.clear();
            Tecla(k);
            EXPECT_EQ(b.j().acciones.caption, v.texto) << k;
        }
    }
    Tecla(Qt::Key_U, Qt::ControlModifier);  // Ctrl belongs to the keys of every window
    EXPECT_EQ(b.j().acciones.caption, "Usar ");

    // The dialogue is started in the game's state directly; Refrescar then brings the windows into
    // line with it, hiding the verbs.
    EmpezarConversacion(b.j());
    b.Refrescar();
    // A marker that no verb writes: any verb key that still worked would replace it.
    b.j().acciones.caption = "x";
    for (const auto& v : verbos) Tecla(v.numero);
    EXPECT_EQ(b.j().acciones.caption, "x") << "hidden verbs take no key, as they take no click";
}

TEST(Teclas, ArrowsMoveTheFocusAndNameItEnterActsEscapeIsTheMenu) {
    Banco b;
    b.Jugar();
    // A new game has no focus, hence nothing to draw; the first Right lands on the first target.
    EXPECT_FALSE(revelado(b).isVisible());
    Tecla(Qt::Key_Right);
    EXPECT_EQ(muestra(b), "Jardin");
    Tecla(Qt::Key_Right);
    EXPECT_EQ(muestra(b), "Luna");
    // The focused one is drawn, alone, also without the reveal.
    ASSERT_TRUE(revelado(b).isVisible());
    auto marcas = revelado(b).Marcas();
    ASSERT_EQ(marcas.size(), 1u);
    EXPECT_EQ(marcas[0].nombre, "Luna");
    EXPECT_TRUE(marcas[0].enfocada);
    // Down and Up jump between the scene and the inventory; Home and End; a letter, with Shift
    // where the letter is a verb's.
    Tecla(Qt::Key_Down);
    EXPECT_EQ(muestra(b), "Biblia");
    Tecla(Qt::Key_Up);
    EXPECT_EQ(muestra(b), "Jardin");
    Tecla(Qt::Key_End);
    EXPECT_EQ(muestra(b), "Biblia");
    Tecla(Qt::Key_Home);
    EXPECT_EQ(muestra(b), "Jardin");
    // L belongs to no verb, so it works bare. C is the key of "Coger", and needs Shift to look for
    // a name instead.
    Tecla(Qt::Key_L);
    EXPECT_EQ(muestra(b), "Luna");
    Tecla(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(muestra(b), "Casa");
    EXPECT_EQ(b.j().acciones.caption, "") << "Shift and a verb's letter is no verb";
    // The targets form a ring: from "Casa" back to "Luna", then "Jardin", then round the end to
    // "Biblia".
    Tecla(Qt::Key_Left);
    Tecla(Qt::Key_Left);
    Tecla(Qt::Key_Left);
    EXPECT_EQ(muestra(b), "Biblia");
    // An entry is marked in the list, not over the scene.
    EXPECT_FALSE(revelado(b).isVisible());
    // Bold marks the keyboard focus. The list's current row is something else, the game's own
    // pick, and is checked after Return below.
    EXPECT_TRUE(b.Control<QListWidget>("objetos")->item(0)->font().bold());

    Tecla(Qt::Key_M);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(b.j().acciones.caption, "Mirar Biblia");
    EXPECT_EQ(b.Control<QListWidget>("objetos")->currentRow(), 0);

    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(b.vj().isVisible());
    EXPECT_TRUE(b.enlace.primero().isVisible());
}

TEST(Teclas, SpaceHeldAndTabShowEveryHotspotButNotInADialogue) {
    Banco b;
    b.Jugar();
    EnEscena(b, 2);
    QWidget& v = b.vj();
    // Press and release are sent apart here, since the reveal has to be looked at while the key is
    // still down.
    QTest::keyPress(&v, Qt::Key_Space);
    ASSERT_TRUE(revelado(b).isVisible());
    EXPECT_EQ(revelado(b).Marcas().size(), 6u);  // five hotspots and the Virgin
    QTest::keyPress(&v, Qt::Key_Space, {}, -1);
    // The last argument flags the release as auto-repeat. Some platforms send such releases while
    // a key is held, and taking one for the real thing would make the reveal flicker.
    QKeyEvent repetida(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(&v, &repetida);  // the key's own repeat lets nothing go
    EXPECT_TRUE(revelado(b).isVisible());
    QTest::keyRelease(&v, Qt::Key_Space);
    EXPECT_FALSE(revelado(b).isVisible());

    // Unlike Space, Tab is a switch: the reveal stays on after the key is let go, until the next
    // Tab.
    Tecla(Qt::Key_Tab);
    EXPECT_TRUE(revelado(b).isVisible());
    Tecla(Qt::Key_H);
    ASSERT_TRUE(Enfocar(b, "Virgen"));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(b.Control("Siguiente")->isVisible());
    auto marcas = revelado(b).Marcas();
    ASSERT_EQ(marcas.size(), 1u) << "in a dialogue only the focus shows";
    EXPECT_EQ(marcas[0].nombre, "Virgen");
    // Nine presses see the dialogue out. The reveal switched on before it then returns by itself,
    // with the focused Virgin counted among the six marks.
    for (int i = 0; i < 9; ++i) Tecla(Qt::Key_Return);
    EXPECT_FALSE(b.Control("Siguiente")->isVisible());
    EXPECT_EQ(revelado(b).Marcas().size(), 6u);
    // With the switch off, the mark of the focus remains, as the Virgin still has it.
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(revelado(b).Marcas().size(), 1u);
}

TEST(Teclas, TheRevealStaysOffWhileAModalWindowIsUp) {
    Banco b;
    b.Jugar();
    // The diary is put into the inventory through the core; Refrescar makes the list show it, so
    // that the keyboard can reach it.
    CogerObjeto(b.j(), "Diario");
    b.Refrescar();
    Tecla(Qt::Key_Tab);
    ASSERT_TRUE(revelado(b).isVisible());
    // This runs while the diary is up. The reveal is merely suspended meanwhile: the last check
    // finds it on again with no second Tab.
    AlAbrirse diario(b.enlace.diario(), [&] {
        EXPECT_FALSE(revelado(b).isVisible());
        Tecla(Qt::Key_Escape);
    });
    Tecla(Qt::Key_M);
    ASSERT_TRUE(Enfocar(b, "Diario"));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(diario.Hecho());
    EXPECT_TRUE(revelado(b).isVisible());
}

// Every scene: each label wholly inside the picture, none over another; the overlay lies
// exactly over the picture; presses at the targets' points reach the picture through it and
// pick the same names.
TEST(Teclas, TheRevealOfEveryScene) {
    const QDir capturas(CARPETA_CAPTURAS);
    ASSERT_TRUE(capturas.mkpath("."));
    Banco b;
    b.Jugar();
    // One Tab serves all twelve scenes, because the switch outlives the change of scene.
    Tecla(Qt::Key_Tab);
    for (int16_t n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        EnEscena(b, n);
        ASSERT_TRUE(revelado(b).isVisible());
        QWidget* imagen = b.Control("Image1");
        EXPECT_EQ(revelado(b).geometry(), imagen->geometry());
        const auto marcas = revelado(b).Marcas();
        const auto objetivos = ObjetivosDelMomento(b.j());
        // Inventory entries are targets as well, but are marked in the list and not over the
        // picture. Seven targets with one entry held leave six marks.
        EXPECT_EQ(marcas.size(), objetivos.size() - static_cast<size_t>(b.j().objetos.Count()));
        for (size_t i = 0; i < marcas.size(); ++i) {
            EXPECT_TRUE(revelado(b).rect().contains(marcas[i].rotulo)) << marcas[i].nombre.toStdString();
            EXPECT_TRUE(revelado(b).rect().contains(marcas[i].centro));
            // Comparing with the earlier marks alone takes every pair once: four marks make six
            // comparisons.
            for (size_t k = 0; k < i; ++k)
                EXPECT_FALSE(marcas[i].rotulo.intersects(marcas[k].rotulo))
                    << marcas[i].nombre.toStdString() << " over " << marcas[k].nombre.toStdString();
        }
        if (n == 1 || n == 2 || n == 5 || n == 10) {
            // With the monk, and in the hall its first target focused.
            b.j().Image3.visible = true;
            b.Refrescar();
            if (n == 5) Tecla(Qt::Key_Right);
            // The number is padded to two digits, so scene 5 gives "revelado-escena-05.png" and
            // the pictures sort in order.
            const QString nombre = QString("revelado-escena-%1.png").arg(n, 2, 10, QChar('0'));
            EXPECT_TRUE(b.vj().grab().save(capturas.filePath(nombre)));
            // Entered anew after the picture: a monk left on show could cover a target's point and
            // take the press meant for the scene.
            EnEscena(b, n);
        }
        for (const Objetivo& o : objetivos) {
            // Actors and inventory entries have controls of their own, so a press on them is not
            // one for the picture.
            if (o.clase != ClaseObjetivo::Hotspot) continue;
            // The core works in twips, 15 to a pixel, while the widgets want pixels: 3000 becomes
            // 200.
            const QPoint pt(APixeles(o.x), APixeles(o.y));
            ASSERT_EQ(ControlEn(&b.vj(), imagen->mapTo(&b.vj(), pt)), imagen) << o.nombre;
            Clic(b.Control("Mirar"));
            Clic(imagen, pt);
            EXPECT_EQ(b.j().acciones.caption, "Mirar " + o.nombre);
            // A press changes the caption and may set the monk walking, so the scene is entered
            // again before the next target. The list being looped over is a copy and does not
            // change with it.
            EnEscena(b, n);
        }
    }
}

TEST(Teclas, TheFocusBackToNoneInANewSceneAndOnToTheNextEntryWhenOneGoes) {
    Banco b;
    b.Jugar();
    for (const char* item : {"Brebaje", "Tarro"}) CogerObjeto(b.j(), item);
    b.Refrescar();
    Tecla(Qt::Key_5);
    ASSERT_TRUE(Enfocar(b, "Luna"));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(Enfocar(b, "Brebaje"));
    // The rows were "Biblia", "Brebaje", "Tarro". With "Brebaje" gone from row 1, "Tarro" moves up
    // into it, and the bold font has to be found there.
    Tecla(Qt::Key_Return);
    // "Brebaje" gave way to "Brebaje Lunar" at the end: the focus went on to the next, "Tarro".
    ASSERT_EQ(b.j().objetos.entries, (std::vector<std::string>{"Biblia", "Tarro", "Brebaje Lunar"}));
    auto* lista = b.Control<QListWidget>("objetos");
    for (int fila = 0; fila < 3; ++fila) EXPECT_EQ(lista->item(fila)->font().bold(), fila == 1) << fila;
    Tecla(Qt::Key_Right);
    EXPECT_EQ(muestra(b), "Brebaje Lunar");

    ASSERT_TRUE(Enfocar(b, "Cementerio"));
    Tecla(Qt::Key_I);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(b.j().pantalla, 2);
    EXPECT_FALSE(revelado(b).isVisible()) << "a new scene starts without a focus";
    // With the old focus forgotten, Right starts over at the first target of the new scene.
    Tecla(Qt::Key_Right);
    EXPECT_EQ(muestra(b), "Principal");
}

TEST(Teclas, DiaryArrowsTurnOnlyTheShownWayAndEscapeHasReadItAll) {
    Banco b;
    b.Jugar();
    CogerObjeto(b.j(), "Diario");
    b.Refrescar();
    auto* fecha = b.enlace.diario().controles().De<QLabel>("Label1");
    AlAbrirse diario(b.enlace.diario(), [&] {
        const QString primera = fecha->text();
        Tecla(Qt::Key_Left);  // no page before the first
        EXPECT_EQ(fecha->text(), primera);
        Tecla(Qt::Key_Right);
        EXPECT_NE(fecha->text(), primera);
        Tecla(Qt::Key_Left);
        EXPECT_EQ(fecha->text(), primera);
        // The diary is left on page 2 on purpose: on page 1, keeping the page could not be told
        // from going back to the start.
        Tecla(Qt::Key_Right);
        Tecla(Qt::Key_Escape);
    });
    Tecla(Qt::Key_M);
    ASSERT_TRUE(Enfocar(b, "Diario"));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(diario.Hecho());
    EXPECT_EQ(b.enlace.programa().diario.pagina, 2) << "Escape hides the diary and keeps its page";
}

// Tab goes through a window's buttons in reading order: row by row, each left to right.
TEST(Teclas, TabFollowsTheReadingOrder) {
    Banco b;
    const std::pair<Ventana, std::vector<std::string>> casos[] = {
        {Ventana::Primero, {"jugar", "Command2", "Command3", "Guardar", "Cargar"}},
        {Ventana::LibroAbierto, {"Command1", "Command3", "Command2"}},
        {Ventana::CajaFuerte,
         {"DosLineas", "Pistola", "Hielo", "Antorcha", "Sonrisa", "Irreconocible", "Huella", "Zombi", "Planta",
          "Tenis", "NiPutaIdea"}},
    };
    for (const auto& [v, orden] : casos) {
        // The focus chain is a ring with no beginning, so the walk starts at the button expected
        // first; any other start would give the same order rotated.
        QWidget* w = ControlesDe(b.enlace, v).De<QWidget>(orden.front());
        std::vector<std::string> visto;
        QWidget* paso = w;
        // The walk ends back at the first button, or once it has collected one button too many, in
        // case the chain never returns there. isVisibleTo tells a hidden button from one whose
        // window is merely closed.
        do {
            // Tab passes over a hidden button ("Continuar" without autosaves).
            if (qobject_cast<QAbstractButton*>(paso) && paso->isVisibleTo(w->window()))
                visto.push_back(paso->objectName().toStdString());
            paso = paso->nextInFocusChain();
        } while (paso != w && visto.size() <= orden.size());
        EXPECT_EQ(visto, orden);
    }
}

// The diary opens on turning the page: Space, the game window's reveal key pressed out of habit,
// turns it rather than closing the diary.
TEST(Teclas, TheDiaryOpensOnTurningThePage) {
    Banco b;
    b.Jugar();
    CogerObjeto(b.j(), "Diario");
    b.Refrescar();
    AlAbrirse diario(b.enlace.diario(), [&] {
        // The focus is the window's from the start; the application's once the window is active.
        EXPECT_EQ(b.enlace.diario().focusWidget(), b.enlace.diario().controles().De<QWidget>("Command2"));
        // The window system activates a window in its own time, so the test waits up to two
        // seconds before asking for the application's focus.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &b.enlace.diario(); }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), b.enlace.diario().controles().De<QWidget>("Command2"));
        // Space presses the focused button. Were the focus on the closing button, the diary would
        // be gone and its page still 1.
        Tecla(Qt::Key_Space);
        EXPECT_TRUE(b.enlace.diario().isVisible());
        EXPECT_EQ(b.enlace.programa().diario.pagina, 2);
        Tecla(Qt::Key_Escape);
    });
    Tecla(Qt::Key_M);
    ASSERT_TRUE(Enfocar(b, "Diario"));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(diario.Hecho());
}

TEST(Teclas, EscapeOnTheSafeIsNiPutaIdea) {
    Banco b;
    b.Jugar();
    EnEscena(b, 11);
    AlAbrirse caja(b.enlace.caja(), [&] {
        const QString antes = DestinoDeTecla()->objectName();
        // Tab moves the focus first, so that Escape is tried from a button other than the one the
        // window opened on.
        Tecla(Qt::Key_Tab);
        EXPECT_NE(DestinoDeTecla()->objectName(), antes);
        Tecla(Qt::Key_Escape);
    });
    Tecla(Qt::Key_U);
    ASSERT_TRUE(Enfocar(b, "Caja Fuerte"));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(caja.Hecho());
    EXPECT_TRUE(b.vj().isVisible());
    // Giving up opens nothing: the game goes on and the key has not been taken.
    EXPECT_EQ(b.j().CogiLaLlave, 0);
}

TEST(Teclas, F1ShowsTheKeysBoxFromTheMenuAndFromTheGame) {
    Banco b;
    b.enlace.Empezar();
    // Set up before F1, as it has to answer the box while that is open. It lives through both
    // parts of the test, so the count goes from 1 to 2.
    ResponderMensajes respuestas;
    Tecla(Qt::Key_F1);
    ASSERT_EQ(respuestas.Vistos().size(), 1u);
    b.Jugar();
    Tecla(Qt::Key_F1);
    ASSERT_EQ(respuestas.Vistos().size(), 2u);
    // The box from the menu and the one from the game go through the same checks, so neither may
    // leave out keys that work in the other's windows.
    for (const auto& v : respuestas.Vistos()) {
        EXPECT_EQ(v.titulo, "Teclas");
        EXPECT_EQ(v.icono, QMessageBox::NoIcon);
        for (const char* parte : {"Ir a, Mirar, Hablar con, Coger, Usar", "F1", "F11", "Ctrl + L", "Ctrl + 0", "Tab",
                                  "Espacio", "Escape", "Ni puta idea", "Ya lo he leido todo", "Fin", "Jugar"})
            EXPECT_NE(v.texto.find(parte), std::string::npos) << parte;
    }
    EXPECT_TRUE(b.vj().isVisible());
}

TEST(Teclas, TheKeysBoxInTheMiddleOfAPressOnTheListLeavesTheGamesPickOnShow) {
    Banco b;
    b.Jugar();
    CogerObjeto(b.j(), "Tarro");
    b.Refrescar();
    auto* lista = b.Control<QListWidget>("objetos");
    // "Tarro" was added after "Biblia", so it is row 1. The rectangle is in the viewport's
    // coordinates, hence the mapping from the viewport to the window below.
    const QPoint tarro = lista->visualItemRect(lista->item(1)).center();
    // Sent to the native window, not the widget, so that Qt routes it as a real press and the list
    // keeps the mouse until the release.
    QTest::mousePress(b.vj().windowHandle(), Qt::LeftButton, {}, lista->viewport()->mapTo(&b.vj(), tarro));
    EXPECT_EQ(lista->currentRow(), 1) << "the list shows the pressed entry at once";
    {
        // The block ends the responder's life before the button is released.
        ResponderMensajes respuestas;
        Tecla(Qt::Key_F1);
        EXPECT_EQ(respuestas.Vistos().size(), 1u);
    }
    // The box has interrupted the press, so the list drops the row it marked by itself; -1 means
    // no current row.
    EXPECT_EQ(lista->currentRow(), -1);
    QTest::mouseRelease(b.vj().windowHandle(), Qt::LeftButton, {}, lista->viewport()->mapTo(&b.vj(), tarro));
    // Compared with the game's state and not a fixed number: the list has to mirror whatever the
    // game holds as picked.
    EXPECT_EQ(lista->currentRow(), b.j().objetos.selected);
}

// The player lets go of the button while the keys box is up, on the box or on the game window
// it blocks, then answers the box.
TEST(Teclas, AReleaseWhileTheKeysBoxIsUpLeavesTheGamesPickOnShow) {
    for (const bool enLaCaja : {true, false}) {
        SCOPED_TRACE(enLaCaja ? "released on the box" : "released on the blocked game window");
        Banco b;
        b.Jugar();
        CogerObjeto(b.j(), "Tarro");
        b.Refrescar();
        auto* lista = b.Control<QListWidget>("objetos");
        const QPoint tarro = lista->viewport()->mapTo(&b.vj(), lista->visualItemRect(lista->item(1)).center());
        QTest::mousePress(b.vj().windowHandle(), Qt::LeftButton, {}, tarro);
        // Two flags because the work takes two ticks of the timer: one lets go of the button, the
        // next answers the box, which leaves the release time to be handled in between.
        bool soltado = false;
        bool respondida = false;
        QTimer vigia;
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // Before the box is up there may be no modal widget; the cast then gives null and the
            // next tick tries again.
            auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible()) return;
            // exchange returns the old value while setting the flag: false on the first tick,
            // which goes on to the release, and true on the second, which accepts.
            if (std::exchange(soltado, true)) {
                respondida = true;
                return m->accept();
            }
            if (enLaCaja)
                QTest::mouseRelease(m->windowHandle(), Qt::LeftButton, {}, m->rect().center());
            else
                QTest::mouseRelease(b.vj().windowHandle(), Qt::LeftButton, {}, tarro);
        });
        vigia.start();
        Tecla(Qt::Key_F1);
        // Waits for the answer itself, so the checks below do not depend on whether F1 returns
        // before or after the box closes.
        ASSERT_TRUE(Llega(respondida));
        vigia.stop();
        ASSERT_TRUE(soltado);
        // Moves over the list afterwards do not bring the pressed entry back either.
        for (const QPoint donde : {tarro, tarro + QPoint(0, 40)}) {
            // Tried on the pressed entry and 40 pixels below it: a list that still believed the
            // button down could follow the pointer with its selection.
            QTest::mouseMove(b.vj().windowHandle(), donde);
            EXPECT_EQ(lista->currentRow(), b.j().objetos.selected);
            // Qt keeps the current row and the selection separately, so a right row alone would
            // not show that the highlight has gone.
            EXPECT_TRUE(lista->selectedItems().isEmpty());
        }
    }
}

}  // namespace
}  // namespace garrofo::qt::test
