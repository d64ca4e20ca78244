#pragma once
// Why an operation on a file failed, in words for the player.
#include <string>

namespace garrofo {

// The C library's message for `error` (an errno value), in Spanish when the machine has a Spanish
// locale, else in the library's own language.
std::string MotivoDelSistema(int error);

}  // namespace garrofo
