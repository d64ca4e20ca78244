// The voice on Qt TextToSpeech, end to end against the recording engine "grabadora": its thread,
// its choice of Spanish, its watchdog, the one "Aviso" when it cannot speak, Ctrl+L and --voz,
// and what a short play on the real windows makes it say.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QApplication>
#include <QTest>

#include "ayuda/banco.h"
#include "side/diario.h"
#include "side/fin.h"
#include "story/conversaciones.h"
#include "story/filas.h"
#include "ui/qt/teclas/teclas.h"
#include "tests/comun/textos_dichos.h"
#include "voz/lector.h"

namespace garrofo::qt::test {
namespace {

using Dicho = std::vector<std::string>;

class VozGrabada : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests clear and write the settings: never the player's own.
        ASSERT_TRUE(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) << "run these through ctest";
        ASSERT_TRUE(dir_.isValid());
        archivo_ = dir_.filePath("dicho");
        qputenv("GRABADORA_ARCHIVO", archivo_.toUtf8());
        qunsetenv("GRABADORA_MODO");
        qunsetenv("GRABADORA_LENTA");
        QSettings("Pelufrax Juegos", "Garrofo 3").clear();
        b.enlace.voz().motor = "grabadora";
    }

    // What the engine was asked, "thread\ttext" each, in order.
    Dicho Grabado() const {
        QFile f(archivo_);
        if (!f.open(QIODevice::ReadOnly)) return {};
        Dicho d;
        for (const QByteArray& r : f.readAll().split('\0'))
            if (!r.isEmpty()) d.push_back(r.toStdString());
        return d;
    }

    // Waits, as a listening player would, until everything asked has been said.
    void Escuchar() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !b.enlace.voz().Hablando(); }, 5000));
    }

    static std::string Voz(std::string_view t) { return "voz\t" + std::string(t); }

    QTemporaryDir dir_;
    QString archivo_;
    Banco b;
};

TEST_F(VozGrabada, OnForOneRunItSpeaksSpanishOffTheWindowThreadAndKeepsNothing) {
    Opciones o;
    o.voz = true;
    b.enlace.Empezar(o);
    EXPECT_TRUE(b.enlace.sesion().VozEncendida());
    Escuchar();
    // Spain's Spanish is preferred to another Spanish listed before it.
    // Then, maybe, the button that has the focus.
    const Dicho d = Grabado();
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(Dicho(d.begin(), d.begin() + 2), (Dicho{"idioma\tes_ES", Voz(kVozEncendida)}));
    EXPECT_FALSE(QSettings("Pelufrax Juegos", "Garrofo 3").contains("voz"));
}

TEST_F(VozGrabada, NoWindowWaitsForTheEngineToBeBuilt) {
    qputenv("GRABADORA_LENTA", "1500");
    QElapsedTimer reloj;
    reloj.start();
    b.Jugar();
    b.enlace.CambiarVoz(true, false);
    Hacer(b, "Mirar", "Luna");
    EXPECT_LT(reloj.elapsed(), 1000);
    EXPECT_EQ(b.j().resultado.caption, "Es la luna, con cara de imbecil... Pero es la luna.");
    Escuchar();
    EXPECT_GE(reloj.elapsed(), 1500);
    // Asked while the engine was being built, the reply cut off the greeting before it was said.
    const Dicho d = Grabado();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), Voz("Es la luna, con cara de imbecil... Pero es la luna."));
}

TEST_F(VozGrabada, ATextCutOffBeforeItBeganLetsTheNextOneBeSaid) {
    b.enlace.Empezar();
    b.enlace.CambiarVoz(true, false);
    Escuchar();
    QElapsedTimer reloj;
    reloj.start();
    b.enlace.voz().Decir("Uno");
    b.enlace.voz().Decir("Dos");
    b.enlace.voz().Anadir("Tres");
    Escuchar();
    EXPECT_LT(reloj.elapsed(), 2000);  // far sooner than the watchdog
    const Dicho d = Grabado();
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(Dicho(d.end() - 2, d.end()), (Dicho{Voz("Dos"), Voz("Tres")}));
}

TEST_F(VozGrabada, NamesFocusedFromTheKeyboardAreSaid) {
    b.enlace.Empezar();
    b.enlace.CambiarVoz(true, false);
    Escuchar();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Escuchar();
    EXPECT_EQ(Grabado().back(), Voz("Historia"));

    Clic(b.enlace.primero().controles().De<QWidget>("jugar"));
    Escuchar();
    QTest::keyClick(&b.vj(), Qt::Key_Right);
    Escuchar();
    ASSERT_FALSE(b.j().muestra.caption.empty());
    EXPECT_EQ(Grabado().back(), Voz(b.j().muestra.caption));
    const std::string primero = b.j().muestra.caption;
    QTest::keyClick(&b.vj(), Qt::Key_Right);
    Escuchar();
    EXPECT_NE(b.j().muestra.caption, primero);
    EXPECT_EQ(Grabado().back(), Voz(b.j().muestra.caption));
}

TEST_F(VozGrabada, CtrlLTogglesSpeechInEveryWindowAndIsRemembered) {
    b.enlace.Empezar();
    EXPECT_FALSE(b.enlace.sesion().VozEncendida());
    QTest::keyClick(&b.enlace.primero(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(b.enlace.sesion().VozEncendida());
    EXPECT_TRUE(QSettings("Pelufrax Juegos", "Garrofo 3").value("voz").toBool());
    Clic(b.enlace.primero().controles().De<QWidget>("jugar"));
    Escuchar();  // the scene's name said before the key, not cut off by it
    QTest::keyClick(&b.vj(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(b.enlace.sesion().VozEncendida());
    EXPECT_FALSE(QSettings("Pelufrax Juegos", "Garrofo 3").value("voz").toBool());
    Escuchar();
    // The game's scene on "Jugar", and turning off is said before the voice goes quiet.
    EXPECT_EQ(Grabado(), (Dicho{"idioma\tes_ES", Voz(kVozEncendida), Voz("La fachada"), Voz(kVozApagada)}));
}

TEST_F(VozGrabada, RememberedOnItStartsOn) {
    QSettings("Pelufrax Juegos", "Garrofo 3").setValue("voz", true);
    b.enlace.Empezar();
    EXPECT_TRUE(b.enlace.sesion().VozEncendida());
}

TEST_F(VozGrabada, AShortPlayOnTheWindowsIsSaidByteForByte) {
    b.enlace.Empezar();
    b.enlace.CambiarVoz(true, false);
    Clic(b.enlace.primero().controles().De<QWidget>("jugar"));
    Escuchar();
    Hacer(b, "abrir", "Cementerio");
    Escuchar();
    Clic(b.Control("Mirar"));
    Clic(b.Control("Virgen"));
    Escuchar();
    Clic(b.Control("hablar"));
    Clic(b.Control("Virgen"));
    Escuchar();
    for (int i = 0; i < 9; ++i) {
        Clic(b.Control("Siguiente"));
        Escuchar();
    }
    CogerObjeto(b.j(), "Diario");
    CogerObjeto(b.j(), "Brebaje Lunar");
    b.Refrescar();
    {
        AlAbrirse diario(b.enlace.diario(), [&] {
            Escuchar();
            Clic(b.enlace.diario().controles().De<QWidget>("Command2"));
            Escuchar();
            Clic(b.enlace.diario().controles().De<QWidget>("Command1"));
        });
        Clic(b.Control("Mirar"));
        ClicEnLista(b, "Diario");
        EXPECT_TRUE(diario.Hecho());
    }
    Escuchar();
    Clic(b.Control("hablar"));
    ClicEnLista(b, "Biblia");
    Escuchar();
    TirarElBrebaje(b, [&] { Escuchar(); });

    // Each verb and sentence as it is built (the names under the pointer wait for them and are
    // dropped), the scenes entered, every text in its turn.
    Dicho esperado{"idioma\tes_ES", Voz(kVozEncendida), Voz("La fachada"), Voz("Ir a"), Voz("Ir a Cementerio"),
                   Voz("El cementerio"), Voz("Mirar"), Voz("Mirar Virgen"),
                   Voz("¡AAHHH!, es un fantasma... No sabía que existían... ¡¡joder, a lo mejor incluso existe Dios "
                       "y todo!!."),
                   Voz("Hablar con"), Voz("Hablar con Virgen")};
    for (size_t i = 0; i < GuionDe(Companero::Virgen).size(); ++i) esperado.push_back(Voz(garrofo::test::LineaDicha(Companero::Virgen, i)));
    esperado.insert(esperado.end(), {Voz("Mirar"), Voz("Mirar Diario")});
    for (int pagina : {1, 2}) esperado.push_back(Voz(garrofo::test::PaginaDicha(pagina)));
    // The diary's button takes the focus from the one its window gave it first (dropped then,
    // since the page was being read).
    esperado.push_back(Voz("Ya lo he leido todo"));
    esperado.insert(esperado.end(), {Voz("Hablar con"), Voz("Hablar con Biblia"), Voz(kRespuestaHablar)});
    // The brew and the Virgin picked at once: the half sentence cuts off "Usar" and is cut off in
    // turn. Whether the engine had begun it by then is the engine thread's pace, not the game's.
    esperado.insert(esperado.end(), {Voz("Usar"), Voz("Usar Brebaje Lunar con Virgen")});
    for (std::string_view t : {kTituloFin, kTextoFin}) esperado.push_back(Voz(t));
    esperado.push_back(Voz(LineaDePistas(0)));
    Dicho grabado = Grabado();
    std::erase(grabado, Voz("Usar Brebaje Lunar con"));
    EXPECT_EQ(grabado, esperado);
}

// ---- when the voice cannot speak: one "Aviso", speech off, the game goes on

struct Fallo {
    const char* que;
    const char* motor;
    const char* modo;
    const char* aviso;
};

void PrintTo(const Fallo& f, std::ostream* os) { *os << f.que; }

class VozQueFalla : public VozGrabada, public ::testing::WithParamInterface<Fallo> {};

TEST_P(VozQueFalla, OneAvisoAndTheGameGoesOn) {
    const Fallo& f = GetParam();
    b.enlace.voz().motor = f.motor;
    qputenv("GRABADORA_MODO", f.modo);
    b.enlace.voz().plazoFijo = std::chrono::milliseconds(300);
    b.enlace.voz().plazoPorLetra = std::chrono::milliseconds(0);
    b.enlace.voz().esperaEntreIntentos = std::chrono::milliseconds(10);
    b.enlace.voz().intentos = 3;
    ResponderMensajes cajas;
    Opciones o;
    o.voz = true;
    b.enlace.Empezar(o);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cajas.Vistos().empty(); }, 5000)) << f.que;
    ASSERT_EQ(cajas.Vistos().size(), 1u);
    EXPECT_EQ(cajas.Vistos()[0].titulo, "Aviso") << f.que;
    EXPECT_EQ(cajas.Vistos()[0].texto, f.aviso) << f.que;
    EXPECT_EQ(cajas.Vistos()[0].icono, QMessageBox::Warning);
    EXPECT_FALSE(b.enlace.sesion().VozEncendida());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !b.enlace.voz().Hablando(); }, 1000));

    Clic(b.enlace.primero().controles().De<QWidget>("jugar"));
    Hacer(b, "Mirar", "Luna");
    EXPECT_EQ(b.j().resultado.caption, "Es la luna, con cara de imbecil... Pero es la luna.");
    QTest::qWait(500);
    EXPECT_EQ(cajas.Vistos().size(), 1u) << f.que;
}

const Fallo kFallos[] = {
    {"no plugin of that name", "ninguno", "", kSinMotorDeVoz},
    {"an engine stuck speaking", "grabadora", "atascada", kVozAtascada},
    {"no Spanish voice", "grabadora", "sin-espanol", kSinVozEnEspanol},
    {"no daemon to speak through", "grabadora", "sin-servicio", kSinServicioDeVoz},
};
INSTANTIATE_TEST_SUITE_P(Fallos, VozQueFalla, ::testing::ValuesIn(kFallos));

// ---- a speech-dispatcher still starting lists its voices late: speech waits for them

// Each message box as it comes up, with the windows on show under it, answered with OK.
class CajasVistas {
public:
    struct Vista {
        std::string texto;
        QWidget* dueno;
        bool menu, juego;  // the title menu, the game window: on show
    };
    explicit CajasVistas(Banco& b) {
        vigia_.setInterval(5);
        QObject::connect(&vigia_, &QTimer::timeout, [this, &b] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) {
                    vistas.push_back({m->text().toStdString(), m->parentWidget(), b.enlace.primero().isVisible(),
                                      b.vj().isVisible()});
                    m->button(QMessageBox::Ok)->click();
                    return;
                }
        });
        vigia_.start();
    }
    std::vector<Vista> vistas;

private:
    QTimer vigia_;
};

class VozQueLlegaTarde : public VozGrabada {
protected:
    void SetUp() override {
        VozGrabada::SetUp();
        voces_ = dir_.filePath("voces");
        qputenv("GRABADORA_MODO", "tarde");
        qputenv("GRABADORA_VOCES", voces_.toUtf8());
        b.enlace.voz().esperaEntreIntentos = std::chrono::milliseconds(10);
    }
    // How often the engine has been built.
    int Motores() const {
        const Dicho d = Grabado();
        return static_cast<int>(std::count(d.begin(), d.end(), "motor\t"));
    }
    void LleganLasVoces() { ASSERT_TRUE(QFile(voces_).open(QIODevice::WriteOnly)); }
    // Started with --voz, "Jugar" pressed at once, before the engine could have told anything.
    void EmpezarYJugar() {
        Opciones o;
        o.voz = true;
        b.enlace.Empezar(o);
        Clic(b.enlace.primero().controles().De<QWidget>("jugar"));
        ASSERT_TRUE(b.vj().isVisible());
    }

    QString voces_;
};

TEST_F(VozQueLlegaTarde, SpeechWaitsForThemWithoutABoxAndJugarWorksMeanwhile) {
    b.enlace.voz().intentos = 100000;  // the voices come when the test says, long before
    CajasVistas cajas(b);
    EmpezarYJugar();
    // Engines built again and again, each with no Spanish voice: speech is waiting, not off.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Motores() >= 3; }, 10000)) << Motores();
    EXPECT_TRUE(b.enlace.sesion().VozEncendida());
    EXPECT_TRUE(b.enlace.voz().Hablando()) << "what was asked waits for the voice";
    LleganLasVoces();
    Escuchar();
    Hacer(b, "Mirar", "Luna");
    Escuchar();
    EXPECT_TRUE(cajas.vistas.empty()) << cajas.vistas[0].texto;
    EXPECT_TRUE(b.enlace.sesion().VozEncendida());
    // The scene entered while the engine waited cut off the greeting, as any text does; then the reply.
    Dicho d = Grabado();
    std::erase(d, "motor\t");
    EXPECT_EQ(d, (Dicho{"idioma\tes_ES", Voz("La fachada"), Voz("Mirar"), Voz("Mirar Luna"),
                        Voz("Es la luna, con cara de imbecil... Pero es la luna.")}));
}

TEST_F(VozQueLlegaTarde, VoicesThatNeverComeAreToldOnceWhenTheWaitEndsOverTheGame) {
    b.enlace.voz().intentos = 100000;
    CajasVistas cajas(b);
    EmpezarYJugar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Motores() >= 3; }, 10000)) << Motores();
    EXPECT_TRUE(cajas.vistas.empty()) << "told while still waiting: " << cajas.vistas[0].texto;
    b.enlace.voz().intentos = 0;  // the wait ends at the next build
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cajas.vistas.empty(); }, 10000));
    ASSERT_EQ(cajas.vistas.size(), 1u);
    EXPECT_EQ(cajas.vistas[0].texto, kSinVozEnEspanol);
    // Over the game "Jugar" brought up, never over the title menu it left.
    EXPECT_NE(cajas.vistas[0].dueno, &b.enlace.primero());
    EXPECT_TRUE(cajas.vistas[0].juego);
    EXPECT_FALSE(cajas.vistas[0].menu);
    EXPECT_FALSE(b.enlace.sesion().VozEncendida());
    Hacer(b, "Mirar", "Luna");
    EXPECT_EQ(b.j().resultado.caption, "Es la luna, con cara de imbecil... Pero es la luna.");
    QTest::qWait(100);
    EXPECT_EQ(cajas.vistas.size(), 1u);
}

}  // namespace
}  // namespace garrofo::qt::test
