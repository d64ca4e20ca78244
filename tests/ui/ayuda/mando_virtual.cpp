/*
 * Drives a virtual SDL pad and has the program under test read it on demand. Each change goes to
 * SDL first and waits there for a reading: buttons ask for theirs at once, the stick leaves it to
 * the caller.
 */
#include "ayuda/mando_virtual.h"

#include <QApplication>

#include "ui/qt/mando/mandos_sdl.h"
#include "ui/qt/mando/sdl.h"

namespace garrofo::qt::test {

PadVirtual::PadVirtual(Banco& b, const char* nombre, Uint16 vendedor, Uint16 producto, SDL_JoystickType tipo) : b_(b) {
    const Sdl* sdl = CargarSdl();
    if (!sdl) {
        ADD_FAILURE() << "SDL could not be loaded";
        return;
    }
    const int i = AtarMandoVirtual(nombre, vendedor, producto, tipo);
    EXPECT_GE(i, 0) << sdl->SDL_GetError();
    joy_ = sdl->SDL_JoystickOpen(i);
    EXPECT_NE(joy_, nullptr) << sdl->SDL_GetError();
    // The index `i` can shift as pads come and go; the instance id stays with this pad, and Soltar
    // detaches by it.
    id_ = sdl->SDL_JoystickInstanceID(joy_);
    Leer(0);
}

void PadVirtual::Soltar() {
    // Already pulled out, or never opened: the destructor calls this again.
    if (!joy_) return;
    CargarSdl()->SDL_JoystickClose(joy_);
    joy_ = nullptr;
    SoltarMandoVirtual(id_);
    Leer(0);
}

void PadVirtual::Leer(double segundos) {
    QApplication::processEvents();
    b_.enlace.mandos().Leer(segundos);
}

void PadVirtual::Mantener(SDL_GameControllerButton boton, bool abajo) {
    // A press after the pending news; a release read at once, so that nothing the loop runs (a
    // window's steps) presses a button still held.
    if (abajo) QApplication::processEvents();
    CargarSdl()->SDL_JoystickSetVirtualButton(joy_, boton, abajo ? 1 : 0);
    b_.enlace.mandos().Leer(1.0 / 60);
}

void PadVirtual::Boton(SDL_GameControllerButton boton) {
    // Each half has its own reading, or the press would be gone before it was seen.
    Mantener(boton, true);
    Mantener(boton, false);
}

void PadVirtual::Stick(float x, float y) {
    const Sdl* sdl = CargarSdl();
    // Full tilt is 32767, so 0.5 gives 16383; beyond 1 the value no longer fits Sint16.
    sdl->SDL_JoystickSetVirtualAxis(joy_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
    sdl->SDL_JoystickSetVirtualAxis(joy_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y * 32767));
}

}  // namespace garrofo::qt::test
