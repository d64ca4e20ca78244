// What a screen reader gets from the game window through Qt: the controls' roles and names, the
// scene picture's targets as its children, and their press, which must be a click.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <string>
#include <tuple>

#include "ayuda/teclado.h"
#include "vista/escala.h"
#include "ui/qt/ventanas/revelado.h"
#include "ui/qt/ventanas/ventana_de.h"

namespace garrofo::qt::test {
namespace {

QAccessibleInterface* interfaz(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

QStringList nombresDeHijos(QAccessibleInterface* i) {
    QStringList n;
    for (int k = 0; k < i->childCount(); ++k) n << i->child(k)->text(QAccessible::Name);
    return n;
}

QAccessibleInterface* hijo(QAccessibleInterface* i, const QString& nombre) {
    for (int k = 0; k < i->childCount(); ++k)
        if (i->child(k)->text(QAccessible::Name) == nombre) return i->child(k);
    return nullptr;
}

// A press as a screen reader makes it, and the event loop's turn in which it runs.
void pulsar(QAccessibleInterface* i) {
    ASSERT_NE(i, nullptr);
    ASSERT_NE(i->actionInterface(), nullptr);
    ASSERT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

QString texto(Banco& b, const char* etiqueta) { return b.Control<QLabel>(etiqueta)->text(); }

TEST(Accesible, EveryControlOfTheGameWindowHasTheRoleAndNameOfItsTable) {
    Banco b;
    b.Jugar();
    struct Caso {
        const char* control;
        QAccessible::Role rol;
        QString nombre;
    };
    const Caso casos[] = {
        {"abrir", QAccessible::Button, "Ir a"},      {"Mirar", QAccessible::Button, "Mirar"},
        {"hablar", QAccessible::Button, "Hablar con"}, {"coger", QAccessible::Button, "Coger"},
        {"usar", QAccessible::Button, "Usar"},       {"PalMenu", QAccessible::Button, "Menú"},
        {"PalPista", QAccessible::Button, "Pista"},  {"Siguiente", QAccessible::Button, "Siguiente"},
        {"Image1", QAccessible::Graphic, "La fachada"}, {"Image3", QAccessible::Graphic, "Monje"},
        {"Virgen", QAccessible::Graphic, "Virgen"},  {"Fantasma", QAccessible::Graphic, "Fantasma"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* i = interfaz(b.Control(c.control));
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), c.rol);
        EXPECT_EQ(i->text(QAccessible::Name), c.nombre);
        // Only what acts when clicked can be pressed.
        const bool pulsable = i->actionInterface() &&
                              i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(pulsable, c.rol == QAccessible::Button);
    }
    // The reply and the name field are read by their text.
    Hacer(b, "Mirar", "Luna");
    for (const char* etiqueta : {"resultado", "muestra", "acciones"}) {
        SCOPED_TRACE(etiqueta);
        EXPECT_FALSE(texto(b, etiqueta).isEmpty());
        EXPECT_EQ(interfaz(b.Control(etiqueta))->text(QAccessible::Name), texto(b, etiqueta));
    }
}

// The scene picture holds the targets of the moment, in the core's order, and follows the scene.
TEST(Accesible, TheScenePictureHoldsTheTargetsOfTheMomentAndTheScenesName) {
    Banco b;
    b.Jugar();
    QAccessibleInterface* escena = interfaz(b.Control("Image1"));
    auto nombresDelJuego = [&] {
        QStringList n;
        for (const Objetivo& o : ObjetivosDelMomento(b.j())) n << QString::fromStdString(o.nombre);
        return n;
    };
    ASSERT_TRUE(nombresDelJuego().contains("Luna"));
    EXPECT_EQ(nombresDeHijos(escena), nombresDelJuego());

    Hacer(b, "abrir", "Cementerio");
    AcabarCamino(b);
    ASSERT_EQ(b.j().pantalla, 2);
    EXPECT_EQ(escena->text(QAccessible::Name), "El cementerio");
    EXPECT_EQ(nombresDeHijos(escena), nombresDelJuego());
    EXPECT_TRUE(nombresDeHijos(escena).contains("Virgen"));  // the actor on show
    EXPECT_FALSE(nombresDeHijos(escena).contains("Luna"));
}

// A target's rectangle is where the reveal marks it at every zoom (inside the frame of a tiny one), and where the pointer finds
// it: its middle names it in the name field; an entry's is its row of the list.
TEST(Accesible, ATargetsRectangleIsWhereTheRevealMarksItAndThePointerFindsIt) {
    Banco b;
    b.Jugar();
    Hacer(b, "abrir", "Cementerio");  // the Virgin on show too
    AcabarCamino(b);
    QAccessibleInterface* escena = interfaz(b.Control("Image1"));
    QWidget* ventana = &b.vj();
    const Revelado& revelado = b.vj().revelado();
    Tecla(Qt::Key_Tab);  // every target marked
    for (int paso = 0; paso < 2; ++paso) {
        SCOPED_TRACE(paso == 0 ? "1x" : "2x");
        if (paso == 1) {
            ASSERT_GT(Zoom(), 1.0);
        }
        const auto marcas = revelado.Marcas();
        int marcados = 0, vistos = 0;
        for (int k = 0; k < escena->childCount(); ++k) {
            QAccessibleInterface* h = escena->child(k);
            const QString nombre = h->text(QAccessible::Name);
            SCOPED_TRACE(nombre.toStdString());
            for (const Revelado::Marca& m : marcas)
                if (m.nombre == nombre) {
                    // The reveal grows a frame too small to see around the same middle.
                    const QRect marca = m.rectangulo.translated(revelado.mapToGlobal(QPoint(0, 0)));
                    EXPECT_TRUE(marca.contains(h->rect())) << "mark " << marca.x() << "," << marca.y();
                    EXPECT_LE((marca.center() - h->rect().center()).manhattanLength(), 2);
                    if (marca.width() > 40 * Zoom() && marca.height() > 40 * Zoom()) {
                        EXPECT_EQ(h->rect(), marca);
                    }
                    ++marcados;
                }
            const QPoint centro = ventana->mapFromGlobal(h->rect().center());
            QWidget* debajo = ControlEn(ventana, centro);
            if (debajo == b.Control("objetos")) {
                auto* lista = b.Control<QListWidget>("objetos");
                const QListWidgetItem* fila = lista->itemAt(lista->viewport()->mapFromGlobal(h->rect().center()));
                ASSERT_NE(fila, nullptr);
                EXPECT_EQ(fila->text(), nombre);
                ++vistos;
            } else if (debajo == b.Control("Image1")) {
                Mover(b.Control("Image1"), b.Control("Image1")->mapFromGlobal(h->rect().center()));
                EXPECT_EQ(texto(b, "muestra"), nombre);
                ++vistos;
            }
        }
        EXPECT_EQ(marcados, static_cast<int>(marcas.size()));
        EXPECT_GE(marcados, 3);
        EXPECT_GE(vistos, 3);
        Tecla(Qt::Key_Plus, Qt::ControlModifier);
    }
}

// A press through the reader does what the mouse does: the same sentence, reply and scene.
TEST(Accesible, PressingATargetIsTheClickOnIt) {
    struct Caso {
        const char* verbo;  // its control
        std::string objetivo;
        int escena;
    };
    const Caso casos[] = {{"Mirar", "Luna", 1}, {"Mirar", "Biblia", 1}, {"hablar", "Virgen", 2}, {"abrir", "Casa", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.verbo + (" " + c.objetivo));
        auto preparar = [&](Banco& b) {
            b.Jugar();
            if (c.escena == 2) {
                Hacer(b, "abrir", "Cementerio");
                AcabarCamino(b);
            }
        };
        auto estado = [](Banco& b) {
            return std::tuple(b.j().acciones.caption, b.j().resultado.caption, b.j().Resultado2.caption,
                              b.j().pantalla, b.j().Siguiente.visible, b.j().Timer1.enabled);
        };
        Banco raton;
        preparar(raton);
        if (c.objetivo == "Biblia") {
            Clic(raton.Control(c.verbo));
            ClicEnLista(raton, "Biblia");
        } else if (c.objetivo == "Virgen") {
            Clic(raton.Control(c.verbo));
            Clic(raton.Control("Virgen"));
        } else {
            Hacer(raton, c.verbo, c.objetivo);
        }

        Banco lector;
        preparar(lector);
        pulsar(interfaz(lector.Control(c.verbo)));
        pulsar(hijo(interfaz(lector.Control("Image1")), QString::fromStdString(c.objetivo)));
        EXPECT_EQ(estado(lector), estado(raton));
        EXPECT_NE(lector.j().acciones.caption + lector.j().resultado.caption, "");
    }
}

// No press reaches a control a click could not reach: a hidden verb, or anything under a modal
// window.
TEST(Accesible, NoPressWhereAClickCannotGo) {
    Banco b;
    b.Jugar();
    b.Control("Mirar")->hide();
    pulsar(interfaz(b.Control("Mirar")));
    EXPECT_EQ(b.j().acciones.caption, "");
    b.Control("Mirar")->show();

    // The keys list (F1) over the game.
    b.enlace.Atender(AbrirTeclas);
    ASSERT_NE(VentanaQueBloquea(), nullptr);
    pulsar(interfaz(b.Control("Mirar")));
    pulsar(hijo(interfaz(b.Control("Image1")), "Luna"));
    EXPECT_EQ(b.j().acciones.caption, "");
    EXPECT_EQ(b.j().resultado.caption, "");
}

// The keyboard's focus among the targets is the reader's focus.
TEST(Accesible, TheFocusedTargetIsTheFocusedChild) {
    Banco b;
    b.Jugar();
    QAccessibleInterface* escena = interfaz(b.Control("Image1"));
    EXPECT_EQ(escena->focusChild(), nullptr);
    ASSERT_TRUE(Enfocar(b, "Casa"));
    QAccessibleInterface* foco = escena->focusChild();
    ASSERT_NE(foco, nullptr);
    EXPECT_EQ(foco->text(QAccessible::Name), "Casa");
    for (int k = 0; k < escena->childCount(); ++k)
        EXPECT_EQ(escena->child(k)->state().focused, escena->child(k) == foco) << k;
    // Enter on it and its press are the same call: the same sentence.
    Tecla(Qt::Key_M);
    Tecla(Qt::Key_Return);
    const std::string porTeclado = b.j().resultado.caption;
    EXPECT_FALSE(porTeclado.empty());
    Tecla(Qt::Key_M);
    pulsar(escena->focusChild());
    EXPECT_EQ(b.j().resultado.caption, porTeclado);
}

}  // namespace
}  // namespace garrofo::qt::test
