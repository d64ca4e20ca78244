// The side windows, the message boxes and the keys box drawn inside the game window, as on
// Wayland, where the compositor neither lets them be placed nor keeps them over the game: here
// switched on without Wayland.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "ayuda/banco.h"
#include "ayuda/teclado.h"
#include "ayuda/recorrido_en_ventanas.h"
#include "vista/escala.h"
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

// A point of `debajo` (game window pixels) that `encima`, drawn inside the game, leaves
// uncovered: the first of a grid from the top-left corner on; none when it covers it all.
std::optional<QPoint> alLado(QWidget& juego, const QWidget& debajo, const QWidget& encima) {
    const QRect tapado(encima.mapTo(&juego, QPoint()), encima.size());
    for (int y = Escalar(10); y < debajo.height(); y += Escalar(30))
        for (int x = Escalar(10); x < debajo.width(); x += Escalar(30))
            if (const QPoint p = debajo.mapTo(&juego, QPoint(x, y)); !tapado.contains(p)) return p;
    return std::nullopt;
}

QPoint escenaAlLado(Banco& b, const QWidget& encima) {
    const std::optional<QPoint> p = alLado(b.vj(), *b.Control("Image1"), encima);
    if (!p) ADD_FAILURE() << "the scene is wholly covered";
    return p.value_or(QPoint());
}

// A press on the scene, where "Ir a" would walk the monk, and the game's own key for a verb.
void elJuegoNoSeEntera(Banco& b, QWidget& lateral) {
    QWidget& juego = b.vj();
    const QPoint enLaEscena = escenaAlLado(b, lateral);
    // What takes it is a cover, not the scene.
    ASSERT_NE(ControlEn(&juego, enLaEscena), nullptr);
    EXPECT_EQ(ControlEn(&juego, enLaEscena)->objectName(), "velo");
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
void tabSeQuedaDentro(QWidget& lateral) {
    for (int i = 0; i < 12; ++i) {
        Tecla(Qt::Key_Tab);
        ASSERT_TRUE(tieneElTeclado(lateral)) << "Tab " << i + 1 << " left it for "
                                             << DestinoDeTecla()->objectName().toStdString();
    }
}

// Runs `pasos` as soon as a box (a dialog) other than `debajo` is the window in front, drawn
// inside the game or a window of its own; `pasos` must answer it.
class AlSalirUnaCaja {
public:
    explicit AlSalirUnaCaja(std::function<void(QDialog&)> pasos, const QWidget* debajo = nullptr)
        : pasos_(std::move(pasos)), debajo_(debajo) {
        vigia_.setInterval(5);
        QObject::connect(&vigia_, &QTimer::timeout, [this] {
            auto* caja = qobject_cast<QDialog*>(VentanaQueBloquea());
            if (!caja || caja == debajo_ || !caja->isVisible()) return;
            vigia_.stop();
            hecho = true;
            QPointer<QDialog> sigue = caja;
            pasos_(*caja);
            if (sigue && sigue->isVisible()) {
                ADD_FAILURE() << "the box is still up after the steps";
                sigue->reject();
            }
        });
        vigia_.start();
    }
    bool hecho = false;

private:
    std::function<void(QDialog&)> pasos_;
    const QWidget* debajo_;
    QTimer vigia_;
};

// The covers laid over the game window now, the lowest first.
QList<QWidget*> velos(Banco& b) { return b.vj().findChildren<QWidget*>("velo", Qt::FindDirectChildrenOnly); }

// A box drawn inside the game: over a cover of its own as large as the game window, centred, with
// the keyboard, in front of everything.
void compruebaCajaDentro(Banco& b, QDialog& caja) {
    QWidget& juego = b.vj();
    EXPECT_FALSE(caja.isWindow());
    EXPECT_EQ(caja.window(), &juego);
    EXPECT_EQ(VentanaDe(&caja), &caja);
    EXPECT_EQ(VentanaQueBloquea(), &caja);
    EXPECT_EQ(VentanaEnFrente(), &caja);
    EXPECT_EQ(DuenoDeCaja(&caja), &juego);
    ASSERT_FALSE(velos(b).isEmpty());
    EXPECT_EQ(caja.parentWidget(), velos(b).back());
    EXPECT_EQ(velos(b).back()->geometry(), juego.rect());
    const QPoint fuera = juego.rect().center() - caja.mapTo(&juego, caja.rect().center());
    EXPECT_LE(fuera.manhattanLength(), 2) << "off the middle by " << fuera.x() << ", " << fuera.y();
    EXPECT_TRUE(juego.rect().contains(QRect(caja.mapTo(&juego, QPoint()), caja.size())));
    EXPECT_TRUE(tieneElTeclado(caja));
}

// A box as the speech's warning comes: over whatever is in front, through the program's toolkit.
void abrirAviso(Banco& b) {
    b.enlace.Atender([](Programa& p) { p.Mensaje("No se puede leer en voz alta.", "Aviso", Icono::Aviso); });
}
void abrirTeclas(Banco&) { Tecla(Qt::Key_F1); }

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
// new size. F1's list, a message box, and F1's list over a message box go inside over it, each
// on a cover of its own; answered, the diary has the keys again and still blocks the game.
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

        // A box over the diary covers it: a press on the diary beside the box and the diary's
        // own keys reach nothing.
        auto sobreElDiario = [&](QDialog& caja, int cubiertas) {
            compruebaCajaDentro(b, caja);
            EXPECT_EQ(velos(b).size(), cubiertas);
            const auto pagina = b.p().diario.pagina;
            if (const std::optional<QPoint> enElDiario = alLado(b.vj(), diario, caja)) {
                EXPECT_EQ(b.vj().childAt(*enElDiario), velos(b).back());
                Clic(&b.vj(), *enElDiario);
            }
            Tecla(Qt::Key_Right);
            EXPECT_EQ(b.p().diario.pagina, pagina);
            EXPECT_TRUE(tieneElTeclado(caja));
        };
        auto respondida = [&](int cubiertas, Qt::Key tecla) {
            return [&, cubiertas, tecla](QDialog& caja) {
                sobreElDiario(caja, cubiertas);
                Tecla(tecla);
            };
        };
        const std::pair<const char*, std::function<void()>> cajas[] = {
            {"keys box", [&] {
                 AlSalirUnaCaja teclas(respondida(2, Qt::Key_Escape));
                 Tecla(Qt::Key_F1);
                 EXPECT_TRUE(Llega(teclas.hecho));
             }},
            {"speech's warning", [&] {
                 AlSalirUnaCaja aviso(respondida(2, Qt::Key_Return));
                 b.enlace.voz().alFallar("Sin voz");
                 EXPECT_TRUE(Llega(aviso.hecho));
             }},
            {"keys box over a message box", [&] {
                 AlSalirUnaCaja aviso([&](QDialog& mensaje) {
                     sobreElDiario(mensaje, 2);
                     const QDir capturas(CARPETA_CAPTURAS);
                     EXPECT_TRUE(capturas.mkpath(".") &&
                                 b.vj().grab().save(capturas.filePath("dentro-caja-sobre-el-diario.png")));
                     AlSalirUnaCaja teclas(respondida(3, Qt::Key_Escape), &mensaje);
                     Tecla(Qt::Key_F1);
                     EXPECT_TRUE(Llega(teclas.hecho));
                     // The message box under it has the keys again, and is in front.
                     EXPECT_EQ(VentanaQueBloquea(), &mensaje);
                     EXPECT_TRUE(tieneElTeclado(mensaje));
                     Tecla(Qt::Key_Return);
                 });
                 abrirAviso(b);
                 EXPECT_TRUE(Llega(aviso.hecho));
             }},
        };
        for (const auto& [que, abrir] : cajas) {
            SCOPED_TRACE(que);
            abrir();
            // No going through the desktop: the diary has the keys, and blocks the game again.
            EXPECT_TRUE(tieneElTeclado(diario));
            EXPECT_EQ(VentanaQueBloquea(), &diario);
            EXPECT_EQ(velos(b).size(), 1);
            EXPECT_TRUE(diario.isVisible());
        }
        const auto pagina = b.p().diario.pagina;
        Tecla(Qt::Key_Right);
        EXPECT_EQ(b.p().diario.pagina, pagina + 1);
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

struct CasoDeCaja {
    const char* que;
    void (*abrir)(Banco&);
    bool pantallaCompleta;
    int pasosDeZoom;   // Ctrl + pressed before
    Qt::Key tecla;     // what answers it
    Qt::KeyboardModifiers mods;
    bool comoVentana;  // as large as it is as a window; else it only fits the game window
};

const CasoDeCaja kCajas[] = {
    {"message box, windowed game", abrirAviso, false, 0, Qt::Key_Return, {}, true},
    {"message box, full screen, 1.5x", abrirAviso, true, 1, Qt::Key_Escape, {}, true},
    {"message box, windowed game, 2x", abrirAviso, false, 2, Qt::Key_Enter, Qt::KeypadModifier, true},
    {"keys box, windowed game", abrirTeclas, false, 0, Qt::Key_Escape, {}, false},
    {"keys box, full screen", abrirTeclas, true, 0, Qt::Key_Return, {}, true},
};

TEST_F(DentroDelJuego, MessageBoxesAndTheKeysBoxAnswerFromInsideTheGame) {
    for (const CasoDeCaja& c : kCajas) {
        SCOPED_TRACE(c.que);
        Banco b;
        b.Jugar();
        if (c.pantallaCompleta) pantallaCompleta(b);
        for (int i = 0; i < c.pasosDeZoom; ++i) Tecla(Qt::Key_Plus, Qt::ControlModifier);
        QCoreApplication::processEvents();

        // First as a window of its own, as anywhere else than on Wayland.
        DibujarDentroSiempre(false);
        QSize enVentana;
        AlSalirUnaCaja comoVentana([&](QDialog& caja) {
            EXPECT_TRUE(caja.isWindow());
            enVentana = caja.size();
            Tecla(c.tecla, c.mods);
        });
        c.abrir(b);
        ASSERT_TRUE(Llega(comoVentana.hecho));
        DibujarDentroSiempre(true);
        // The desktop hands the keyboard back to the game window.
        b.vj().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&b.vj()));

        AlSalirUnaCaja dentro([&](QDialog& caja) {
            compruebaCajaDentro(b, caja);
            if (c.comoVentana) {
                EXPECT_EQ(caja.size(), enVentana);
            }
            const QDir capturas(CARPETA_CAPTURAS);
            const QString nombre = QString("dentro-%1.png").arg(QString(c.que).replace(", ", "-").replace(' ', '-'));
            EXPECT_TRUE(capturas.mkpath(".") && b.vj().grab().save(capturas.filePath(nombre)));
            elJuegoNoSeEntera(b, caja);
            tabSeQuedaDentro(caja);
            Tecla(c.tecla, c.mods);
            EXPECT_FALSE(caja.isVisible());
        });
        c.abrir(b);
        ASSERT_TRUE(Llega(dentro.hecho));

        // No cover left, and the game has the keys again.
        EXPECT_TRUE(velos(b).isEmpty());
        EXPECT_EQ(VentanaQueBloquea(), nullptr);
        EXPECT_EQ(VentanaDe(DestinoDeTecla()), &b.vj());
        Tecla(Qt::Key_2);
        EXPECT_EQ(b.j().acciones.caption, "Mirar ");
        EXPECT_EQ(b.salidas, 0);
    }
}

// A press on the game, then a box comes up inside it before the button is let go: the release
// clicks nothing under the box, as a window of the desktop blocked by a modal one gets no release.
TEST_F(DentroDelJuego, AReleaseUnderABoxJustComeUpClicksNothing) {
    for (const char* control : {"PalMenu", "Mirar"}) {
        SCOPED_TRACE(control);
        Banco b;
        b.Jugar();
        const std::string frase = b.j().acciones.caption;
        QWidget* w = b.Control(control);
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        abrirAviso(b);
        QCoreApplication::processEvents();
        ASSERT_NE(qobject_cast<QMessageBox*>(VentanaQueBloquea()), nullptr);
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
        QCoreApplication::processEvents();
        EXPECT_TRUE(b.enlace.programa().ventanas.Visible(Ventana::Juego));
        EXPECT_TRUE(b.vj().isVisible());
        EXPECT_EQ(b.j().acciones.caption, frase);
        EXPECT_NE(qobject_cast<QMessageBox*>(VentanaQueBloquea()), nullptr);
        Tecla(Qt::Key_Return);
        EXPECT_EQ(VentanaQueBloquea(), nullptr);
    }
}

// The end of the program while a box is inside, over the end window inside too: answered first,
// or not.
TEST_F(DentroDelJuego, TheEndWithABoxInsideLeavesNothingBehind) {
    const std::pair<const char*, bool> casos[] = {{"box answered, then Fin", true}, {"ended under the box", false}};
    for (const auto& [que, respondida] : casos) {
        SCOPED_TRACE(que);
        Banco b;
        b.Jugar();
        IrAPantalla(b.j(), 2, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Mostrar);
        b.j().objetos.AddItem("Brebaje Lunar");
        b.Refrescar();
        VentanaFin& fin = b.enlace.fin();
        AlAbrirse abierta(fin, [&, respondida = respondida] {
            AlSalirUnaCaja aviso([&](QDialog& caja) {
                compruebaCajaDentro(b, caja);
                ASSERT_EQ(velos(b).size(), 2);
                if (respondida) {
                    Tecla(Qt::Key_Return);
                } else {
                    // As the desktop's end of the session would: the program ends from under the box.
                    b.enlace.Atender([](Programa& p) { p.Terminar(); });
                    EXPECT_FALSE(caja.isVisible());
                    EXPECT_FALSE(fin.isVisible());
                }
            });
            abrirAviso(b);
            ASSERT_TRUE(Llega(aviso.hecho));
            if (!respondida) return;
            EXPECT_EQ(VentanaQueBloquea(), &fin);
            EXPECT_TRUE(tieneElTeclado(fin));
            Tecla(Qt::Key_Return);  // Fin
        });
        Clic(b.Control("usar"));
        ClicEnLista(b, "Brebaje Lunar");
        Clic(b.Control("Virgen"));
        ASSERT_TRUE(abierta.Hecho());
        EXPECT_EQ(b.salidas, 1);
        EXPECT_TRUE(velos(b).isEmpty());
        EXPECT_EQ(LoDeDentro(), nullptr);
        EXPECT_EQ(VentanaQueBloquea(), nullptr);
        EXPECT_FALSE(b.vj().isVisible());
        EXPECT_TRUE(fin.isWindow());
    }
}

// Full screen left with the keys box up: it fits the windowed game again, in its middle, with the
// keys; and fills the screen as before once full screen is back.
TEST_F(DentroDelJuego, TheKeysBoxFitsTheGameWindowAsItsSizeChanges) {
    Banco b;
    b.Jugar();
    pantallaCompleta(b);
    AlSalirUnaCaja teclas([&](QDialog& caja) {
        compruebaCajaDentro(b, caja);
        const QSize lleno = caja.size();
        Tecla(Qt::Key_F11);
        QCoreApplication::processEvents();
        ASSERT_FALSE(b.vj().isFullScreen());
        compruebaCajaDentro(b, caja);
        EXPECT_LT(caja.height(), lleno.height());
        Tecla(Qt::Key_F11);
        QCoreApplication::processEvents();
        ASSERT_TRUE(b.vj().isFullScreen());
        compruebaCajaDentro(b, caja);
        EXPECT_EQ(caja.size(), lleno);
        Tecla(Qt::Key_Escape);
    });
    Tecla(Qt::Key_F1);
    EXPECT_TRUE(Llega(teclas.hecho));
}

}  // namespace
}  // namespace garrofo::qt::test
