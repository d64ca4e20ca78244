#pragma once
// The keys of the table of actions on the page: a key, named as the table names it, in the
// window that takes it. Keys of every window come before a window's own.
#include <optional>
#include <string_view>

#include "programa/acciones.h"

namespace garrofo::web {

// The order of the row for `tecla` ("Ctrl+L", "Shift+C", "Right") in `ambito`, if any. Where a
// sign needs Shift on the player's keyboard ("+" on many), Shift is part of the press.
std::optional<Orden> OrdenDeTecla(std::string_view tecla, std::optional<Ambito> ambito);

}  // namespace garrofo::web
