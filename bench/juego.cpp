// The game as a player of some hours meets it, measured: with a saved game and five autosaves,
// start-up to the title menu, standing still there, "Partidas", "Jugar" to the first scene,
// standing still in the game, a walk back and forth, a change of scene (with its autosave) and a
// hint. It starts the way the game's own main() does. With BANCO_ZOOM it starts one zoom step
// below and measures the key press up to that zoom, then memory, the walk (at 2x), a change of
// scene and "Partidas" there.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "comun.h"
#include "save/autoguardados.h"
#include "save/fichero.h"
#include "scenes/objetivos.h"
#include "ui/qt/aplicacion.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "ui/qt/enlace.h"
#include "ui/qt/letras_de_antemano.h"
#include "ui/qt/mando/mandos_sdl.h"
#include "ui/qt/mando/sdl.h"
#include "ui/qt/opciones.h"
#include "vista/escala.h"
#include "ui/qt/ventanas/ventana_juego.h"
#include "ui/qt/ventanas/ventana_partidas.h"
#include "ui/qt/ventanas/ventana_primero.h"

namespace {

using namespace banco;
using garrofo::qt::Enlace;

constexpr const char* kYo = "juego";

[[noreturn]] void Fallar(const char* que) {
    std::fprintf(stderr, "%s: %s\n", kYo, que);
    std::exit(1);
}

// Milliseconds from `desde` to the next time `p` reaches the screen.
double MsHastaPintado(const Pintado& p, int64_t desde) {
    if (!EsperarHasta([&] { return p.ultimo > desde; })) Fallar("a window was not painted after a press");
    return static_cast<double>(p.ultimo - desde) / 1e6;
}

bool AlgunTemporizadorActivo(QWidget& ventana) {
    for (const QTimer* t : ventana.findChildren<QTimer*>())
        if (t->isActive()) return true;
    return false;
}

// Presses near one end of the scene picture and then the other, each time the monk stops,
// for `segundos`; gives what the program used meanwhile.
Consumo Caminar(QWidget& escena, QTimer& paso, int segundos) {
    // High in the picture, clear of the monk, who lets presses through to the window.
    const int y = escena.height() / 6;
    const QPoint extremos[] = {{escena.width() - 6, y}, {5, y}};
    int siguiente = 0;
    bool seguir = true;
    auto pulsar = [&] {
        Pulsar(escena, extremos[siguiente]);
        siguiente = 1 - siguiente;
        if (!paso.isActive()) Fallar("a press on the scene did not start a walk");
    };
    // Connected after the game's own handler, so this runs once the step has been taken.
    const auto conexion = QObject::connect(&paso, &QTimer::timeout, [&] {
        if (seguir && !paso.isActive()) QTimer::singleShot(0, pulsar);
    });

    pulsar();
    const Consumo consumo = Durante(segundos * 1000);
    seguir = false;
    QObject::disconnect(conexion);
    if (!EsperarHasta([&] { return !paso.isActive(); }, 10000)) Fallar("the walk never ended");
    return consumo;
}

// A point of the scene picture, in its own pixels, where a press picks `nombre` in the scene on
// show and no other control stands in the way (the monk may stand in front of it).
QPoint EnEscena(const garrofo::Juego& j, const char* nombre, QWidget& escena) {
    QWidget& ventana = *escena.window();
    const double z = garrofo::Zoom();
    auto enPixeles = [z](garrofo::Punto p) {
        return QPoint(int((p.x / garrofo::kTwipsPorPixel + 0.5) * z), int((p.y / garrofo::kTwipsPorPixel + 0.5) * z));
    };
    const std::optional<garrofo::Punto> p = garrofo::PuntoQueElige(j, nombre, [&](garrofo::Punto p) {
        return ventana.childAt(escena.mapTo(&ventana, enPixeles(p))) == &escena;
    });
    if (!p) Fallar("no free point of the scene leads there");
    return enPixeles(*p);
}

// "Ir a" the cemetery: the first showing of another scene.
void CambiarDeEscena(Enlace& enlace, const Pintado& partida) {
    auto& vj = enlace.juego();
    auto& escena = *vj.controles().De<garrofo::qt::ControlImagen>("Image1");
    Esperar(300);
    auto& irA = *vj.controles().De<QWidget>("abrir");
    Pulsar(irA, irA.rect().center());
    Esperar(300);
    const int64_t t1 = Ahora();
    Pulsar(escena, EnEscena(enlace.programa().juego(), "Cementerio", escena));
    const double ms = MsHastaPintado(partida, t1);
    if (enlace.programa().juego().pantalla != 2) Fallar("\"Ir a\" the cemetery did not change the scene");
    Anotar(kYo, "escena_ms", ms);
}

// "P" in the game window, as a stuck player asks, to the hint painted.
void PedirPista(Enlace& enlace, const Pintado& partida) {
    Esperar(300);
    const int64_t t0 = Ahora();
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p");
    QCoreApplication::sendEvent(&enlace.juego(), &tecla);
    const double ms = MsHastaPintado(partida, t0);
    if (!enlace.programa().juego().pista.visible) Fallar("\"P\" showed no hint");
    Anotar(kYo, "pista_ms", ms);
}

// `partida` in the working directory and the autosaves kept, each a game in another scene,
// written by the game's own writers, by the first run only, so that no start-up measured pays
// for it. Each run's change of scene then replaces the oldest autosave.
void SembrarPartidas() {
    const std::string carpeta = garrofo::CarpetaDeAutoguardados();
    if (garrofo::Autoguardados(carpeta).size() >= garrofo::kJuegosGuardados && QFile::exists("partida")) return;
    garrofo::Partida p;
    p.objetos = {"Biblia", "Gusano", "Llave Pequeña"};
    for (int i = 0; i <= static_cast<int>(garrofo::kJuegosGuardados); ++i) {
        p.pantalla = static_cast<int16_t>(i + 1);
        const std::string bytes = *garrofo::EscribirPartida(p);
        const bool bien = i == 0 ? !garrofo::GuardarFichero("partida", bytes)
                                 : !garrofo::EscribirAutoguardado(carpeta, garrofo::NombreDeAutoguardado(i, i), bytes);
        if (!bien) Fallar("the saved games to list could not be written");
    }
}

// "Partidas" on the title menu to its window painted, with the six saved games listed.
void MedirPartidas(Enlace& enlace) {
    auto& boton = *enlace.primero().controles().De<QWidget>("Partidas");
    if (!boton.isVisible()) Fallar("the title menu shows no \"Partidas\"");
    auto& ventana = enlace.partidas();
    Pintado pintada(ventana);
    Esperar(300);
    const int64_t t0 = Ahora();
    // The window is modal: the press returns once it is closed, so it is watched from inside.
    QTimer::singleShot(0, [&] {
        Anotar(kYo, "partidas_ms", MsHastaPintado(pintada, t0));
        if (ventana.lista()->count() != static_cast<int>(garrofo::kJuegosGuardados) + 1)
            Fallar("\"Partidas\" does not list the saved game and the autosaves");
        Esperar(300);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&ventana, &escape);
    });
    Pulsar(boton, boton.rect().center());
    if (!EsperarHasta([&] { return !ventana.isVisible(); })) Fallar("Escape did not close \"Partidas\"");
}

// Ctrl and "=" in the game window, as the player zooms in, to the window painted at the new size.
void MedirZoom(Enlace& enlace, double zoom) {
    const Pintado partida(enlace.juego());
    Pulsar(*enlace.primero().controles().De<QPushButton>("jugar"), {10, 10});
    if (!EsperarHasta([&] { return partida.veces > 0; })) Fallar("the game window was never painted");
    Esperar(1000);
    auto& vj = enlace.juego();
    const int64_t t0 = Ahora();
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Equal, Qt::ControlModifier, "=");
    QCoreApplication::sendEvent(&vj, &tecla);
    if (garrofo::Zoom() != zoom) Fallar("the key did not take the zoom up");
    Anotar(kYo, "zoom_ms", MsHastaPintado(partida, t0));
    Esperar(500);
    Anotar(kYo, "memoria_mb", MemoriaPicoMb());
    if (zoom == 2) {
        auto& escena = *vj.controles().De<garrofo::qt::ControlImagen>("Image1");
        AnotarAndar(kYo, Caminar(escena, *vj.findChild<QTimer*>("Timer1"), Segundos()));
    }
    CambiarDeEscena(enlace, partida);
    auto& menu = *vj.controles().De<QWidget>("PalMenu");
    Pulsar(menu, menu.rect().center());
    if (!EsperarHasta([&] { return enlace.primero().isVisible(); })) Fallar("\"Menú\" did not show the title menu");
    MedirPartidas(enlace);
}

// A pad connected and left alone in the game window: read sixty times a second while the game is
// the active application. A virtual pad, attached through SDL's own call, has no device node for
// the game's watch to notice: one reading finds it, as the watch's would.
void AnotarQuietoConMando(Enlace& enlace) {
    const int indice = garrofo::qt::AtarMandoVirtual("Mando del banco");
    if (indice < 0) Fallar("no virtual pad");
    const garrofo::qt::Sdl& sdl = *garrofo::qt::CargarSdl();
    SDL_Joystick* pad = sdl.SDL_JoystickOpen(indice);
    enlace.mandos().Leer(0);
    if (!enlace.mandos().Hay()) Fallar("the game did not take the virtual pad");
    AnotarQuieto(kYo, "mando");
    const SDL_JoystickID id = sdl.SDL_JoystickInstanceID(pad);
    sdl.SDL_JoystickClose(pad);
    garrofo::qt::SoltarMandoVirtual(id);
    enlace.mandos().Leer(0);
}

void Medir(Enlace& enlace, const Pintado& menu) {
    AnotarArranque(kYo, menu);
    // The game window is made once the title menu is painted; watched from then on.
    const Pintado partida(enlace.juego());
    AnotarQuieto(kYo, "menu");
    MedirPartidas(enlace);

    const int64_t t0 = Ahora();
    Pulsar(*enlace.primero().controles().De<QPushButton>("jugar"), {10, 10});
    Anotar(kYo, "jugar_ms", MsHastaPintado(partida, t0));
    Esperar(500);
    Anotar(kYo, "memoria_mb", MemoriaPicoMb());

    auto& vj = enlace.juego();
    if (AlgunTemporizadorActivo(vj)) Fallar("a timer runs in the game window before anything moves");
    AnotarQuieto(kYo, "partida");
    AnotarQuietoConMando(enlace);

    auto& escena = *vj.controles().De<garrofo::qt::ControlImagen>("Image1");
    AnotarAndar(kYo, Caminar(escena, *vj.findChild<QTimer*>("Timer1"), Segundos()));

    CambiarDeEscena(enlace, partida);
    PedirPista(enlace, partida);
}

}  // namespace

int main(int argc, char** argv) {
    garrofo::qt::LeerLetrasDeAntemano();
    QApplication app(argc, argv);
    garrofo::qt::PrepararAplicacion(app);
    SembrarPartidas();
    Enlace enlace;
    enlace.Autoguardar(garrofo::CarpetaDeAutoguardados());
    Pintado menu(enlace.primero());
    const double zoom = ZoomDelBanco();
    garrofo::qt::Opciones opciones;
    if (zoom != 1) opciones.zoom = zoom - 0.5;  // one step below
    enlace.Empezar(opciones);
    QTimer::singleShot(0, [&] {
        if (zoom == 1)
            Medir(enlace, menu);
        else
            MedirZoom(enlace, zoom);
        QApplication::exit(0);
    });
    return app.exec();
}
