// The floor of our stack: a bare Qt window of the game window's size with one label and one
// list, measured the way the game is. Its "walk" moves the label two pixels every 16 ms, as the
// game moves the monk: what any widget moving at that rate costs here.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QWidget>

#include "comun.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle("Suelo");
    ventana.setFixedSize(703, 519);
    QLabel etiqueta("Objetos", &ventana);
    etiqueta.setGeometry(600, 56, 65, 17);
    QListWidget lista(&ventana);
    lista.setGeometry(600, 76, 95, 300);
    lista.addItems({"Biblia", "Rosario"});
    banco::Pintado pintado(ventana);
    ventana.show();

    QTimer::singleShot(0, [&] {
        banco::AnotarArranque("suelo", pintado);
        banco::Esperar(500);
        banco::Anotar("suelo", "memoria_mb", banco::MemoriaPicoMb());
        banco::AnotarQuieto("suelo", "quieto");

        QTimer paso;
        paso.setTimerType(Qt::PreciseTimer);
        int dx = 2;
        QObject::connect(&paso, &QTimer::timeout, [&] {
            if (etiqueta.x() + dx < 0 || etiqueta.x() + etiqueta.width() + dx > ventana.width()) dx = -dx;
            etiqueta.move(etiqueta.x() + dx, etiqueta.y());
        });
        paso.start(16);
        banco::AnotarAndar("suelo", banco::Durante(banco::Segundos() * 1000));
        QApplication::exit(0);
    });
    return app.exec();
}
