#pragma once
// Where the one saved game is kept: `partida` in the working directory, or, for a game started
// from the desktop, in the user's data folder.
#include <optional>
#include <string>
#include <string_view>

namespace garrofo {

inline constexpr std::string_view kFicheroPartida = "partida";

// The game's folder in the user's data folder: $XDG_DATA_HOME/garrofo3 (when the variable is
// unset, empty or not an absolute path, ~/.local/share/garrofo3).
std::string CarpetaDelUsuario();

// `partida` in the working directory; with `deUsuario`, in CarpetaDelUsuario().
std::string RutaDePartida(bool deUsuario);

// Makes the folders above `ruta` that are missing, private to the user (0700), as a data folder
// must be. Returns why it could not, or nothing when they are all there.
std::optional<std::string> CrearCarpetasDe(const std::string& ruta);

}  // namespace garrofo
