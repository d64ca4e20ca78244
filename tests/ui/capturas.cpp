// Saves a picture of every window, and of the game window in each of the twelve scenes, to look
// at the layout without playing:  capturas DIRECTORY
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "game/juego.h"
#include "programa/primero.h"
#include "ui/qt/aplicacion.h"
#include "ui/qt/zoom.h"
#include "ui/qt/enlace.h"
#include "ui/qt/ventanas/ventana.h"
#include "ui/qt/ventanas/ventana_juego.h"
#include "ayuda/textos_largos.h"

using namespace garrofo;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: capturas DIRECTORY\n");
        return 2;
    }
    // The player's own preferences play no part in the pictures.
    QTemporaryDir preferencias;
    qputenv("XDG_CONFIG_HOME", preferencias.path().toLocal8Bit());
    QApplication app(argc, argv);
    qt::PrepararAplicacion(app);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) return 1;

    qt::Enlace enlace([] {});
    int fallos = 0;
    auto guardarDe = [&](qt::Enlace& e, Ventana v, const char* nombre) {
        QWidget& w = e.ventana(v);
        const QString ruta = dir.filePath(QString::fromUtf8(nombre) + ".png");
        if (!w.grab().save(ruta)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(ruta));
            ++fallos;
        }
    };

    auto guardar = [&](Ventana v, const char* nombre) { guardarDe(enlace, v, nombre); };
    enlace.Empezar();
    guardar(Ventana::Primero, "primero");

    enlace.Atender(PulsarJugar);
    guardar(Ventana::Juego, "juego");
    Juego& j = enlace.programa().juego();

    for (int16_t n = 1; n <= 12; ++n) {
        // Each scene as its way in shows it: the Virgin only in 2, the ghost only in 8.
        IrAPantalla(j, n, 3000, Holder::Prota1, n == 8 ? Cambio::Mostrar : Cambio::Ocultar,
                    n == 2 ? Cambio::Mostrar : Cambio::Ocultar);
        enlace.Refrescar();
        guardar(Ventana::Juego, qPrintable(QString("juego-escena-%1").arg(n, 2, 10, QChar('0'))));
    }

    // The reveal over scene 1: every hotspot's frame, marker and name.
    IrAPantalla(j, 1, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Ocultar);
    enlace.Refrescar();
    enlace.juego().CambiarVerTodo();
    guardar(Ventana::Juego, "juego-revelado");
    enlace.juego().CambiarVerTodo();

    // The longest reply over scene 1, where the red house and the white moon lie behind it.
    IrAPantalla(j, 1, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Ocultar);
    MostrarRespuesta(j, qt::test::RespuestaMasLarga().toStdString());
    enlace.Refrescar();
    guardar(Ventana::Juego, "juego-escena-01-respuesta-larga");
    BorrarAmbasRespuestas(j);

    // The reply labels, the name field and the command line filled, and a dialogue on show.
    IrAPantalla(j, 8, 3000, Holder::Prota3, Cambio::Mostrar, Cambio::Igual);
    j.acciones.caption = "Usar Llave Principal con Puerta";
    j.muestra.caption = "Puerta Izquierda";
    j.objetos.AddItem("Llave Pequeña");
    j.objetos.AddItem("Rata Muerta");
    j.objetos.selected = 1;
    MostrarRespuesta(j, "Soy lo que tú me pidas, guapetón. Hacércate aquí, que te voy a contar una historia muy "
                        "larga que no cabe entera en estas líneas de la respuesta del monje.");
    j.Resultado2 = {"Uig, soy lo que tú me pidas, guapetón, y esta línea pasa por detrás del fantasma.", true};
    EmpezarConversacion(j);
    enlace.Refrescar();
    guardar(Ventana::Juego, "juego-dialogo");

    CargarDiario(enlace.programa().diario);
    enlace.Refrescar();
    guardar(Ventana::LibroAbierto, "diario");
    guardar(Ventana::CajaFuerte, "caja");
    guardar(Ventana::YasTa, "fin");

    // Twice the size: the title menu, and scene 1 as a new game shows it.
    qt::Enlace grande([] {});
    grande.Empezar();
    grande.zoom().PonerZoom(2.0);
    guardarDe(grande, Ventana::Primero, "primero-zoom-2");
    grande.Atender(PulsarJugar);
    guardarDe(grande, Ventana::Juego, "juego-zoom-2");
    grande.juego().CambiarVerTodo();
    guardarDe(grande, Ventana::Juego, "juego-zoom-2-revelado");
    grande.juego().CambiarVerTodo();
    // Full screen, on whatever screen the platform gives (the tests give it 1920 x 1080).
    grande.zoom().PonerPantallaCompleta(true);
    QCoreApplication::processEvents();
    guardarDe(grande, Ventana::Juego, "juego-pantalla-completa");
    return fallos == 0 ? 0 : 1;
}
