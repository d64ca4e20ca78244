#pragma once
// The autosaves: one file per game played, in the form of `partida`, in the user's data folder;
// the newest games are kept, older ones removed. Plain file work, run apart from the windows.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/formato.h"

namespace garrofo {

inline constexpr std::size_t kJuegosGuardados = 5;

// CarpetaDelUsuario()/autoguardados (save/lugar.h), never the working directory.
std::string CarpetaDeAutoguardados();

// A saved file on disk, as the list of saved games shows it.
struct FicheroGuardado {
    std::string ruta;
    int64_t cuando = 0;  // last written, nanoseconds since 1970
};

// The autosaves in `carpeta`, the most recently written first. The temporary file of a write in
// progress, or of one cut short, is not one of them.
std::vector<FicheroGuardado> Autoguardados(const std::string& carpeta);

// The file name of a new game: `ms` the clock at its first write, `numero` counts the games of
// this run, so that two games never share a file.
std::string NombreDeAutoguardado(int64_t ms, int numero);

// Writes `bytes` to carpeta/nombre as "Guardar" writes `partida` (save/fichero.h), making the
// folders first; then removes all but the `quedan` newest autosaves. Why it failed, or nothing.
std::optional<std::string> EscribirAutoguardado(const std::string& carpeta, const std::string& nombre,
                                                std::string_view bytes, std::size_t quedan = kJuegosGuardados);

// A saved file read whole: the game, or why it cannot be loaded.
struct Lectura {
    std::optional<Partida> partida;
    std::string motivo;
};
Lectura LeerGuardado(const std::string& ruta);

inline constexpr std::string_view kNoSeLee = "No se ha podido leer el fichero";
inline constexpr std::string_view kNoEsUnaPartida = "El fichero no es una partida completa";

}  // namespace garrofo
