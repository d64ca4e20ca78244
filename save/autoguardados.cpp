#include "save/autoguardados.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "save/fichero.h"
#include "save/lugar.h"
#include "save/motivo.h"

namespace garrofo {

namespace {

constexpr std::string_view kPrefijo = "juego-";
// A temporary file left by a write that was cut short: removed once it is surely nobody's.
constexpr int64_t kTemporalViejo = 60LL * 1000 * 1000 * 1000;

int64_t nanosegundos(const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

// Every autosave and every temporary file of one, with its time.
struct Hallados {
    std::vector<FicheroGuardado> guardados, temporales;
};

Hallados buscar(const std::string& carpeta) {
    Hallados h;
    DIR* dir = opendir(carpeta.c_str());
    if (!dir) return h;
    while (const dirent* e = readdir(dir)) {
        const std::string_view nombre = e->d_name;
        if (!nombre.starts_with(kPrefijo)) continue;
        const std::string ruta = carpeta + "/" + std::string(nombre);
        struct stat st{};
        if (lstat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // GuardarFichero's temporary files are the name, a dot and six letters.
        auto& lista = nombre.find('.') == std::string_view::npos ? h.guardados : h.temporales;
        lista.push_back({ruta, nanosegundos(st.st_mtim)});
    }
    closedir(dir);
    // Newest first; two written in the same tick by the name, which grows with each game.
    std::sort(h.guardados.begin(), h.guardados.end(), [](const FicheroGuardado& a, const FicheroGuardado& b) {
        return a.cuando != b.cuando ? a.cuando > b.cuando : a.ruta > b.ruta;
    });
    return h;
}

}  // namespace

std::string CarpetaDeAutoguardados() { return CarpetaDelUsuario() + "/autoguardados"; }

std::vector<FicheroGuardado> Autoguardados(const std::string& carpeta) { return buscar(carpeta).guardados; }

std::string NombreDeAutoguardado(int64_t ms, int numero) {
    // Zeros in front: names of the same tick sort by the game's number.
    std::string n = std::to_string(numero);
    n.insert(0, n.size() < 6 ? 6 - n.size() : 0, '0');
    return std::string(kPrefijo) + std::to_string(ms) + "-" + std::to_string(getpid()) + "-" + n;
}

std::optional<std::string> EscribirAutoguardado(const std::string& carpeta, const std::string& nombre,
                                                std::string_view bytes, std::size_t quedan) {
    const std::string ruta = carpeta + "/" + nombre;
    if (auto fallo = CrearCarpetasDe(ruta)) return fallo;
    // A file where the folder should be: mkdir said it exists, the write says why it cannot.
    if (auto fallo = GuardarFichero(ruta, bytes)) return fallo;
    // The file just written is the newest whatever the clock of the disk says: it stays, with the
    // newest of the others.
    Hallados h = buscar(carpeta);
    std::erase_if(h.guardados, [&](const FicheroGuardado& f) { return f.ruta == ruta; });
    for (std::size_t i = quedan > 0 ? quedan - 1 : 0; i < h.guardados.size(); ++i) unlink(h.guardados[i].ruta.c_str());
    timespec ahora{};
    clock_gettime(CLOCK_REALTIME, &ahora);
    for (const FicheroGuardado& t : h.temporales)
        if (nanosegundos(ahora) - t.cuando > kTemporalViejo) unlink(t.ruta.c_str());
    return std::nullopt;
}

Lectura LeerGuardado(const std::string& ruta) {
    const auto bytes = LeerFichero(ruta, kMaximoBytes);
    if (!bytes) return {std::nullopt, std::string(kNoSeLee)};
    auto partida = LeerPartida(*bytes);
    if (!partida) return {std::nullopt, std::string(kNoEsUnaPartida)};
    return {std::move(partida), {}};
}

}  // namespace garrofo
