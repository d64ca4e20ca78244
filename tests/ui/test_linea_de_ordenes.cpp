// The command line of the game itself, run as a player runs it: a bad option stops it before
// any window opens, with status 2 and a message that says what is wrong.
#include <functional>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "ayuda/banco.h"

namespace garrofo::qt::test {
namespace {

struct Salida {
    int estado;
    QString salida, errores;
};

Salida ejecutar(const QStringList& argumentos, const QString& carpeta,
               const std::function<void(QProcess&, QProcessEnvironment&)>& ajustar = {}) {
    QProcess p;
    p.setWorkingDirectory(carpeta);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", carpeta);
    env.insert("XDG_DATA_HOME", carpeta);  // the autosaves, never the real home's
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (ajustar) ajustar(p, env);
    p.setProcessEnvironment(env);
    p.start(GARROFO_PROGRAMA, argumentos);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "still running: " << argumentos.join(' ').toStdString();
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(LineaDeOrdenes, EachBadZoomStopsWithStatus2AndSaysWhy) {
    struct Caso {
        QStringList argumentos;
        const char* mensaje;
    };
    const Caso casos[] = {
        {{"--zoom", "0.5"}, "--zoom debe estar entre 1 y 4, y no 0.5."},
        {{"--zoom", "4.01"}, "--zoom debe estar entre 1 y 4, y no 4.01."},
        {{"--zoom", "-2"}, "--zoom debe estar entre 1 y 4, y no -2."},
        {{"--zoom", "dos"}, "--zoom espera un número, como 1.5, y no «dos»."},
        {{"--zoom", "1,5"}, "--zoom espera un número, como 1.5, y no «1,5»."},
        {{"--zoom", "nan"}, "--zoom espera un número, como 1.5, y no «nan»."},
        {{"--zoom", "inf"}, "--zoom espera un número, como 1.5, y no «inf»."},
        {{"--zoom"}, "a «--zoom» le falta el número, como en «--zoom 2»."},
        {{"--zum", "2"}, "no existe la opción «--zum»."},
        {{"partida"}, "argumento de más: «partida»."},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
        const Salida s = ejecutar(c.argumentos, dir.path());
        EXPECT_EQ(s.estado, 2);
        EXPECT_TRUE(s.errores.contains(QString::fromUtf8(c.mensaje))) << s.errores.toStdString();
        EXPECT_TRUE(s.errores.contains("--help")) << s.errores.toStdString();
        EXPECT_TRUE(s.salida.isEmpty());
    }
    // Nothing written anywhere: no preferences, no saved game.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(LineaDeOrdenes, HelpListsEveryOptionAndVersionNamesTheGame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Salida ayuda = ejecutar({"--help"}, dir.path());
    EXPECT_EQ(ayuda.estado, 0);
    for (const char* opcion : {"--zoom F", "--pantalla-completa", "--voz", "--partida-de-usuario", "--help", "--version"})
        EXPECT_TRUE(ayuda.salida.contains(opcion)) << opcion << "\n" << ayuda.salida.toStdString();
    const Salida version = ejecutar({"--version"}, dir.path());
    EXPECT_EQ(version.estado, 0);
    EXPECT_TRUE(version.salida.startsWith("garrofo3 ")) << version.salida.toStdString();
}

TEST(LineaDeOrdenes, AGoodZoomOpensTheGameAndIsNotRemembered) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.path());
    env.insert("XDG_DATA_HOME", dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(GARROFO_PROGRAMA, {"--zoom", "2", "--pantalla-completa"});
    ASSERT_TRUE(p.waitForStarted());
    // Still running after a while: the options were good and the title menu is up.
    EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).join(' ').toStdString();
}

// Without a display the game says so in Spanish and leaves with status 1, rather than Qt's
// English abort and a core dump.
TEST(LineaDeOrdenes, WithoutADisplayItSaysSoAndLeavesWithStatus1) {
    QTemporaryDir dir;
    const Salida s = ejecutar({}, dir.path(), [](QProcess&, QProcessEnvironment& env) {
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", ":7919");  // no X server there
        env.remove("WAYLAND_DISPLAY");
    });
    EXPECT_EQ(s.estado, 1) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains("garrofo3: no se puede abrir la pantalla")) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains("DISPLAY=:7919")) << s.errores.toStdString();
}

// The help and the version count as done only when they were written.
TEST(LineaDeOrdenes, AHelpOrVersionThatCannotBeWrittenIsAFailure) {
    QTemporaryDir dir;
    for (const char* opcion : {"--help", "--version"}) {
        const Salida bien = ejecutar({opcion}, dir.path());
        EXPECT_EQ(bien.estado, 0) << opcion;
        const Salida mal = ejecutar({opcion}, dir.path(), [](QProcess& p, QProcessEnvironment&) {
            p.setStandardOutputFile("/dev/full");
        });
        EXPECT_EQ(mal.estado, 1) << opcion;
        EXPECT_TRUE(mal.errores.contains("no se ha podido escribir")) << opcion << ": " << mal.errores.toStdString();
    }
}

}  // namespace
}  // namespace garrofo::qt::test
