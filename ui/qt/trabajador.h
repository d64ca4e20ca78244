#pragma once
// One thread of its own that does the jobs given to it in order, so that the windows never wait on
// the disk or on an SVG drawing. The drawings drawn ahead and the autosaves each have one.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace garrofo::qt {

class Trabajador {
public:
    using Trabajo = std::function<void()>;
    // At its end, what is still queued is done first (`acabarLoEncargado`) or dropped; the job
    // under way is always finished.
    explicit Trabajador(bool acabarLoEncargado) : acabarLoEncargado_(acabarLoEncargado) {}
    ~Trabajador();
    Trabajador(const Trabajador&) = delete;
    Trabajador& operator=(const Trabajador&) = delete;

    void Encargar(Trabajo t);                    // after the rest
    void EnLugarDe(std::vector<Trabajo> ts);     // in place of whatever was not begun
    void Esperar();                              // until nothing is left to do

private:
    void trabajar();

    const bool acabarLoEncargado_;
    std::mutex m_;
    std::condition_variable hay_, hecho_;
    std::deque<Trabajo> cola_;
    bool ocupado_ = false;
    bool fin_ = false;
    std::thread hilo_;  // started with the first job
};

}  // namespace garrofo::qt
