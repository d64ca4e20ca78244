// The game played with a pad: a virtual one attached through SDL's own call, read by the test
// rather than on the binding's timer, so that a busy machine plays the same game. The whole
// walkthrough from "Jugar" to "Fin" (every move's saved game byte for byte the one the core's
// handlers make), a pad pulled out and another plugged in mid-game, a pad SDL cannot map, and the
// pads left alone while none is there.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>

#include <SDL2/SDL.h>

#include "ayuda/banco.h"
#include "ayuda/mando_virtual.h"
#include "ayuda/recorrido_en_ventanas.h"
#include "ayuda/teclado.h"
#include "programa/primero.h"
#include "programa/ventanas_laterales.h"
#include "save/formato.h"
#include "save/partida.h"
#include "scenes/hotspots.h"
#include "ui/qt/mando/mandos_sdl.h"
#include "ui/qt/preferencias.h"
#include "ui/qt/ventanas/anillo_del_puntero.h"
#include "ui/qt/ventanas/nota_breve.h"
#include "ui/qt/ventanas/revelado.h"
#include "ui/qt/ventanas/ventana_de.h"
#include "ui/qt/zoom.h"
#include "vista/colores.h"
#include "vista/escala.h"
#include "vista/verbos.h"

namespace garrofo::qt::test {
namespace {

using recorrido::Jugada;
using recorrido::Paso;

// The pads read by hand while the test lives.
class ConMandos : public ::testing::Test {
    MandosAMano aMano_;
};

// The same walkthrough on the core alone: the handlers a click reaches, each through the session,
// every walk to its end. What it saves after each move is what the pad's game must save.
class Nucleo : public Toolkit, public Voz {
public:
    Nucleo() { s.Atender(PulsarJugar); }
    void Mostrar(Ventana) override {}
    void Ocultar(Ventana) override {}
    void MostrarModal(Ventana) override {}
    void Mensaje(const std::string&, const std::string&, Icono) override {}
    void Terminar() override {}
    long SegundosDesdeMedianoche() override { return 0; }
    void Decir(const std::string&) override {}
    void Anadir(const std::string&) override {}
    void Callar() override {}
    bool Hablando() const override { return false; }

    Sesion s{*this, *this};
    Juego& j() { return s.programa().juego(); }

    void Jugar(const Paso& paso) {
        verbo(paso.verbo);
        switch (paso.jugada) {
            case Jugada::Ir:
            case Jugada::Verbo: cosa(paso.cosa); break;
            case Jugada::UsarCon:
                cosa(paso.cosa);
                entrada(paso.objeto);
                break;
            case Jugada::Conversacion:
                cosa(paso.cosa);
                for (int i = 0; i < recorrido::kSiguientesDelFantasma; ++i)
                    s.Atender([](Programa& p) { PulsarSiguiente(p.juego()); });
                break;
            case Jugada::Diario:
                entrada(paso.objeto);
                for (int i = 2; i <= recorrido::kPaginasDelDiario; ++i)
                    s.Atender([](Programa& p) { PulsarSiguientePagina(p.diario); });
                s.Atender(PulsarYaLoHeLeido);
                break;
            case Jugada::Caja:
                cosa(paso.cosa);
                for (Simbolo simbolo : recorrido::kCombinacion) s.Atender([simbolo](Programa& p) { PulsarSimbolo(p, simbolo); });
                break;
            case Jugada::Tirar:
                entrada(paso.objeto);
                cosa(paso.cosa);
                s.Atender(PulsarFin);
                break;
        }
        for (int i = 0; i < 5000 && (j().Timer1.enabled || j().TimerAndando.enabled || j().AndandoAtras.enabled); ++i)
            s.Atender([](Programa& p) {
                Juego& j = p.juego();
                if (j.Timer1.enabled) PasoDeCamino(j);
                if (j.TimerAndando.enabled) TickAndando(j);
                if (j.AndandoAtras.enabled) TickAndandoAtras(j);
            });
    }

private:
    void verbo(Verbo v) { s.Atender([v](Programa& p) { PulsarVerbo(p, v); }); }
    void cosa(std::string_view nombre) {
        for (Actor a : {Actor::Virgen, Actor::Fantasma})
            if (nombre == NombreDeActor(a)) return s.Atender([a](Programa& p) { PulsarActor(p, a); });
        const std::optional<Punto> pt = PuntoQueElige(j(), nombre);
        ASSERT_TRUE(pt) << nombre;
        s.Atender([pt](Programa& p) { PulsarEscena(p, pt->x, pt->y); });
    }
    void entrada(std::string_view nombre) {
        const auto& e = j().objetos.entries;
        const int i = static_cast<int>(std::find(e.begin(), e.end(), nombre) - e.begin());
        s.Atender([i](Programa& p) { ElegirDeLista(p, i); });
    }
};

std::string guardado(const Juego& j) { return EscribirPartida(PartidaDe(j)).value_or("(no se puede guardar)"); }

// The player's hand on the pad.
struct Jugador {
    Banco& b;
    std::unique_ptr<PadVirtual> pad;
    bool conStick = false;  // reach things with the stick, or else with the shoulders

    // The D-pad round the verbs until the command line starts with `v`; "Usar" with X.
    void verbo(Verbo v) {
        if (v == Verbo::Usar) return pad->Boton(SDL_CONTROLLER_BUTTON_X);
        auto listo = [&] { return VerboDeLaFrase(b.j()) == v && PickEsperado(b.j()); };
        for (int i = 0; i < 7 && !listo(); ++i) pad->Boton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        ASSERT_TRUE(listo()) << b.j().acciones.caption;
    }

    // Where the pointer picks `o`.
    bool bajo(const Objetivo& o) {
        const LoDeDebajo d = b.enlace.mando().Debajo(b.vj().FilasEnTwips());
        switch (o.clase) {
            case ClaseObjetivo::Hotspot:
                return d.que == LoDeDebajo::Que::Escena && NombreAlPulsar(b.j().pantalla, d.en.x, d.en.y).nombre == o.nombre;
            case ClaseObjetivo::Actor: return d.que == LoDeDebajo::Que::Actor && d.actor == o.actor;
            case ClaseObjetivo::Entrada: return d.que == LoDeDebajo::Que::Entrada && d.fila == o.entrada;
        }
        return false;
    }

    // The pointer to the thing or entry called `nombre`, then A.
    void elegir(std::string_view nombre, bool esEntrada) {
        const std::vector<Objetivo>& objetivos = b.enlace.sesion().Objetivos();
        auto o = std::find_if(objetivos.begin(), objetivos.end(), [&](const Objetivo& o) {
            return o.nombre == nombre && (o.clase == ClaseObjetivo::Entrada) == esEntrada;
        });
        ASSERT_NE(o, objetivos.end()) << nombre << " in scene " << b.j().pantalla;
        const Objetivo objetivo = *o;
        if (conStick) {
            // Steered at the point that picks it, slower as it comes near.
            std::optional<Punto> meta;
            for (const Blanco& bl : BlancosDelPuntero(b.j(), objetivos, b.vj().FilasEnTwips()))
                if (bl.objetivo == o - objetivos.begin()) meta = bl.punto;
            ASSERT_TRUE(meta);
            for (int i = 0; i < 4000 && !bajo(objetivo); ++i) {
                const Punto p = b.enlace.mando().Puntero();
                const float dx = meta->x - p.x, dy = meta->y - p.y, d = std::hypot(dx, dy);
                const float fuerza = std::clamp(0.3f + d / 3000, 0.3f, 1.f);
                pad->Stick(d > 0 ? dx / d * fuerza : 0, d > 0 ? dy / d * fuerza : 0);
                pad->Leer(1.0 / 20);
            }
            pad->Stick(0, 0);
            pad->Leer();
            ASSERT_TRUE(bajo(objetivo)) << "the stick never brought the pointer onto " << nombre;
            // The name field says what the pointer is on, as a mouse there would, for things of the scene.
            if (objetivo.clase != ClaseObjetivo::Entrada) {
                EXPECT_EQ(b.j().muestra.caption, nombre);
            }
        } else {
            for (size_t i = 0; i <= objetivos.size() && !(b.j().muestra.caption == nombre && bajo(objetivo)); ++i)
                pad->Boton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
            ASSERT_TRUE(bajo(objetivo)) << "the shoulders never took the pointer to " << nombre;
        }
        pad->Boton(SDL_CONTROLLER_BUTTON_A);
    }

    void Jugar(const Paso& paso) {
        verbo(paso.verbo);
        if (::testing::Test::HasFatalFailure()) return;
        switch (paso.jugada) {
            case Jugada::Ir:
            case Jugada::Verbo: elegir(paso.cosa, false); break;

            case Jugada::UsarCon:
                elegir(paso.cosa, false);
                elegir(paso.objeto, true);
                break;

            case Jugada::Conversacion:
                elegir(paso.cosa, false);
                for (int i = 0; i < recorrido::kSiguientesDelFantasma; ++i) {
                    ASSERT_TRUE(b.Control("Siguiente")->isVisible()) << "the dialogue ended after " << i << " lines";
                    pad->Boton(SDL_CONTROLLER_BUTTON_A);
                }
                EXPECT_FALSE(b.Control("Siguiente")->isVisible());
                break;

            case Jugada::Diario: {
                AlAbrirse diario(b.enlace.diario(), [&] {
                    auto* siguiente = b.enlace.diario().controles().De<QWidget>("Command2");
                    for (int pagina = 2; pagina <= recorrido::kPaginasDelDiario; ++pagina)
                        pad->Boton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
                    EXPECT_FALSE(siguiente->isVisible());
                    pad->Boton(SDL_CONTROLLER_BUTTON_B);
                });
                elegir(paso.objeto, true);
                EXPECT_TRUE(diario.Hecho());
                break;
            }

            case Jugada::Caja: {
                AlAbrirse caja(b.enlace.caja(), [&] {
                    for (Simbolo simbolo : recorrido::kCombinacion) {
                        const std::string_view control = recorrido::ControlDelSimbolo(simbolo);
                        const QString s = QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
                        for (int i = 0; i < 12 && DestinoDeTecla()->objectName() != s; ++i)
                            pad->Boton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
                        ASSERT_EQ(DestinoDeTecla()->objectName(), s);
                        pad->Boton(SDL_CONTROLLER_BUTTON_A);
                    }
                });
                elegir(paso.cosa, false);
                EXPECT_TRUE(caja.Hecho());
                break;
            }

            case Jugada::Tirar: {
                AlAbrirse fin(b.enlace.fin(), [&] { pad->Boton(SDL_CONTROLLER_BUTTON_A); });
                elegir(paso.objeto, true);
                elegir(paso.cosa, false);
                EXPECT_TRUE(fin.Hecho());
                break;
            }
        }
        AcabarCamino(b);
    }
};

// Once at 1x and once at twice the size, where the ring and the list's rows go through the zoom.
class PartidaConMando : public ::testing::TestWithParam<double> {
    MandosAMano aMano_;
};

TEST_P(PartidaConMando, FromJugarToFinWithAPadAlone_SavingAsTheCoreDoes) {
    Banco b;
    b.enlace.Empezar();
    Jugador yo{b, std::make_unique<PadVirtual>(b)};
    ASSERT_TRUE(b.enlace.mandos().Hay());
    EXPECT_EQ(b.enlace.mandos().marca(), Marca::Xbox);

    // The title menu: "Jugar" has the focus; A presses it.
    ASSERT_EQ(DestinoDeTecla(), b.enlace.primero().controles().De<QWidget>("jugar"));
    yo.pad->Boton(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(b.vj().isVisible());
    b.enlace.zoom().PonerZoom(GetParam());
    EXPECT_TRUE(b.vj().anillo().isVisible()) << "the ring shows while a pad plays";
    {
        // Yellow, round the pointer's pixel.
        const Punto p = b.enlace.mando().Puntero();
        const QPoint centro = b.vj().controles().Origen() + QPoint(APixeles(p.x), APixeles(p.y));
        EXPECT_EQ(b.vj().anillo().geometry().center(), centro);
        const QImage anillo = const_cast<AnilloDelPuntero&>(b.vj().anillo()).grab().toImage();
        const QColor borde = anillo.pixelColor(anillo.width() / 2 + Escalar(AnilloDelPuntero::kRadio), anillo.height() / 2);
        EXPECT_EQ(borde, QColor(kAmarillo.r, kAmarillo.g, kAmarillo.b));
    }

    Nucleo nucleo;
    ASSERT_EQ(guardado(b.j()), guardado(nucleo.j()));
    const auto& pasos = recorrido::Pasos();
    size_t n = 0;
    JugarElRecorrido(b, [&](size_t i, const Paso& paso) {
        n = i;
        yo.conStick = i % 2 == 1;
        if (i == 4) {
            // Pulled out mid-game: the ring goes and a notice says so; another pad, of another
            // maker, plays on with its own names.
            yo.pad->Soltar();
            EXPECT_FALSE(b.enlace.mandos().Hay());
            EXPECT_FALSE(b.vj().anillo().isVisible());
            ASSERT_NE(b.enlace.nota().EnPantalla(), nullptr);
            EXPECT_EQ(b.enlace.nota().EnPantalla()->text(), "Mando desconectado");
            yo.pad = std::make_unique<PadVirtual>(b, "Mando de otro fabricante", 0x054c, 0x09cc);
            ASSERT_TRUE(b.enlace.mandos().Hay());
            EXPECT_EQ(b.enlace.mandos().marca(), Marca::PlayStation);
            EXPECT_TRUE(b.vj().anillo().isVisible());
        }
        yo.Jugar(paso);
        nucleo.Jugar(paso);
        EXPECT_EQ(guardado(b.j()), guardado(nucleo.j())) << "after move " << i;
    });
    EXPECT_EQ(n + 1, pasos.size());
}

INSTANTIATE_TEST_SUITE_P(Zoom, PartidaConMando, ::testing::Values(1.0, 2.0));

TEST_F(ConMandos, APadSdlCannotMapIsNamedOnceAndTheGameGoesOn) {
    Banco b;
    b.enlace.Empezar();
    {
        PadVirtual raro(b, "Volante raro", 0, 0, SDL_JOYSTICK_TYPE_WHEEL);
        EXPECT_FALSE(b.enlace.mandos().Hay());
        ASSERT_NE(b.enlace.nota().EnPantalla(), nullptr);
        EXPECT_EQ(b.enlace.nota().EnPantalla()->text(), "No se sabe usar el mando «Volante raro»: el juego sigue sin él.");
        const_cast<QLabel*>(b.enlace.nota().EnPantalla())->hide();
    }
    PadVirtual otraVez(b, "Volante raro", 0, 0, SDL_JOYSTICK_TYPE_WHEEL);
    EXPECT_EQ(b.enlace.nota().EnPantalla(), nullptr) << "said once";
    // A pad that SDL knows still plays beside it.
    PadVirtual bueno(b);
    EXPECT_TRUE(b.enlace.mandos().Hay());
    bueno.Boton(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(b.vj().isVisible());
}

// The B button closes the side windows and message boxes as Escape does; the view button shows
// every target while held; Start is "Menú".
TEST_F(ConMandos, BGoesBackAndStartIsMenu) {
    Banco b;
    b.Jugar();
    PadVirtual pad(b);
    ASSERT_TRUE(b.vj().isVisible());
    pad.Mantener(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_TRUE(b.vj().revelado().isVisible());
    pad.Mantener(SDL_CONTROLLER_BUTTON_BACK, false);
    EXPECT_FALSE(b.vj().revelado().isVisible());
    pad.Boton(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(b.vj().isVisible());
    EXPECT_TRUE(b.enlace.primero().isVisible());
}

// The ring's speed (D-pad up and down in the game) and its stopping (the stick pressed in) are
// kept among the preferences, written only when the player changes one, and the next run starts
// with them; a hand-edited speed the game does not offer is not taken.
TEST_F(ConMandos, TheRingsSpeedAndStoppingAreKeptForTheNextRun) {
    QFile::remove(RutaDePreferencias());
    {
        Banco b;
        b.Jugar();
        PadVirtual pad(b);
        pad.Stick(1, 0);
        pad.Leer(0.5);
        pad.Boton(SDL_CONTROLLER_BUTTON_BACK);
        EXPECT_FALSE(QFileInfo::exists(RutaDePreferencias())) << "nothing written until the player changes one";

        pad.Boton(SDL_CONTROLLER_BUTTON_DPAD_UP);
        EXPECT_EQ(b.enlace.mando().reglas.velocidad, 1.5f);
        ASSERT_NE(b.enlace.nota().EnPantalla(), nullptr);
        EXPECT_EQ(b.enlace.nota().EnPantalla()->text(), "Velocidad del puntero: 1,5");
        pad.Boton(SDL_CONTROLLER_BUTTON_DPAD_UP);
        pad.Boton(SDL_CONTROLLER_BUTTON_LEFTSTICK);
        EXPECT_FALSE(b.enlace.mando().reglas.iman);
        EXPECT_EQ(b.enlace.nota().EnPantalla()->text(), "El puntero ya no se detiene");
        EXPECT_EQ(LeerPreferencias().velocidadDelPuntero, 2.0);
        EXPECT_FALSE(LeerPreferencias().imanDelPuntero);
    }
    {
        Banco b;
        b.enlace.Empezar();
        EXPECT_EQ(b.enlace.mando().reglas.velocidad, 2.0f);
        EXPECT_FALSE(b.enlace.mando().reglas.iman);
    }
    QSettings("Pelufrax Juegos", "Garrofo 3").setValue("velocidadDelPuntero", 100);
    EXPECT_EQ(LeerPreferencias().velocidadDelPuntero, 1.0);
    QFile::remove(RutaDePreferencias());
}

// The name of the control a key would reach now; "" for none.
QString foco() {
    QWidget* w = DestinoDeTecla();
    return w ? w->objectName() : QString();
}

class MenuConMando : public EnDirectorioVacio {
    MandosAMano aMano_;
};

// The title menu's buttons by the D-pad, and a message box answered with B (as Escape) and with A
// (its focused button).
TEST_F(MenuConMando, TheDPadWalksTheMenuAndABoxIsAnsweredWithBOrA) {
    Banco b;
    b.enlace.Empezar();
    PadVirtual pad(b);
    for (SDL_GameControllerButton contestar : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_A}) {
        for (int i = 0; i < 12 && foco() != "Cargar"; ++i) pad.Boton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        ASSERT_EQ(foco(), "Cargar") << "before answering with " << (contestar == SDL_CONTROLLER_BUTTON_A ? "A" : "B");
        pad.Boton(SDL_CONTROLLER_BUTTON_A);  // there is no saved game here
        auto* caja = qobject_cast<QMessageBox*>(VentanaQueBloquea());
        ASSERT_NE(caja, nullptr) << "the box saying so";
        EXPECT_EQ(caja->text(), "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.");
        pad.Boton(contestar);
        EXPECT_EQ(VentanaQueBloquea(), nullptr) << "answered with " << (contestar == SDL_CONTROLLER_BUTTON_A ? "A" : "B");
        EXPECT_TRUE(b.enlace.primero().isVisible());
        // The menu takes the keys again, as a window manager hands them back; the offscreen
        // platform has none.
        b.enlace.primero().activateWindow();
    }
    // Left goes back the other way, round to "Jugar".
    for (int i = 0; i < 12 && foco() != "jugar"; ++i) pad.Boton(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_EQ(foco(), "jugar");
    pad.Boton(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(b.vj().isVisible());
}

// F1's list names the buttons as the pad in hand prints them, and the pad moves through it and
// closes it.
TEST_F(ConMandos, TheKeysBoxNamesThePadsButtonsAndThePadClosesIt) {
    Banco b;
    b.Jugar();
    PadVirtual pad(b, "Mando de otro fabricante", 0x054c, 0x09cc);
    ASSERT_EQ(b.enlace.mandos().marca(), Marca::PlayStation);
    bool hecho = false;
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d->objectName() != "Teclas" || !d->isActiveWindow()) return;
        vigia.stop();
        hecho = true;
        const QList<QLabel*> secciones = d->findChildren<QLabel*>("seccion");
        ASSERT_FALSE(secciones.isEmpty());
        EXPECT_TRUE(secciones.front()->text().contains("□, cruceta ← →")) << secciones.front()->text().toStdString();
        ASSERT_EQ(QApplication::focusWidget(), secciones.front());
        pad.Boton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_EQ(QApplication::focusWidget(), secciones.value(1));
        pad.Boton(SDL_CONTROLLER_BUTTON_B);
        EXPECT_FALSE(d->isVisible()) << "B closes the list";
    });
    vigia.start();
    Tecla(Qt::Key_F1);
    EXPECT_TRUE(Llega(hecho));
}

// With sixty readings a second only while a pad plays: none at all while no pad is there.
TEST(Mandos, NoReadingWhileNoPadIsThere) {
    Banco b;
    b.enlace.Empezar();
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.enlace.mandos().Hay());
    EXPECT_FALSE(b.enlace.mandos().Leyendo());
    b.enlace.mandos().Leer(0);  // SDL starts a moment after the title menu; a reading starts it now
    {
        PadVirtual pad(b);
        ASSERT_TRUE(b.enlace.mandos().Hay());
        EXPECT_EQ(b.enlace.mandos().Leyendo(), QGuiApplication::applicationState() == Qt::ApplicationActive);
    }
    EXPECT_FALSE(b.enlace.mandos().Hay());
    EXPECT_FALSE(b.enlace.mandos().Leyendo());
}

}  // namespace
}  // namespace garrofo::qt::test
