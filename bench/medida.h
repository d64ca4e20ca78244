#pragma once
// What the measuring programs share: clocks, the process's own counters, a watch on when a
// window reaches the screen, waiting without busy loops, and a press of the left button.
#include <cstdint>
#include <functional>

#include <QObject>
#include <QPoint>

class QWidget;

namespace banco {

// Nanoseconds on CLOCK_MONOTONIC.
int64_t Ahora();
// Milliseconds from the moment the script stamped in BANCO_T0 (CLOCK_REALTIME seconds, as
// bash's $EPOCHREALTIME gives them) right before starting this program; -1 without it.
double MsDesdeElArranque();

struct Consumo {
    int64_t cpuNs = 0;     // time on a CPU, every thread of the program
    long despertares = 0;  // voluntary context switches, every thread of the program
    int64_t duracionNs = 0;
    double DuracionS() const { return static_cast<double>(duracionNs) / 1e9; }
};
// Runs the event loop for `ms` milliseconds and gives what the program's threads used meanwhile.
// A thread of its own reads their counters from /proc at both ends and is left out of them, so
// the measuring wakes nothing it measures: a program with nothing to do shows zero.
Consumo Durante(int ms);
// Peak resident set size so far (VmHWM), in MiB.
double MemoriaPicoMb();

// Notes when a window's painting has been flushed to the screen: after its first expose, and
// after each repaint of its contents.
class Pintado : public QObject {
public:
    explicit Pintado(QWidget& ventana);
    ~Pintado() override;

    int64_t ultimo = 0;  // Ahora() of the last flush with painting in it; 0 before any
    int veces = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget& ventana_;
    bool dentro_ = false;
    bool pinto_ = false;
};

// Runs the event loop for `ms` milliseconds.
void Esperar(int ms);
// Runs the event loop until `hecho` holds, checking after every event; false after `ms`.
bool EsperarHasta(const std::function<bool()>& hecho, int ms = 5000);

// A press and release of the left button at `punto` of `control`, given to its window so that
// Qt picks the receiver as it does for the player's hand.
void Pulsar(QWidget& control, QPoint punto);

// Prints one measured line: "<programa> <clave> <valor>".
void Anotar(const char* programa, const char* clave, double valor);

}  // namespace banco
