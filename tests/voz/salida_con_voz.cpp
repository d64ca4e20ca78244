// The game on its real way out, with speech on: started on a way out named on the command line
// ("salir", "cerrar-menu", "cerrar-juego", "fin") and a moment ("callada": once nothing is being
// said; "hablando": while a long text is said). Prints "saliendo" just before it takes that way;
// the program must then be gone within a second (the test that runs it measures).
#include <cstdio>
#include <cstring>
#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include "programa/primero.h"
#include "side/fin.h"
#include "ui/qt/aplicacion.h"
#include "ui/qt/enlace.h"
#include "ui/qt/opciones.h"
#include "ui/qt/ventanas/ventana_fin.h"
#include "ui/qt/ventanas/ventana_juego.h"
#include "ui/qt/ventanas/ventana_primero.h"

using namespace garrofo;

namespace {

[[noreturn]] void fallar(const char* que) {
    std::fprintf(stderr, "salida_con_voz: %s\n", que);
    std::_Exit(3);
}

// Waits, running the event loop, until `listo` holds; fails after `ms`.
void esperar(const std::function<bool()>& listo, int ms, const char* que) {
    QElapsedTimer reloj;
    reloj.start();
    while (!listo()) {
        if (reloj.elapsed() > ms) fallar(que);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

const char* const kLargo =
    "Tendrás que investigar los rumores que hay en torno a la mansión abandonada, que aseguran que la "
    "Virgen se aparece ahí y llora aceite de oliva, y acallar estos rumores que perjudican a la iglesia.";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) fallar("uso: salida_con_voz salir|cerrar-menu|cerrar-juego|fin callada|hablando");
    const std::string camino = argv[1];
    const bool hablando = std::strcmp(argv[2], "hablando") == 0;

    QApplication app(argc, argv);
    qt::PrepararAplicacion(app);
    qt::Enlace enlace;  // its way out is the real one
    qt::Opciones o;
    o.voz = true;
    enlace.Empezar(o);
    qt::VozQt& voz = enlace.voz();
    // Speech is up once the first words ("Leer en voz alta") have been said.
    esperar([&] { return voz.Hablando(); }, 2000, "speech never started");
    esperar([&] { return !voz.Hablando(); }, 30000, "speech never went quiet");

    // The moment: nothing being said, or a long reply just begun.
    auto momento = [&] {
        if (hablando) {
            enlace.Atender([](Programa& p) { MostrarRespuesta(p.juego(), kLargo); });
            esperar([&] { return voz.Hablando(); }, 2000, "the reply was not said");
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        } else {
            esperar([&] { return !voz.Hablando(); }, 30000, "speech never went quiet");
        }
        std::printf("saliendo\n");
        std::fflush(stdout);
    };

    if (camino == "salir") {
        momento();
        enlace.primero().controles().De<QPushButton>("Command3")->click();
    } else if (camino == "cerrar-menu") {
        momento();
        enlace.primero().close();
    } else if (camino == "cerrar-juego") {
        enlace.primero().controles().De<QPushButton>("jugar")->click();
        momento();
        enlace.juego().close();
    } else if (camino == "fin") {
        enlace.primero().controles().De<QPushButton>("jugar")->click();
        enlace.Atender([](Programa& p) {
            Juego& j = p.juego();
            IrAPantalla(j, 2, 3000, Holder::Prota1, Cambio::Igual, Cambio::Mostrar);  // the cemetery
            CogerObjeto(j, "Brebaje Lunar");
        });
        // In the end window, once its text has been said (or while it is), "Fin".
        QTimer::singleShot(0, [&] {
            esperar([&] { return enlace.fin().isVisible(); }, 5000, "the end window never came");
            esperar([&] { return voz.Hablando(); }, 2000, "the end text was not said");
            if (!hablando) esperar([&] { return !voz.Hablando(); }, 60000, "the end text never ended");
            std::printf("saliendo\n");
            std::fflush(stdout);
            enlace.fin().controles().De<QPushButton>("Command1")->click();
        });
        enlace.Atender([](Programa& p) { PulsarVerbo(p, Verbo::Usar); });
        enlace.Atender([](Programa& p) { ElegirDeLista(p, p.juego().objetos.Count() - 1); });
        enlace.Atender([](Programa& p) { PulsarActor(p, Actor::Virgen); });
        // The end window is on show and nothing waits in it: the loop runs until "Fin" ends the
        // process.
        esperar([] { return false; }, 60000, "the program did not end after Fin");
    } else {
        fallar("no such way out");
    }
    // Still here: the way out did not end the program.
    fallar("the program did not end");
}
