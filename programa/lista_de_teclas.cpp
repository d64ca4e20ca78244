#include "programa/lista_de_teclas.h"

#include <optional>

#include "programa/acciones.h"

namespace garrofo {

namespace {

// roff reads a "-" as a hyphen, and a line that starts with "." or "'" as a request.
std::string roff(std::string_view t) {
    std::string r;
    if (!t.empty() && (t.front() == '.' || t.front() == '\'')) r += "\\&";
    for (char c : t) {
        if (c == '-') r += "\\-";
        else if (c == '\\') r += "\\e";
        else r += c;
    }
    return r;
}

// "|" would end a cell.
std::string celda(std::string_view t) {
    std::string r;
    for (char c : t) {
        if (c == '|') r += "\\|";
        else r += c;
    }
    return r;
}

}  // namespace

std::string TeclasEnMarkdown() {
    std::string t = "| dónde | teclas | qué hacen |\n|---|---|---|\n";
    for (const Accion& a : Acciones())
        t += "| " + celda(TituloDe(a.ambito)) + " | " + celda(a.teclas) + " | " + celda(a.que) + " |\n";
    return t;
}

std::string TeclasEnRoff() {
    std::string t;
    std::optional<Ambito> seccion;
    for (const Accion& a : Acciones()) {
        if (a.ambito != seccion) {
            seccion = a.ambito;
            t += ".SS " + roff(TituloDe(a.ambito)) + "\n";
        }
        t += ".TP\n.B " + roff(a.teclas) + "\n" + roff(a.que) + "\n";
    }
    return t;
}

}  // namespace garrofo
