#pragma once
// The pad in the browser, read through the Gamepad API by the page's script on each animation
// frame while one is connected: its buttons by their place in the browser's standard layout, the
// left stick, and the maker, for the names the keys list shows.
#include <optional>

#include "programa/botones.h"

namespace garrofo::web {

// The button at `indice` of the standard layout, if the game uses it.
std::optional<BotonDelMando> BotonDelIndice(int indice);

// Whose names a pad's buttons take, from the id the browser gives it.
Marca MarcaDelMando(const std::string& id);

}  // namespace garrofo::web
