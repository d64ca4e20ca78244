// The player's preferences file: where it is, and a file that is not the game's, which is neither
// read nor written (a FIFO would hang the start, a huge file would slow it and fill the memory).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "ui/qt/aplicacion.h"
#include "ui/qt/preferencias.h"

namespace garrofo::qt::test {
namespace {

TEST(Preferencias, TheFileIsWhereQSettingsKeepsIt) {
    GuardarZoom(2.0);
    EXPECT_EQ(RutaDePreferencias(), QSettings("Pelufrax Juegos", "Garrofo 3").fileName());
    EXPECT_TRUE(QFileInfo::exists(RutaDePreferencias()));
    EXPECT_EQ(LeerPreferencias().zoom, 2.0);
}

TEST(Preferencias, AFileThatIsNotTheGamesIsNeitherReadNorWritten) {
    struct Caso {
        const char* que;
        std::function<void(const QString&)> poner;
    };
    const Caso casos[] = {
        {"a FIFO", [](const QString& r) { ASSERT_EQ(::mkfifo(QFile::encodeName(r).constData(), 0600), 0); }},
        {"a folder", [](const QString& r) { ASSERT_TRUE(QDir().mkpath(r)); }},
        {"100 KB of zooms",
         [](const QString& r) {
             QFile f(r);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[General]\nzoom=2\n");
             f.write(QByteArray(100 * 1024, '#'));
         }},
    };
    for (const Caso& c : casos) {
        const QString ruta = RutaDePreferencias();
        QFile::remove(ruta);
        QDir(ruta).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).path()));
        c.poner(ruta);
        const QFileInfo antes(ruta);
        // Each returns at once: none opens the file.
        EXPECT_EQ(LeerPreferencias().zoom, 1.0) << c.que;
        GuardarZoom(3.0);
        GuardarVoz(true);
        const QFileInfo despues(ruta);
        EXPECT_EQ(despues.isFile(), antes.isFile()) << c.que;
        EXPECT_EQ(despues.size(), antes.size()) << c.que;
        EXPECT_EQ(despues.lastModified(), antes.lastModified()) << c.que;
        QFile::remove(ruta);
        QDir(ruta).removeRecursively();
    }
}

// The XDG rules: a relative XDG_CONFIG_HOME is no folder at all; Qt would keep the file under the
// working directory.
TEST(Preferencias, ARelativeConfigFolderIsIgnored) {
    const QByteArray antes = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "config-relativa");
    DescartarConfigRelativa();
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    EXPECT_TRUE(QDir::isAbsolutePath(RutaDePreferencias())) << RutaDePreferencias().toStdString();
    qputenv("XDG_CONFIG_HOME", antes);
    DescartarConfigRelativa();
    EXPECT_EQ(qgetenv("XDG_CONFIG_HOME"), antes);  // an absolute one stays
}

}  // namespace
}  // namespace garrofo::qt::test
