// The real speech-dispatcher with espeak-ng, started by the engine itself with a configuration
// of its own that plays into ALSA's null device: no sound server, card or display needed.
#include <gtest/gtest.h>

#include <csignal>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

#include "ui/qt/voz/voz_qt.h"

namespace garrofo::qt::test {
namespace {

const char* const kFrase = "¿Dónde está la llave pequeña? ¡Debajo del sofá, señor monje!";

// A speech-dispatcher of this test's own: its configuration and its socket in `dir`, so that
// neither a daemon of the user's nor their settings take part. It leaves when the test does.
class DemonioDePrueba {
public:
    // `modulos`: the configuration's module lines; espeak-ng's by default.
    explicit DemonioDePrueba(const QTemporaryDir& dir, const char* modulos = kEspeak) : dir_(dir) {
        QDir(dir.path()).mkpath("config/speech-dispatcher");
        QDir(dir.path()).mkpath("run");
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile conf(dir.filePath("config/speech-dispatcher/speechd.conf"));
        EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("AudioOutputMethod \"alsa\"\n"
                   "AudioALSADevice \"null\"\n");
        conf.write(modulos);
        conf.write("DefaultLanguage \"es\"\n");
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_RUNTIME_DIR", dir.filePath("run").toUtf8());
    }
    ~DemonioDePrueba() { Matar(SIGTERM); }

    void Matar(int senal) {
        QFile pid(dir_.filePath("run/speech-dispatcher/pid/speech-dispatcher.pid"));
        if (pid.open(QIODevice::ReadOnly))
            if (const int n = pid.readAll().trimmed().toInt(); n > 0) ::kill(n, senal);
    }
    // A file where the daemon makes its folder: it cannot start again until Dejar().
    void Impedir() {
        QDir(dir_.filePath("run/speech-dispatcher")).removeRecursively();
        QFile f(dir_.filePath("run/speech-dispatcher"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void Dejar() { QFile::remove(dir_.filePath("run/speech-dispatcher")); }

    static constexpr const char* kEspeak = "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                           "DefaultModule espeak-ng\n";

private:
    const QTemporaryDir& dir_;
};

// One daemon for the suite, as a desktop session has one.
class VozDeVerdad : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        demonio_ = new DemonioDePrueba(*dir_);
    }
    static void TearDownTestSuite() {
        delete demonio_;
        delete dir_;
    }
    void SetUp() override {
        ASSERT_TRUE(dir_->isValid());
        ASSERT_TRUE(QFile::exists("/usr/bin/speech-dispatcher")) << "speech-dispatcher is not installed";
        ASSERT_TRUE(QTextToSpeech::availableEngines().contains("speechd")) << "qt6-speech-speechd-plugin is missing";
    }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline DemonioDePrueba* demonio_ = nullptr;
};

TEST_F(VozDeVerdad, OneSpanishSentenceGoesSpeakingThenReady) {

    QTextToSpeech tts("speechd");
    ASSERT_NE(tts.state(), QTextToSpeech::Error) << tts.errorString().toStdString();
    QLocale es = QLocale::c();
    for (const QLocale& l : tts.availableLocales())
        if (l.language() == QLocale::Spanish) es = l;
    ASSERT_EQ(es.language(), QLocale::Spanish) << "no Spanish voice: speech-dispatcher-espeak-ng is missing";
    tts.setLocale(es);

    std::vector<QTextToSpeech::State> estados;
    QObject::connect(&tts, &QTextToSpeech::stateChanged, [&](QTextToSpeech::State s) { estados.push_back(s); });
    QElapsedTimer reloj;
    reloj.start();
    tts.say(QString::fromUtf8(kFrase));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !estados.empty() && estados.back() == QTextToSpeech::Ready; }, 10000));
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_EQ(estados.front(), QTextToSpeech::Speaking);
}

TEST_F(VozDeVerdad, TheGamesVoiceSpeaksCutsOffAndFallsSilentWithoutAFault) {
    QString fallo;
    VozQt voz;
    voz.alFallar = [&](const QString& porque) { fallo = porque; };
    voz.Preparar();
    voz.Decir(kFrase);
    voz.Decir("Leer en voz alta");  // cuts it off, most often before it has begun
    voz.Anadir(kFrase);
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !voz.Hablando(); }, 20000));
    QTest::qWait(100);  // a failure is told on this thread, after the voice has gone quiet
    EXPECT_TRUE(fallo.isEmpty()) << fallo.toStdString();
    EXPECT_LT(reloj.elapsed(), 10000);
}

// Every way out of the program, with speech on, idle or speaking, ends the process within a
// second: nothing of the speech connection may hold it.
struct Salida {
    const char* camino;
    const char* momento;
};
void PrintTo(const Salida& s, std::ostream* os) { *os << s.camino << " " << s.momento; }

class SalidaConVoz : public VozDeVerdad, public ::testing::WithParamInterface<Salida> {};

TEST_P(SalidaConVoz, EndsTheProcessWithinASecond) {
    QProcess juego;
    juego.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    juego.start(SALIDA_CON_VOZ, {GetParam().camino, GetParam().momento});
    ASSERT_TRUE(juego.waitForStarted(5000));
    QElapsedTimer reloj;
    QByteArray visto;
    while (!visto.contains("saliendo\n")) {
        ASSERT_TRUE(juego.waitForReadyRead(60000)) << "never reached its way out: " << visto.toStdString();
        visto += juego.readAllStandardOutput();
    }
    reloj.start();
    const bool acabo = juego.waitForFinished(1000);
    const qint64 ms = reloj.elapsed();
    if (!acabo) {
        juego.kill();
        juego.waitForFinished(5000);
    }
    ASSERT_TRUE(acabo) << "still running " << ms << " ms after taking the way out";
    EXPECT_EQ(juego.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(juego.exitCode(), 0);
}

// The one "Aviso" says why speech stopped, and Ctrl+L (a new Preparar) brings it back once the
// service can run again. Each case with a daemon of its own, left as the suite's was found.
class VozQueSeVa : public VozDeVerdad {
protected:
    void SetUp() override {
        VozDeVerdad::SetUp();
        config_ = qgetenv("XDG_CONFIG_HOME");
        run_ = qgetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", config_);
        qputenv("XDG_RUNTIME_DIR", run_);
    }
    // Says a sentence; true when it was said without a failure.
    static bool Dice(VozQt& voz, const QString& fallo) {
        voz.Decir("Hola");
        return QTest::qWaitFor([&] { return !voz.Hablando(); }, 30000) && (QTest::qWait(100), fallo.isEmpty());
    }
    QByteArray config_, run_;
};

TEST_F(VozQueSeVa, ADaemonKilledThatCannotComeBackIsToldAndCtrlLBringsItBack) {
    QTemporaryDir dir;
    DemonioDePrueba demonio(dir);
    QString fallo;
    VozQt voz;
    voz.alFallar = [&](const QString& porque) { fallo = porque; };
    voz.Preparar();
    ASSERT_TRUE(Dice(voz, fallo)) << fallo.toStdString();

    demonio.Matar(SIGKILL);
    demonio.Impedir();
    voz.Decir("¿Sigues ahí?");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fallo.isEmpty(); }, 30000)) << "no Aviso";
    EXPECT_EQ(fallo.toStdString(), kServicioParado);

    demonio.Dejar();
    fallo.clear();
    voz.Preparar();
    EXPECT_TRUE(Dice(voz, fallo)) << fallo.toStdString();
}

TEST_F(VozQueSeVa, OnlyAModuleWithoutSpanishIsToldAsSuch) {
    QTemporaryDir dir;
    DemonioDePrueba demonio(dir, "AddModule \"dummy\" \"sd_dummy\" \"dummy.conf\"\nDefaultModule dummy\n");
    // Started and answering first: on a busy machine the engine's own start may give up sooner.
    QProcess::startDetached("speech-dispatcher", {"--spawn"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir.filePath("run/speech-dispatcher/speechd.sock")); }, 10000));
    QString fallo;
    VozQt voz;
    voz.alFallar = [&](const QString& porque) { fallo = porque; };
    voz.Preparar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fallo.isEmpty(); }, 30000)) << "no Aviso";
    EXPECT_EQ(fallo.toStdString(), kSinVozEnEspanol);
}

INSTANTIATE_TEST_SUITE_P(Caminos, SalidaConVoz,
                         ::testing::Values(Salida{"salir", "callada"}, Salida{"salir", "hablando"},
                                           Salida{"cerrar-menu", "callada"}, Salida{"cerrar-menu", "hablando"},
                                           Salida{"cerrar-juego", "callada"}, Salida{"cerrar-juego", "hablando"},
                                           Salida{"fin", "callada"}, Salida{"fin", "hablando"}));

}  // namespace
}  // namespace garrofo::qt::test
