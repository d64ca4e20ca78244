/*
 * Maps scene numbers 1 to 12 to the names speech uses, with scene n at table position n - 1; other
 * numbers give an empty view.
 */
#include "scenes/lugares.h"

#include <array>

namespace garrofo {

namespace {

constexpr std::array<std::string_view, 12> kLugares = {
    "La fachada", "El cementerio", "El jardín", "La entrada", "La escalera", "La cocina",
    "El pasillo", "El aseo", "El dormitorio", "El salón", "El cuarto de la caja fuerte", "El sótano",
};

}  // namespace

std::string_view NombreDeLugar(int16_t escena) {
    return escena >= 1 && escena <= 12 ? kLugares[static_cast<size_t>(escena - 1)] : std::string_view();
}

}  // namespace garrofo
