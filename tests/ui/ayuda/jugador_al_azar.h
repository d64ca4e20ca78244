#pragma once
// A random player on the real windows: seeded mouse presses, releases and moves, and every key of
// the game, sent to whatever windows are on show, also inside the modal side windows and message boxes, with time passing
// for the walk timers. After every event it checks the game's invariants and that the windows
// show what the models hold. When a program ends a new one starts.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <mutex>
#include <string>
#include <thread>

#include <QPoint>
#include <QPointer>

#include "ui/qt/enlace.h"

class QWidget;

namespace garrofo::qt::test {

class JugadorAlAzar {
public:
    using Reloj = std::chrono::steady_clock;
    // `hasta`: the time budget. A loaded machine plays fewer events, never past the test's timeout.
    JugadorAlAzar(uint32_t semilla, int eventos, Reloj::time_point hasta = Reloj::time_point::max());
    ~JugadorAlAzar();

    // Plays until the events or the time are spent or something breaks; returns the first fault
    // with the seed and the event number, "" when there was none.
    std::string Jugar();
    int Jugados() const { return eventos_; }
    int Limite() const { return limite_; }
    bool SinTiempo() const { return sinTiempo_; }  // the budget ran out before the events

    // What the player got to see, to know the play went deep enough to mean something.
    int programas = 0;
    std::map<std::string, int> modales;  // times each modal window or box came up, by its title
    std::set<int16_t> escenas;
    std::map<std::string, std::set<std::string>> teclas;  // keys sent, by the window they reached
    static std::set<std::string> TodasLasTeclas();          // every key it may send
    std::set<double> zooms;                                // the factors the keys led to

private:
    using Destino = std::function<std::optional<QPoint>()>;  // a point of the game window, if any

    void evento();
    void enviarUno();
    void nuevoPrograma();
    void comprobar();
    void fallar(const std::string& que);
    void anotar(const char* que, QWidget* ventana, QPoint pt);
    void nota(std::string s);

    void raton(QWidget* ventana);
    void teclado(bool sinModificadores = false);
    QPoint punto(QWidget* ventana);
    QPoint puntoEnElJuego();
    void planearFrase();
    bool planear(const std::string& frase);
    std::optional<QPoint> puntoDeNombre(const std::string& nombre);
    void pasarTiempo();
    void vigilar();
    void cerrarAlguna();

    int entre(int a, int z) { return std::uniform_int_distribution<int>(a, z)(rng_); }
    bool azar(int porCien) { return entre(0, 99) < porCien; }

    // The watch on a hang: an event that does not come back within a loaded machine's patience
    // ends the run with the seed, the event and what was on show, never a silent timeout.
    std::mutex vigilancia_;
    std::condition_variable acabar_;
    bool acabado_ = false;
    std::atomic<int> hechos_{0};
    std::string enCurso_;  // what the event in course does, under vigilancia_
    std::thread vigilante_;

    uint32_t semilla_;
    int limite_;
    Reloj::time_point hasta_;
    bool sinTiempo_ = false;
    std::mt19937 rng_;
    int salidas_ = 0;
    std::unique_ptr<Enlace> enlace_;

    int eventos_ = 0;
    int profundidad_ = 0;
    std::string fallo_;

    Qt::MouseButton boton_ = Qt::NoButton;  // held down since a press
    bool espacio_ = false;                  // Space held down
    QPointer<QWidget> ventanaPulsada_;
    QPoint puntoPulsado_;
    bool clicPlaneado_ = false;
    std::deque<Destino> plan_;  // clicks of a whole sentence, still to come
    const QWidget* modalVisto_ = nullptr;
    std::deque<std::string> ultimos_;  // the last events, for the report of a failure
};

}  // namespace garrofo::qt::test
