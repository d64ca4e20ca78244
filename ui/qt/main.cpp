// Garrofo 3: the program starts at the title menu.
#include <QApplication>

#include "ui/qt/aplicacion.h"
#include "ui/qt/enlace.h"
#include "ui/qt/letras_de_antemano.h"
#include "ui/qt/opciones.h"
#include "save/autoguardados.h"

int main(int argc, char** argv) {
    // The options are read before the application exists, so that --help and a bad option need
    // no display.
    QCoreApplication::setApplicationName("garrofo3");
    QCoreApplication::setApplicationVersion(GARROFO_VERSION);
    // The menu entry's name: the desktop matches the window to it (its icon, its name).
    QGuiApplication::setDesktopFileName("es.pelufrax.garrofo3");
    QStringList argumentos;
    for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    const garrofo::qt::Opciones opciones = garrofo::qt::LeerOpciones(argumentos);

    garrofo::qt::LeerLetrasDeAntemano();
    garrofo::qt::PrepararArranque();
    QApplication app(argc, argv);
    garrofo::qt::ArranqueHecho();
    garrofo::qt::PrepararAplicacion(app);
    garrofo::qt::Enlace enlace;
    enlace.Autoguardar(garrofo::CarpetaDeAutoguardados());
    enlace.Empezar(opciones);
    return app.exec();
}
