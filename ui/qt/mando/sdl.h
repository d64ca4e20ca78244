#pragma once
// SDL2, loaded when the pads start (after the title menu is painted), not with the program:
// linked, it and the thirty libraries it brings along (sound, Wayland, ...) would be loaded and
// bound before the first window, doubling what the dynamic loader does at start-up.
#include <SDL2/SDL.h>

namespace garrofo::qt {

#define GARROFO_LLAMADAS_SDL(X)                                                                          \
    X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_GetError) X(SDL_PumpEvents)           \
    X(SDL_PeepEvents) X(SDL_FlushEvents) X(SDL_NumJoysticks) X(SDL_IsGameController)                     \
    X(SDL_JoystickNameForIndex) X(SDL_JoystickGetDeviceGUID) X(SDL_JoystickGetGUIDString)                \
    X(SDL_JoystickInstanceID) X(SDL_GameControllerOpen) X(SDL_GameControllerClose)                       \
    X(SDL_GameControllerName) X(SDL_GameControllerGetType) X(SDL_GameControllerGetJoystick)              \
    X(SDL_GameControllerGetAxis) X(SDL_JoystickAttachVirtualEx) X(SDL_JoystickDetachVirtual)             \
    X(SDL_JoystickOpen) X(SDL_JoystickClose) X(SDL_JoystickGetDeviceInstanceID)                          \
    X(SDL_JoystickSetVirtualButton) X(SDL_JoystickSetVirtualAxis)

// The calls the game makes, by SDL's own names.
struct Sdl {
#define GARROFO_LLAMADA(f) decltype(&::f) f = nullptr;
    GARROFO_LLAMADAS_SDL(GARROFO_LLAMADA)
#undef GARROFO_LLAMADA
};

// SDL, loaded at the first call; none on a machine without it (said once), and the game plays on
// without pads.
const Sdl* CargarSdl();

// A virtual pad attached through SDL's own call, for the tests and the bench: its joystick index,
// or -1. `tipo` other than a game controller gives one that SDL has no map for.
int AtarMandoVirtual(const char* nombre, Uint16 vendedor = 0, Uint16 producto = 0,
                     SDL_JoystickType tipo = SDL_JOYSTICK_TYPE_GAMECONTROLLER);
// The virtual pad with that instance id, pulled out.
void SoltarMandoVirtual(SDL_JoystickID id);

}  // namespace garrofo::qt
