/*
 * Builds the path of the saved game from the environment and makes the folders above it. Each call
 * reads the variables again and nothing is cached. Building a path touches no disk, so a first
 * save in the user's folder needs CrearCarpetasDe to run before the file is written.
 */
#include "save/lugar.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "save/motivo.h"

namespace garrofo {

namespace {

std::string variable(const char* nombre) {
    const char* v = std::getenv(nombre);
    return v ? v : "";
}

std::string carpetaPersonal() {
    std::string casa = variable("HOME");
    if (!casa.empty()) return casa;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

// A relative path in the variable is invalid and must be ignored.
std::string carpetaDeDatos() {
    const std::string xdg = variable("XDG_DATA_HOME");
    if (xdg.starts_with('/')) return xdg;
    return carpetaPersonal() + "/.local/share";
}

}  // namespace

std::string CarpetaDelUsuario() {
    std::string carpeta = carpetaDeDatos();
    while (carpeta.size() > 1 && carpeta.ends_with('/')) carpeta.pop_back();
    return carpeta + "/garrofo3";
}

std::string RutaDePartida(bool deUsuario) {
    if (!deUsuario) return std::string(kFicheroPartida);
    return CarpetaDelUsuario() + "/" + std::string(kFicheroPartida);
}

std::optional<std::string> CrearCarpetasDe(const std::string& ruta) {
    // Starting at 1 skips the root's slash. For "/a/b/partida" this makes "/a", then "/a/b", and
    // never the last part; a bare "partida" makes nothing.
    for (size_t barra = ruta.find('/', 1); barra != std::string::npos; barra = ruta.find('/', barra + 1)) {
        const std::string carpeta = ruta.substr(0, barra);
        if (mkdir(carpeta.c_str(), 0700) != 0 && errno != EEXIST) return MotivoDelSistema(errno);
    }
    return std::nullopt;
}

}  // namespace garrofo
