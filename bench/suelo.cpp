// The floor of our stack: a bare Qt window of the game window's size with one label and one
// list, measured the way the game is. Its "walk" moves the label two pixels every 16 ms, as the
// game moves the monk: what any widget moving at that rate costs here. With BANCO_ZOOM it is
// that many times larger, its label moving as many times further, with the game's zoom.
#include <cmath>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QWidget>

#include "comun.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double z = banco::ZoomDelBanco();
    auto a = [z](int pixeles) { return static_cast<int>(std::lround(pixeles * z)); };
    QWidget ventana;
    ventana.setWindowTitle("Suelo");
    ventana.setFixedSize(a(703), a(519));
    QLabel etiqueta("Objetos", &ventana);
    etiqueta.setGeometry(a(600), a(56), a(65), a(17));
    QFont letra = etiqueta.font();
    letra.setPixelSize(a(11));
    etiqueta.setFont(letra);
    QListWidget lista(&ventana);
    lista.setGeometry(a(600), a(76), a(95), a(300));
    lista.setFont(letra);
    lista.addItems({"Biblia", "Rosario"});
    banco::Pintado pintado(ventana);
    ventana.show();

    QTimer::singleShot(0, [&] {
        banco::AnotarArranque("suelo", pintado);
        banco::Esperar(500);
        banco::Anotar("suelo", "memoria_mb", banco::MemoriaPicoMb());
        // At a zoom only the figures the zoomed game is held against: memory, and the walk at 2x.
        if (z == 1) banco::AnotarQuieto("suelo", "quieto");
        if (z == 1 || z == 2) {
            QTimer paso;
            paso.setTimerType(Qt::PreciseTimer);
            int dx = a(2);
            QObject::connect(&paso, &QTimer::timeout, [&] {
                if (etiqueta.x() + dx < 0 || etiqueta.x() + etiqueta.width() + dx > ventana.width()) dx = -dx;
                etiqueta.move(etiqueta.x() + dx, etiqueta.y());
            });
            paso.start(16);
            banco::AnotarAndar("suelo", banco::Durante(banco::Segundos() * 1000));
        }
        QApplication::exit(0);
    });
    return app.exec();
}
