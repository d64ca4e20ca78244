// The side windows inside their own event loops, the message boxes, and the ways out of the game.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QWindow>

#include "ayuda/banco.h"
#include "programa/primero.h"

namespace garrofo::qt::test {
namespace {

std::string fecha(Banco& b) {
    return b.enlace.diario().controles().De<QLabel>("Label1")->text().toStdString();
}
QWidget* botonDelDiario(Banco& b, const char* n) { return b.enlace.diario().controles().De<QWidget>(n); }
QWidget* botonDeLaCaja(Banco& b, const char* n) { return b.enlace.caja().controles().De<QWidget>(n); }

// The second click opens the diary and returns only when the diary's own loop ends. Whatever must
// act on the open diary has to be set up before this call.
void abrirDiario(Banco& b) {
    Clic(b.Control("Mirar"));
    ClicEnLista(b, "Diario");
}

TEST(Modales, TheDiaryRunsInsideItsOwnLoopWhileTheGameWaits) {
    Banco b;
    b.Jugar();
    CogerObjeto(b.j(), "Diario");
    b.Refrescar();
    Clic(b.Control("Image1"), {540, 390});  // a walk that must go on behind the diary

    // Set before the diary opens, because the lambda runs while the opening click is still
    // waiting. Its last click leaves the diary, which lets abrirDiario return.
    AlAbrirse diario(b.enlace.diario(), [&] {
        VentanaBase& v = b.enlace.diario();
        // Centring on whole pixels can be off by one on each axis, so a distance of 1 + 1 = 2 is
        // still centred.
        EXPECT_LE((v.frameGeometry().center() - b.vj().frameGeometry().center()).manhattanLength(), 2);
        EXPECT_EQ(fecha(b), "Villarebuzno, 3 Enero de 1.991");
        EXPECT_FALSE(botonDelDiario(b, "Command3")->isVisible());
        EXPECT_TRUE(botonDelDiario(b, "Command2")->isVisible());

        // The game window takes no input meanwhile, but its timers tick.
        const float antes = b.j().Image3.left;
        // A press that must not get through: the caption keeps the text left by the click that
        // opened the diary.
        Clic(b.Control("coger"));
        EXPECT_EQ(b.j().acciones.caption, "Mirar Diario");
        // The wait runs events, so the walk's timers can tick; the figure's left edge must have
        // grown by its end.
        QTest::qWait(150);
        EXPECT_GT(b.j().Image3.left, antes);

        // Three turns lead from page 1 to page 4, whose date is checked next; Command3, hidden on
        // the first page, is on show by then.
        for (int i = 0; i < 3; ++i) Clic(botonDelDiario(b, "Command2"));
        EXPECT_EQ(fecha(b), "Villarebuzno, 21 de Enero de 1.991");
        EXPECT_TRUE(botonDelDiario(b, "Command3")->isVisible());
        Clic(botonDelDiario(b, "Command1"));
    });
    abrirDiario(b);
    // Without this the test could pass with the diary never opened, since the checks above sit in
    // the lambda.
    ASSERT_TRUE(diario.Hecho());
    EXPECT_FALSE(b.enlace.diario().isVisible());
    EXPECT_TRUE(b.Control("resultado")->isVisible());
    EXPECT_EQ(b.Control<QLabel>("resultado")->text(), "");
}

TEST(Modales, TheDiaryKeepsItsPageWhenHiddenAndStartsAgainWhenClosed) {
    Banco b;
    b.Jugar();
    CogerObjeto(b.j(), "Diario");
    b.Refrescar();
    struct Paso {
        const char* cierre;      // how the diary is left
        int avance;              // pages turned before
        const char* alVolver;    // the date shown at the next opening
    };
    // The rows share one game and depend on their order, each date resulting from how the row
    // before left the diary. Row 1 turns 3 pages and hides it, row 2 finds page 4 and uses the
    // close box, row 3 finds page 1 again.
    const Paso pasos[] = {
        {"Command1", 3, "Villarebuzno, 3 Enero de 1.991"},       // first opening
        {"cierre", 0, "Villarebuzno, 21 de Enero de 1.991"},     // kept page 4
        {"Command1", 0, "Villarebuzno, 3 Enero de 1.991"},       // the close box unloaded it
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.cierre);
        AlAbrirse diario(b.enlace.diario(), [&] {
            EXPECT_EQ(fecha(b), p.alVolver);
            for (int i = 0; i < p.avance; ++i) Clic(botonDelDiario(b, "Command2"));
            // "cierre" is no control's name here: it stands for the window's close box, while
            // other values name the button to click.
            if (std::string(p.cierre) == "cierre")
                b.enlace.diario().close();
            else
                Clic(botonDelDiario(b, p.cierre));
        });
        abrirDiario(b);
        EXPECT_TRUE(diario.Hecho());
    }
}

TEST(Modales, TheSafeKeepsItsProgressOnlyWhenLeftWithItsButton) {
    struct Caso {
        bool conBoton;  // "Ni puta idea", or else the close box
        bool abre;
    };
    // Each case gets its own game, so symbols pressed in one cannot count in the other.
    for (const Caso c : {Caso{true, true}, Caso{false, false}}) {
        SCOPED_TRACE(c.conBoton ? "Ni puta idea" : "close box");
        Banco b;
        b.Jugar();
        IrAPantalla(b.j(), 11, 6000, Holder::Prota3, Cambio::Igual, Cambio::Igual);
        b.Refrescar();
        {
            // The inner block ends this handler before a second one is made for the same window.
            // This first visit presses three of the five symbols and leaves in the way under test.
            AlAbrirse caja(b.enlace.caja(), [&] {
                for (const char* s : {"Antorcha", "Sonrisa", "DosLineas"}) Clic(botonDeLaCaja(b, s));
                if (c.conBoton)
                    Clic(botonDeLaCaja(b, "NiPutaIdea"));
                else
                    b.enlace.caja().close();
            });
            Hacer(b, "usar", "Caja Fuerte");
            ASSERT_TRUE(caja.Hecho());
        }
        // The second visit presses only the last two symbols, so the safe opens only if the first
        // three were remembered: 3 + 2 completes the five, while 2 alone does not.
        AlAbrirse caja(b.enlace.caja(), [&] {
            for (const char* s : {"Irreconocible", "Huella"}) Clic(botonDeLaCaja(b, s));
            // A safe that has opened is already gone by now. One still shut stays up and must be
            // left by its button, or the call that opened it would not return.
            if (b.enlace.caja().isVisible()) Clic(botonDeLaCaja(b, "NiPutaIdea"));
        });
        Hacer(b, "usar", "Caja Fuerte");
        ASSERT_TRUE(caja.Hecho());
        // The flag holds -1 once the key is taken. Comparing with c.abre checks both cases: key
        // taken after the button, not taken after the close box.
        EXPECT_EQ(b.j().CogiLaLlave == -1, c.abre);
        auto* lista = b.Control<QListWidget>("objetos");
        EXPECT_EQ(lista->item(lista->count() - 1)->text() == "Llave Principal", c.abre);
        if (c.abre) {
            EXPECT_EQ(b.Control<QLabel>("resultado")->text().toStdString(),
                      "Por fin la abrí. Sólo hay una llave, la cogeré y cerraré la caja fuerte.");
        }
    }
}

TEST(Modales, TheStoryIsAWarningBoxWithOneButton) {
    Banco b;
    b.enlace.Empezar();
    // Must exist before the click, because the message box holds the click until it is answered.
    ResponderMensajes respuestas;
    Clic(b.enlace.primero().controles().De<QWidget>("Command2"));
    ASSERT_EQ(respuestas.Vistos().size(), 1u);
    const auto& m = respuestas.Vistos()[0];
    EXPECT_EQ(m.titulo, "Historia");
    EXPECT_EQ(m.texto, kHistoria);
    EXPECT_EQ(m.icono, QMessageBox::Warning);
    EXPECT_EQ(m.botones, 1);
    EXPECT_EQ(m.boton, "Aceptar");  // Qt's own words are Spanish too
    EXPECT_TRUE(b.enlace.primero().isVisible());
    EXPECT_FALSE(b.p().JuegoCreado());
}

// Whether a window went through minimised, or lost the keyboard, since this was made.
class EstadosVistos : public QObject {
public:
    // The window does not own the filter; Qt drops it when this object is destroyed, so the object
    // may live on the stack and go before the window.
    explicit EstadosVistos(QWidget& w) { w.installEventFilter(this); }
    bool minimizada = false;
    bool desactivada = false;

protected:
    // Only records, and returns false so the window still handles each event. The flags are never
    // reset, so a minimising undone at once is still seen. The cast relies on the constructor,
    // which takes only widgets.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange && static_cast<QWidget*>(o)->isMinimized()) minimizada = true;
        if (e->type() == QEvent::WindowDeactivate) desactivada = true;
        return false;
    }
};

// What a window manager may do to a window that blocks the program: minimise it, the window it
// blocks with it or not, or give the keyboard to the window it blocks (a click there). The blocking
// window comes back at once, on show with the keyboard, the window it blocks on show below it.
TEST(Modales, AWindowThatBlocksKeepsTheScreenAndTheKeyboard) {
    enum class Abre { Diario, Teclas, Historia };
    enum class Gestor { Minimiza, MinimizaConElDueno, ActivaElDueno };
    struct Caso {
        const char* que;
        Abre abre;
        Gestor hace;
    };
    const Caso casos[] = {
        {"diary minimised", Abre::Diario, Gestor::Minimiza},
        {"diary minimised with the game", Abre::Diario, Gestor::MinimizaConElDueno},
        {"game activated under the diary", Abre::Diario, Gestor::ActivaElDueno},
        {"keys box minimised", Abre::Teclas, Gestor::Minimiza},
        {"message box minimised with the title menu", Abre::Historia, Gestor::MinimizaConElDueno},
        {"title menu activated under a message box", Abre::Historia, Gestor::ActivaElDueno},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Banco b;
        b.Jugar();
        CogerObjeto(b.j(), "Diario");
        b.Refrescar();
        // The window being blocked: the title menu under the story's message box, the game window
        // under the diary and the keys box.
        QWidget* dueno = c.abre == Abre::Historia ? static_cast<QWidget*>(&b.enlace.primero()) : &b.vj();
        bool visto = false;
        QTimer vigia;
        vigia.setInterval(5);
        // Opening a blocking window can hold up the code below, so the checks run from a timer,
        // which also ticks inside nested loops. It must be started before the window is opened.
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* arriba = QApplication::activeModalWidget();
            if (!arriba || !arriba->isVisible() || visto) return;
            // Set before the waits below, which run events and could otherwise let this lambda
            // start again inside itself.
            visto = true;
            vigia.stop();
            QTest::qWait(20);
            EXPECT_EQ(QApplication::activeWindow(), arriba);  // where it starts
            // Made after the first wait, so the events of opening the window are not taken for the
            // window manager's doing.
            EstadosVistos estados(*arriba);
            switch (c.hace) {
                // Asked of the QWindow, not the widget, as a window manager would act. The owner
                // is minimised first, then the case falls through to minimise the blocking window
                // too.
                case Gestor::MinimizaConElDueno: dueno->windowHandle()->setWindowStates(Qt::WindowMinimized); [[fallthrough]];
                case Gestor::Minimiza: arriba->windowHandle()->setWindowStates(Qt::WindowMinimized); break;
                case Gestor::ActivaElDueno: dueno->windowHandle()->requestActivate(); break;
            }
            QTest::qWait(20);
            // What the window manager did reached the windows.
            EXPECT_TRUE(c.hace == Gestor::ActivaElDueno ? estados.desactivada : estados.minimizada);
            EXPECT_FALSE(arriba->isMinimized());
            EXPECT_TRUE(arriba->isVisible());
            EXPECT_FALSE(dueno->isMinimized());
            EXPECT_TRUE(dueno->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), arriba);
            EXPECT_EQ(QApplication::activeWindow(), arriba);
            // Ends the blocking window's loop, so that the click or key that opened it can return.
            arriba->close();
        });
        vigia.start();
        switch (c.abre) {
            case Abre::Diario: abrirDiario(b); break;
            case Abre::Teclas: QTest::keyClick(b.vj().windowHandle(), Qt::Key_F1); break;
            case Abre::Historia:
                Clic(b.Control("PalMenu"));
                Clic(b.enlace.primero().controles().De<QWidget>("Command2"));
                break;
        }
        // Proves that the timer found a blocking window; otherwise none of the checks in the
        // lambda would have run.
        EXPECT_TRUE(Llega(visto));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Every way out: each closes every window and leaves the process once, and after it nothing of
// the game runs, not even the walk that was under way.
TEST(Modales, EveryWayOutEndsTheProgramAtOnce) {
    enum class Salida { Salir, CierrePrimero, CierreJuego, Fin, CierreFin };
    for (Salida s : {Salida::Salir, Salida::CierrePrimero, Salida::CierreJuego, Salida::Fin, Salida::CierreFin}) {
        SCOPED_TRACE(static_cast<int>(s));
        Banco b;
        b.Jugar();
        // Scene 2 and the potion are what the two endings through the end window need; the other
        // ways out start from the same state.
        IrAPantalla(b.j(), 2, 600, Holder::Prota1, Cambio::Igual, Cambio::Mostrar);
        CogerObjeto(b.j(), "Brebaje Lunar");
        b.Refrescar();
        switch (s) {
            case Salida::Salir:
            case Salida::CierrePrimero:
                // Starts a walk before leaving, so that there are timers under way for the exit to
                // stop.
                Clic(b.Control("Image1"), {300, 390});
                Clic(b.Control("PalMenu"));
                if (s == Salida::Salir)
                    Clic(b.enlace.primero().controles().De<QWidget>("Command3"));
                else
                    b.enlace.primero().close();
                break;
            case Salida::CierreJuego:
                Clic(b.Control("Image1"), {300, 390});
                b.vj().close();
                break;
            case Salida::Fin:
            case Salida::CierreFin: {
                // Has to be ready before the click on the Virgin, the last of the three steps that
                // bring up the end window: verb, potion, target.
                AlAbrirse fin(b.enlace.fin(), [&] {
                    QTest::qWait(50);  // the walk towards the Virgin goes on behind the end window
                    if (s == Salida::Fin)
                        Clic(b.enlace.fin().controles().De<QWidget>("Command1"));
                    else
                        b.enlace.fin().close();
                });
                Clic(b.Control("usar"));
                ClicEnLista(b, "Brebaje Lunar");
                Clic(b.Control("Virgen"));
                EXPECT_TRUE(fin.Hecho());
                break;
            }
        }
        // Exactly one exit, although leaving closes several windows and each closing could ask for
        // another.
        EXPECT_EQ(b.salidas, 1);
        EXPECT_TRUE(b.p().terminado);
        for (Ventana v : {Ventana::Primero, Ventana::Juego, Ventana::LibroAbierto, Ventana::CajaFuerte, Ventana::YasTa})
            EXPECT_FALSE(b.enlace.ventana(v).isVisible());
        for (QTimer* t : b.vj().findChildren<QTimer*>()) EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
        // Exact equality of floats is right here: after the end nothing may write the position, so
        // 60 ms of running events must leave the same value.
        const float left = b.j().Image3.left;
        QTest::qWait(60);
        EXPECT_EQ(b.j().Image3.left, left);
        bool atendido = false;
        // Work handed over after the end must be dropped, not run.
        b.enlace.Atender([&](Programa&) { atendido = true; });
        EXPECT_FALSE(atendido);
    }
}

}  // namespace
}  // namespace garrofo::qt::test
