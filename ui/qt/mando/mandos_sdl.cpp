#include "ui/qt/mando/mandos_sdl.h"

#include <cstdio>

#include <QGuiApplication>


#include "ui/qt/mando/botones_sdl.h"
#include "ui/qt/mando/sdl.h"
#include "vista/avisos_del_mando.h"

namespace garrofo::qt {

namespace {

constexpr int kMsLectura = 16;
// A quarter of a second after the start: the title menu has been painted by then.
constexpr int kMsHastaIniciar = 250;
// How long after a device appears SDL is asked again: udev hands it over a moment later.
constexpr int kBusquedas[] = {100, 500, 1500, 3000};

float eje(const Sdl& sdl, SDL_GameController* pad, SDL_GameControllerAxis a) {
    return static_cast<float>(sdl.SDL_GameControllerGetAxis(pad, a)) / 32767.f;
}

}  // namespace

MandosSdl::MandosSdl(Manos manos, bool sondeoPropio) : manos_(std::move(manos)), sondeoPropio_(sondeoPropio) {
    reloj_.setInterval(kMsLectura);
    reloj_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&reloj_, &QTimer::timeout, this, [this] {
        const double s = desdeLaUltima_.isValid() ? desdeLaUltima_.restart() / 1000.0 : 0;
        // A reading late by more than a few frames (a busy machine) moves as one of a tenth of a second.
        Leer(std::min(s, 0.1));
    });
    if (!sondeoPropio_) {
        iniciar();
        return;
    }
    // SDL looks through the machine's devices as it starts: after the title menu is on the screen,
    // not before it.
    QTimer::singleShot(kMsHastaIniciar, this, [this] {
        if (!iniciado_ && !iniciar()) return;
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { seguirReloj(); });
        if (vigia_.addPath("/dev/input"))
            QObject::connect(&vigia_, &QFileSystemWatcher::directoryChanged, this, [this] { buscarPronto(); });
        // The pads already there.
        Leer(0);
    });
}

bool MandosSdl::iniciar() {
    sdl_ = CargarSdl();
    if (!sdl_) return false;
    // No SDL window has the focus ever: the game itself decides when to listen.
    sdl_->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Buttons by their place on the pad, whatever is printed on them; the names follow the maker.
    sdl_->SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Ctrl+C and the desktop's end stay the game's own.
    sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "garrofo3: no se pueden usar mandos: %s\n", sdl_->SDL_GetError());
        return false;
    }
    iniciado_ = true;
    return true;
}

MandosSdl::~MandosSdl() {
    cerrar();
    if (iniciado_) sdl_->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

QString MandosSdl::Nombre() const { return pad_ ? QString::fromUtf8(sdl_->SDL_GameControllerName(pad_)) : QString(); }

void MandosSdl::buscarPronto() {
    for (int ms : kBusquedas)
        QTimer::singleShot(ms, this, [this] {
            if (!Hay()) Leer(0);
        });
    // A pad pulled out says so at once, timer or not.
    if (Hay()) Leer(0);
}

void MandosSdl::abrir(int indice) {
    pad_ = sdl_->SDL_GameControllerOpen(indice);
    if (!pad_) return;
    id_ = sdl_->SDL_JoystickInstanceID(sdl_->SDL_GameControllerGetJoystick(pad_));
    marca_ = MarcaDe(sdl_->SDL_GameControllerGetType(pad_));
    desdeLaUltima_.invalidate();
    seguirReloj();
    if (manos_.cambio) manos_.cambio();
}

void MandosSdl::cerrar() {
    if (!pad_) return;
    sdl_->SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    id_ = -1;
    seguirReloj();
}

void MandosSdl::seguirReloj() {
    const bool leer = sondeoPropio_ && Hay() && QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (leer && !reloj_.isActive()) {
        desdeLaUltima_.start();
        reloj_.start();
    }
    if (!leer && reloj_.isActive()) reloj_.stop();
}

void MandosSdl::Leer(double segundos) {
    // A reading asked before the start's quarter of a second starts SDL at once.
    if (!iniciado_ && !iniciar()) return;
    SDL_Event e;
    sdl_->SDL_PumpEvents();
    // The raw joystick's events are taken too and dropped: left alone they would fill SDL's queue.
    while (sdl_->SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE) > 0) {
        switch (e.type) {
            case SDL_JOYDEVICEADDED:
                if (!sdl_->SDL_IsGameController(e.jdevice.which)) {
                    char guid[33];
                    sdl_->SDL_JoystickGetGUIDString(sdl_->SDL_JoystickGetDeviceGUID(e.jdevice.which), guid, sizeof guid);
                    if (avisados_.insert(guid).second && manos_.avisar) {
                        const char* nombre = sdl_->SDL_JoystickNameForIndex(e.jdevice.which);
                        manos_.avisar(QString::fromStdString(MandoQueNoSeSabeUsar(nombre ? nombre : "?")));
                    }
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                if (!Hay()) abrir(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (e.cdevice.which == id_) {
                    cerrar();
                    // Another pad still there takes over.
                    for (int i = 0; i < sdl_->SDL_NumJoysticks() && !Hay(); ++i)
                        if (sdl_->SDL_IsGameController(i)) abrir(i);
                    if (!Hay() && manos_.cambio) manos_.cambio();
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (e.cbutton.which == id_ && manos_.boton)
                    if (const std::optional<BotonDelMando> b = BotonDe(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                        manos_.boton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            default: break;
        }
    }
    sdl_->SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (Hay() && segundos > 0 && manos_.stick)
        manos_.stick({eje(*sdl_, pad_, SDL_CONTROLLER_AXIS_LEFTX), eje(*sdl_, pad_, SDL_CONTROLLER_AXIS_LEFTY)}, segundos);
}

}  // namespace garrofo::qt
