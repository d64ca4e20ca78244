#include "save/motivo.h"

#include <errno.h>
#include <locale.h>
#include <string.h>

namespace garrofo {

namespace {

// The first Spanish locale the machine has, made once; (locale_t)0 when there is none.
locale_t localeEspanol() {
    static const locale_t espanol = [] {
        // Only UTF-8 ones: a Latin-1 locale would give its messages in Latin-1 bytes.
        for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8"})
            if (locale_t l = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, nombre, nullptr)) return l;
        return static_cast<locale_t>(nullptr);
    }();
    return espanol;
}

}  // namespace

std::string MotivoDelSistema(int error) {
    // The common ones in the game's own words (the C library's Spanish ones), locale or not.
    struct Motivo {
        int error;
        const char* texto;
    };
    static constexpr Motivo kMotivos[] = {
        {ENOENT, "No existe el fichero o el directorio"},
        {ENOTDIR, "No es un directorio"},
        {EACCES, "Permiso denegado"},
        {EPERM, "Operación no permitida"},
        {ENOSPC, "No queda espacio en el dispositivo"},
        {EDQUOT, "Se ha excedido la cuota de disco"},
        {EROFS, "Sistema de ficheros de sólo lectura"},
    };
    for (const Motivo& m : kMotivos)
        if (m.error == error) return m.texto;
    if (const locale_t es = localeEspanol()) return strerror_l(error, es);
    return strerror(error);  // thread-safe in glibc and in the browser's libc alike
}

}  // namespace garrofo
