// The window tests share one QApplication, set up as the game sets up its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "ui/qt/aplicacion.h"

namespace {
// The offscreen platform cannot stack windows and says so at every showing; nothing else is hidden.
void sinRuidoDeRaise(QtMsgType tipo, const QMessageLogContext& ctx, const QString& msg) {
    if (msg.contains("does not support raise()")) return;
    qt_message_output(tipo, ctx, msg);
}
// Every test starts with no preferences remembered, whatever an earlier one chose.
class SinPreferencias : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        QFile::remove(QSettings("Pelufrax Juegos", "Garrofo 3").fileName());
    }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) needs no windows and no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    qInstallMessageHandler(sinRuidoDeRaise);
    // The player's preferences are never read nor written by a test: a folder of their own.
    QTemporaryDir preferencias;
    qputenv("XDG_CONFIG_HOME", preferencias.path().toLocal8Bit());
    ::testing::UnitTest::GetInstance()->listeners().Append(new SinPreferencias);
    QApplication app(argc, argv);
    garrofo::qt::PrepararAplicacion(app);
    return RUN_ALL_TESTS();
}
