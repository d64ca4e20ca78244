#pragma once
// A program on real windows for one test, and the player's hand: clicks and moves sent to a
// window at a point, so that Qt itself decides which control gets them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include "game/juego.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "ui/qt/ventanas/controles.h"
#include "ui/qt/enlace.h"
#include "ui/qt/ventanas/ventana_caja.h"
#include "ui/qt/ventanas/ventana_diario.h"
#include "ui/qt/ventanas/ventana_fin.h"
#include "ui/qt/ventanas/ventana_juego.h"
#include "ui/qt/ventanas/ventana_primero.h"

namespace garrofo::qt::test {

// Saves go to `partida` in the current directory: a test deriving from this gets an empty one.
class EnDirectorioVacio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        antes_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    }
    void TearDown() override { QDir::setCurrent(antes_); }

    QTemporaryDir dir_;
    QString antes_;
};

struct Banco {
    int salidas = 0;  // how often the program asked to leave the process
    Enlace enlace{[this] { ++salidas; }};
    // Every test lays out at 1x unless it zooms; the first start's zoom has a test of its own.
    Banco() { enlace.zoomSegunPantalla = false; }

    Programa& p() { return enlace.programa(); }
    Juego& j() { return p().juego(); }
    VentanaJuego& vj() { return enlace.juego(); }
    template <class T = QWidget>
    T* Control(std::string_view nombre) { return vj().controles().De<T>(nombre); }

    // Starts at the title menu and clicks "Jugar".
    void Jugar();
    // The model changed by hand (a fixture): shows it on the windows as a handler would.
    void Refrescar() { enlace.Refrescar(); }
};

// What the window's backing store holds once the event loop has painted it: what the screen
// gets, as opposed to grab(), which paints the window afresh. A null image off the raster path.
QImage EnPantalla(QWidget& ventana);

// The controls of window `v`.
const Controles& ControlesDe(Enlace& e, Ventana v);

// A walk to its end, its timers fired in a fixed order: the same steps every time, at any zoom
// or density.
void AcabarCamino(Banco& b);

// A press and release of the left button at `punto` of `control` (its centre by default),
// delivered to the control's window at that place.
void Clic(QWidget* control, QPoint punto = {-1, -1});
void Pulsar(QWidget* control, QPoint punto);
void Mover(QWidget* control, QPoint punto);

// The control of `ventana` that a press at `punto` (window pixels) reaches first.
QWidget* ControlEn(QWidget* ventana, QPoint punto);

// Clicks the entry `texto` of the inventory list.
void ClicEnLista(Banco& b, const std::string& texto);

// A point of the scene picture (its own pixels, at the present zoom) inside the press rectangle
// `nombre` of the current scene that no other control covers, as a player would pick it.
QPoint PuntoLibre(Banco& b, std::string_view nombre);
// Clicks the verb image, then the named thing of the scene.
void Hacer(Banco& b, const char* verbo, std::string_view nombre);

// Runs `pasos` as soon as `ventana` is on show, that is inside its own event loop. `pasos` must
// leave it hidden; if not, the test fails and the window is hidden so the loop can end.
// The game in scene n as its way in shows it, the sprite out of sight and no reply on show, so
// that nothing covers the picture but the actors.
void EnEscena(Banco& b, int16_t n);

class AlAbrirse {
public:
    AlAbrirse(QWidget& ventana, std::function<void()> pasos);
    // Lets the event loop run until the window has come and its steps are done (or a long while
    // has passed): nothing waits in a window, so the player acts in it from here.
    bool Hecho();

private:
    QWidget& ventana_;
    std::function<void()> pasos_;
    QTimer vigia_;
    bool hecho_ = false;
};

// The last move of the game, in the cemetery with "Brebaje Lunar" held: "Usar", the brew, the
// Virgin; in the end window `antes` runs, then "Fin" is pressed. Checks that the program ended.
void TirarElBrebaje(Banco& b, const std::function<void()>& antes = [] {});

// Lets the event loop run until `hecho` is set (by a watcher of the test's, as a window it waited
// for came), or a long while has passed; returns it. Nothing waits inside a window: the player's
// steps there run from the loop.
bool Llega(const bool& hecho);

// Answers every message box shown while it lives with OK, after noting what it showed.
class ResponderMensajes {
public:
    struct Visto {
        std::string titulo, texto;
        QMessageBox::Icon icono;
        int botones;
        std::string boton;  // the OK button's words, without its mnemonic
    };
    ResponderMensajes();
    // Every box shown so far, once the event loop has run until none is left on show.
    const std::vector<Visto>& Vistos();

private:
    std::vector<Visto> vistos_;
    QTimer vigia_;
};

}  // namespace garrofo::qt::test
