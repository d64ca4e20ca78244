#pragma once
// The pads, through SDL's game controller API: only that part of SDL is started, with no window of
// its own. The first pad found plays; pads come and go while the game runs. A pad that SDL cannot
// map is named once in a notice, and the game goes on without it.
//
// Nothing runs while no pad is there: a watch on /dev/input (inotify, no wake-ups) says when the
// system adds or removes an input device, and only then is SDL asked what it found, a few times
// over the next seconds while udev finishes with the device. While a pad is there and the game is
// the active application, a timer of the window thread reads it sixty times a second.
#include <functional>
#include <set>
#include <string>

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "programa/botones.h"
#include "vista/puntero.h"

struct _SDL_GameController;

namespace garrofo::qt {

struct Sdl;

class MandosSdl : public QObject {
public:
    struct Manos {
        std::function<void(BotonDelMando, bool pulsado)> boton;
        std::function<void(Stick, double segundos)> stick;  // each reading, the stick and the time since the last
        std::function<void()> cambio;                        // a pad came or went
        std::function<void(const QString&)> avisar;
    };
    // `sondeoPropio` false: no timer and no watch; the caller reads with Leer() (the tests).
    explicit MandosSdl(Manos manos, bool sondeoPropio = true);
    ~MandosSdl() override;

    bool Hay() const { return pad_ != nullptr; }
    Marca marca() const { return marca_; }
    QString Nombre() const;
    // The timer is on: a pad is there and the game is the active application.
    bool Leyendo() const { return reloj_.isActive(); }

    // One reading: the pads that came or went, the buttons pressed and let go, and the stick held
    // for `segundos`.
    void Leer(double segundos);

private:
    bool iniciar();
    void abrir(int indice);
    void cerrar();
    void seguirReloj();
    void buscarPronto();

    Manos manos_;
    bool sondeoPropio_;
    bool iniciado_ = false;
    const Sdl* sdl_ = nullptr;  // once started
    _SDL_GameController* pad_ = nullptr;
    int id_ = -1;  // the playing pad's instance id
    Marca marca_ = Marca::Xbox;
    std::set<std::string> avisados_;  // the unmapped pads named already, by GUID
    QTimer reloj_;
    QElapsedTimer desdeLaUltima_;
    QFileSystemWatcher vigia_;
};

}  // namespace garrofo::qt
