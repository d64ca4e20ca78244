#pragma once
// The saved game on disk: a bounded read and a write that never leaves a half-written file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace garrofo {

// The whole content of the regular file `ruta`; nullopt when it cannot be opened or read, is not a
// regular file, or holds more than `maximo` bytes (those are not read to the end).
std::optional<std::string> LeerFichero(const std::string& ruta, std::size_t maximo);

// Replaces `ruta` with `bytes` through a temporary file in the same directory that is flushed to
// disk and renamed over it. On failure the temporary file is removed and `ruta` is left as it was.
bool GuardarFichero(const std::string& ruta, std::string_view bytes);

}  // namespace garrofo
