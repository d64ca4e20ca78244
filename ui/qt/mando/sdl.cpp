/*
 * Loads SDL2 with dlopen on first use and fills a table of function pointers that the pads call
 * through. The two virtual pad functions use the same table and attach or detach nothing when it
 * couldn't be loaded.
 */
#include "ui/qt/mando/sdl.h"

#include <dlfcn.h>

#include <cstdio>

namespace garrofo::qt {

namespace {

bool cargar(Sdl& s) {
    // The library stays for the rest of the run: SDL keeps threads of its own.
    void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "garrofo3: no se pueden usar mandos: %s\n", dlerror());
        return false;
    }
    // A missing call doesn't stop the loading: each one is named on stderr, and a single one is
    // enough to refuse the whole table.
    bool todas = true;
#define GARROFO_LLAMADA(f)                                                                    \
    s.f = reinterpret_cast<decltype(&::f)>(dlsym(lib, #f));                                  \
    if (!s.f) {                                                                               \
        std::fprintf(stderr, "garrofo3: no se pueden usar mandos: falta %s en SDL\n", #f);   \
        todas = false;                                                                        \
    }
    GARROFO_LLAMADAS_SDL(GARROFO_LLAMADA)
#undef GARROFO_LLAMADA
    return todas;
}

}  // namespace

const Sdl* CargarSdl() {
    static Sdl sdl;
    // Initialised once, so a failed load is remembered too: later calls get null without a new try
    // or message.
    static const bool cargada = cargar(sdl);
    return cargada ? &sdl : nullptr;
}

int AtarMandoVirtual(const char* nombre, Uint16 vendedor, Uint16 producto, SDL_JoystickType tipo) {
    const Sdl* sdl = CargarSdl();
    if (!sdl) return -1;
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = static_cast<Uint16>(tipo);
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.vendor_id = vendedor;
    d.product_id = producto;
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    // One bit per axis: with SDL's six, (1 << 6) - 1 = 0x3f.
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = nombre;
    return sdl->SDL_JoystickAttachVirtualEx(&d);
}

void SoltarMandoVirtual(SDL_JoystickID id) {
    const Sdl* sdl = CargarSdl();
    if (!sdl) return;
    // Detaching takes a device index, which can shift as pads come and go, so it is looked up from
    // the lasting instance id.
    for (int i = 0; i < sdl->SDL_NumJoysticks(); ++i)
        if (sdl->SDL_JoystickGetDeviceInstanceID(i) == id) sdl->SDL_JoystickDetachVirtual(i);
}

}  // namespace garrofo::qt
