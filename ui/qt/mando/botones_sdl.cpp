/*
 * Looks up SDL's button and controller types in two constant tables, each search with its own
 * answer for a value that has no row.
 */
#include "ui/qt/mando/botones_sdl.h"

#include <utility>

namespace garrofo::qt {

namespace {

using B = BotonDelMando;

// A button without a row, such as the right stick's press, gets nullopt, and MandosSdl::Leer then
// drops its press and release alike.
constexpr std::pair<SDL_GameControllerButton, BotonDelMando> kBotones[] = {
    {SDL_CONTROLLER_BUTTON_A, B::A},
    {SDL_CONTROLLER_BUTTON_B, B::B},
    {SDL_CONTROLLER_BUTTON_X, B::X},
    {SDL_CONTROLLER_BUTTON_Y, B::Y},
    {SDL_CONTROLLER_BUTTON_BACK, B::Vista},
    {SDL_CONTROLLER_BUTTON_START, B::Inicio},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, B::LB},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, B::RB},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, B::Izquierda},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, B::Derecha},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, B::Arriba},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, B::Abajo},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, B::StickPulsado},
};

// Only the types that don't take Xbox's names need a row; a Joy-Con, alone or in a pair, counts as
// Nintendo.
constexpr std::pair<SDL_GameControllerType, Marca> kMarcas[] = {
    {SDL_CONTROLLER_TYPE_PS3, Marca::PlayStation},
    {SDL_CONTROLLER_TYPE_PS4, Marca::PlayStation},
    {SDL_CONTROLLER_TYPE_PS5, Marca::PlayStation},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, Marca::Nintendo},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT, Marca::Nintendo},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT, Marca::Nintendo},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, Marca::Nintendo},
};

}  // namespace

std::optional<BotonDelMando> BotonDe(SDL_GameControllerButton b) {
    for (const auto& [sdl, nuestro] : kBotones)
        if (sdl == b) return nuestro;
    return std::nullopt;
}

Marca MarcaDe(SDL_GameControllerType t) {
    for (const auto& [sdl, marca] : kMarcas)
        if (sdl == t) return marca;
    // An unknown type ends here too, so a pad always has a set of names.
    return Marca::Xbox;
}

}  // namespace garrofo::qt
