// Garrofo 3: the program starts at the title menu.
#include <QApplication>

#include "ui/qt/aplicacion.h"
#include "ui/qt/enlace.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    garrofo::qt::PrepararAplicacion(app);
    garrofo::qt::Enlace enlace;
    enlace.Empezar();
    return app.exec();
}
