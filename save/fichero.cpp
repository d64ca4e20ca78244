#include "save/fichero.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "save/motivo.h"

namespace garrofo {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Cerrar(); }
    int fd() const { return fd_; }
    bool Cerrar() {
        if (fd_ < 0) return true;
        const bool bien = close(fd_) == 0;
        fd_ = -1;
        return bien;
    }

private:
    int fd_;
};

bool escribirTodo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // no progress and no reason given
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The file mode mask, read without changing it even for a moment: the autosaves are written on a
// thread of their own while another may be making a file.
mode_t mascaraDelProceso() {
    if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
        char linea[256];
        unsigned mascara = 0;
        bool leida = false;
        while (!leida && std::fgets(linea, sizeof linea, f)) leida = std::sscanf(linea, "Umask: %o", &mascara) == 1;
        std::fclose(f);
        if (leida) return static_cast<mode_t>(mascara);
    }
    const mode_t mascara = umask(0);  // no /proc: the only other way to read it
    umask(mascara);
    return mascara;
}

std::string directorioDe(const std::string& ruta) {
    const size_t barra = ruta.rfind('/');
    return barra == std::string::npos ? "." : ruta.substr(0, barra + 1);
}

}  // namespace

std::optional<std::string> LeerFichero(const std::string& ruta, std::size_t maximo) {
    // O_NONBLOCK so that a FIFO named like the file cannot hang the game in open().
    Descriptor f(open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st{};
    if (f.fd() < 0 || fstat(f.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (st.st_size < 0 || static_cast<std::size_t>(st.st_size) > maximo) return std::nullopt;
    std::string out;
    char bloque[4096];
    for (;;) {
        const ssize_t n = read(f.fd(), bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return out;
        out.append(bloque, static_cast<size_t>(n));
        // The file may grow while it is read: never hold more than the cap.
        if (out.size() > maximo) return std::nullopt;
    }
}

namespace {

// The file a save replaces: `ruta` itself, or the regular file a symbolic link leads to.
std::optional<std::string> destinoDe(const std::string& ruta, std::string& destino) {
    struct stat st{};
    if (lstat(ruta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        destino = ruta;
        return std::nullopt;
    }
    char* real = realpath(ruta.c_str(), nullptr);  // a dangling link or a loop fails here
    if (!real) return MotivoDelSistema(errno);
    destino = real;
    std::free(real);
    if (stat(destino.c_str(), &st) != 0) return MotivoDelSistema(errno);
    if (!S_ISREG(st.st_mode)) return kNoEsUnFichero;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GuardarFichero(const std::string& ruta, std::string_view bytes) {
    std::string destino;
    if (auto fallo = destinoDe(ruta, destino)) return fallo;
    std::string temporal = destino + ".XXXXXX";
    Descriptor f(mkstemp(temporal.data()));
    if (f.fd() < 0) return MotivoDelSistema(errno);
    // mkstemp makes the file private; a save is an ordinary file like any other the user writes.
    const mode_t mascara = mascaraDelProceso();
    int error = 0;
    if (fchmod(f.fd(), 0666 & ~mascara) != 0 || !escribirTodo(f.fd(), bytes) || fsync(f.fd()) != 0) error = errno;
    if (!f.Cerrar() && error == 0) error = errno;
    if (error == 0 && std::rename(temporal.c_str(), destino.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporal.c_str());
        return MotivoDelSistema(error);
    }
    // Makes the rename itself durable. The new file is already in place, so a failure here is not
    // a failed save.
    Descriptor dir(open(directorioDe(destino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd() >= 0) fsync(dir.fd());
    return std::nullopt;
}

}  // namespace garrofo
