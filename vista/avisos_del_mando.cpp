/*
 * Builds the pad notices from fixed Spanish text, keeping no state and copying the pad's name in
 * unaltered.
 */
#include "vista/avisos_del_mando.h"

#include <cstdio>

namespace garrofo {

std::string MandoConectado(std::string_view nombre) { return "Mando conectado: " + std::string(nombre); }

std::string MandoQueNoSeSabeUsar(std::string_view nombre) {
    return "No se sabe usar el mando «" + std::string(nombre) + "»: el juego sigue sin él.";
}

std::string VelocidadDelPuntero(float velocidad) {
    // As Spanish writes it: a comma, and no decimals where there are none.
    char t[16];
    // %g drops trailing zeros, so 1.5 gives "1.5" and 2.0 gives "2"; with its six significant
    // digits even an exponent form fits in t.
    std::snprintf(t, sizeof t, "%g", static_cast<double>(velocidad));
    std::string v = t;
    for (char& c : v)
        if (c == '.') c = ',';
    return "Velocidad del puntero: " + v;
}

std::string_view ImanDelPuntero(bool encendido) {
    return encendido ? "El puntero se detiene en lo que se puede señalar" : "El puntero ya no se detiene";
}

}  // namespace garrofo
