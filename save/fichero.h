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
// disk and renamed over it. A symbolic link is followed: its target is replaced the same way, in
// the target's directory, and the link stays. On failure the temporary file is removed and every
// file is left as it was; the answer says why, in words for the player. Nothing when saved.
std::optional<std::string> GuardarFichero(const std::string& ruta, std::string_view bytes);

inline constexpr const char* kNoEsUnFichero = "No es un fichero normal";

}  // namespace garrofo
