#include "medida.h"

#include "comun.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace banco {

namespace {
int64_t ns(clockid_t reloj) {
    timespec t{};
    clock_gettime(reloj, &t);
    return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

struct Hilo {
    int64_t cpuNs = 0;
    long despertares = 0;
};

// Every thread of the program but `menos`, by thread id: its time on a CPU (schedstat, in
// nanoseconds) and its voluntary context switches (status).
std::map<long, Hilo> Hilos(pid_t menos) {
    std::map<long, Hilo> hilos;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) {
        const long tid = std::stol(e.path().filename().string());
        if (tid == menos) continue;
        Hilo h;
        // A thread that ended since the listing is left out, not counted as zero.
        if (!(std::ifstream(e.path() / "schedstat") >> h.cpuNs)) continue;
        std::ifstream status(e.path() / "status");
        for (std::string clave; status >> clave;) {
            if (clave == "voluntary_ctxt_switches:") {
                status >> h.despertares;
                break;
            }
            status.ignore(1 << 12, '\n');
        }
        hilos[tid] = h;
    }
    return hilos;
}
}  // namespace

int64_t Ahora() { return ns(CLOCK_MONOTONIC); }

double MsDesdeElArranque() {
    const char* t0 = std::getenv("BANCO_T0");
    if (!t0 || !*t0) return -1;
    // The script's clock is the wall clock: compare on that one, in whole microseconds.
    const std::string s(t0);
    const auto punto = s.find_first_of(".,");
    const int64_t seg = std::stoll(s.substr(0, punto));
    const int64_t us = punto == std::string::npos ? 0 : std::stoll((s.substr(punto + 1) + "000000").substr(0, 6));
    return static_cast<double>(ns(CLOCK_REALTIME) - (seg * 1'000'000 + us) * 1000) / 1e6;
}

Consumo Durante(int ms) {
    QEventLoop bucle;
    Consumo c;
    std::thread vigia([&] {
        const pid_t yo = gettid();
        const auto antes = Hilos(yo);
        const int64_t t0 = Ahora();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        const auto despues = Hilos(yo);
        c.duracionNs = Ahora() - t0;
        // A thread born meanwhile counts from zero; one that ended is lost with its counters.
        for (const auto& [tid, h] : despues) {
            const auto a = antes.find(tid);
            c.cpuNs += h.cpuNs - (a == antes.end() ? 0 : a->second.cpuNs);
            c.despertares += h.despertares - (a == antes.end() ? 0 : a->second.despertares);
        }
        QMetaObject::invokeMethod(&bucle, &QEventLoop::quit, Qt::QueuedConnection);
    });
    bucle.exec();
    vigia.join();
    return c;
}

double MemoriaPicoMb() {
    std::ifstream f("/proc/self/status");
    std::string clave;
    while (f >> clave) {
        if (clave == "VmHWM:") {
            double kb = 0;
            f >> kb;
            return kb / 1024;
        }
        f.ignore(1 << 12, '\n');
    }
    return -1;
}

Pintado::Pintado(QWidget& ventana) : ventana_(ventana) { qApp->installEventFilter(this); }

Pintado::~Pintado() { qApp->removeEventFilter(this); }

bool Pintado::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == &ventana_)
        pinto_ = true;
    // An expose of the window, or the request that repaints its dirty parts, paints and flushes
    // the backing store before it returns: deliver it here to see when that is done.
    const bool esVentana = o == &ventana_ || o == ventana_.windowHandle();
    const bool pinta = e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest;
    if (!esVentana || !pinta || dentro_) return false;
    dentro_ = true;
    pinto_ = false;
    o->event(e);
    dentro_ = false;
    if (pinto_) {
        ultimo = Ahora();
        ++veces;
    }
    return true;
}

void Esperar(int ms) {
    QEventLoop bucle;
    QTimer::singleShot(ms, Qt::PreciseTimer, &bucle, &QEventLoop::quit);
    bucle.exec();
}

bool EsperarHasta(const std::function<bool()>& hecho, int ms) {
    QTimer limite;
    limite.setSingleShot(true);
    limite.start(ms);
    QEventLoop bucle;
    while (!hecho() && limite.isActive()) bucle.processEvents(QEventLoop::WaitForMoreEvents);
    return hecho();
}

void Pulsar(QWidget& control, QPoint punto) {
    QWidget* ventana = control.window();
    QWindow* w = ventana->windowHandle();
    const QPointF enVentana = control.mapTo(ventana, punto);
    const QPointF global = ventana->mapToGlobal(enVentana);
    QMouseEvent pulsa(QEvent::MouseButtonPress, enVentana, enVentana, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, enVentana, enVentana, global, Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(w, &suelta);
}

void Anotar(const char* programa, const char* clave, double valor) {
    const double z = ZoomDelBanco();
    if (z != 1)
        std::printf("%s %s_z%g %.3f\n", programa, clave, z, valor);
    else
        std::printf("%s %s %.3f\n", programa, clave, valor);
    std::fflush(stdout);
}

}  // namespace banco
