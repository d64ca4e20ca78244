#include "ayuda/mando_virtual.h"

#include <QApplication>

#include "ui/qt/mando/mandos_sdl.h"

namespace garrofo::qt::test {

PadVirtual::PadVirtual(Banco& b, const char* nombre, Uint16 vendedor, Uint16 producto, SDL_JoystickType tipo) : b_(b) {
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = static_cast<Uint16>(tipo);
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.vendor_id = vendedor;
    d.product_id = producto;
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = nombre;
    const int i = SDL_JoystickAttachVirtualEx(&d);
    EXPECT_GE(i, 0) << SDL_GetError();
    joy_ = SDL_JoystickOpen(i);
    EXPECT_NE(joy_, nullptr) << SDL_GetError();
    id_ = SDL_JoystickInstanceID(joy_);
    Leer(0);
}

void PadVirtual::Soltar() {
    if (!joy_) return;
    SDL_JoystickClose(joy_);
    joy_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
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
    SDL_JoystickSetVirtualButton(joy_, boton, abajo ? 1 : 0);
    b_.enlace.mandos().Leer(1.0 / 60);
}

void PadVirtual::Boton(SDL_GameControllerButton boton) {
    Mantener(boton, true);
    Mantener(boton, false);
}

void PadVirtual::Stick(float x, float y) {
    SDL_JoystickSetVirtualAxis(joy_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
    SDL_JoystickSetVirtualAxis(joy_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y * 32767));
}

}  // namespace garrofo::qt::test
