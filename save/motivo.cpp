#include "save/motivo.h"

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
    if (const locale_t es = localeEspanol()) return strerror_l(error, es);
    char texto[256];
    return strerror_r(error, texto, sizeof texto);  // the GNU variant gives back the text
}

}  // namespace garrofo
