#pragma once
// Why an operation on a file failed, in words for the player.
#include <string>

namespace garrofo {

// Why, for `error` (an errno value): the common errors of a save (no such folder, not a folder,
// permission, full disk, read-only) in the game's own Spanish; the rest in the C library's words,
// Spanish when the machine has a Spanish locale, else the library's own language.
std::string MotivoDelSistema(int error);

}  // namespace garrofo
