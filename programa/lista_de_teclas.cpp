#include "programa/lista_de_teclas.h"

#include <utility>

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

// Signs of the keys' names in words, longest first: "Ctrl + +" before "+".
constexpr std::pair<std::string_view, std::string_view> kSignosEnPalabras[] = {
    {"Ctrl + +", "Control y más"}, {"Ctrl + =", "Control y igual"}, {"Ctrl + -", "Control y menos"},
    {"Ctrl + ", "Control y "},     {"Alt + ", "Alt y "},            {"Mayús + ", "Mayúsculas y "},
    {"cruceta ← →", "cruceta izquierda y derecha"}, {"cruceta ↑ ↓", "cruceta arriba y abajo"},
    {"✕", "equis"}, {"○", "círculo"}, {"□", "cuadrado"}, {"△", "triángulo"},
    {"−", "menos"}, {"+", "más"},
    {"→", "flecha derecha"},
    {"←", "flecha izquierda"},     {"↑", "flecha arriba"},          {"↓", "flecha abajo"},
    {"«", ""},                     {"»", ""},
};

std::string enPalabras(std::string_view t) {
    std::string r;
    while (!t.empty()) {
        bool cambiado = false;
        for (const auto& [signo, palabras] : kSignosEnPalabras)
            if (t.starts_with(signo)) {
                r += palabras;
                t.remove_prefix(signo.size());
                cambiado = true;
                break;
            }
        if (!cambiado) {
            r += t.front();
            t.remove_prefix(1);
        }
    }
    return r;
}

}  // namespace

std::vector<SeccionDeTeclas> SeccionesDeTeclas() {
    std::vector<SeccionDeTeclas> s;
    for (const Accion& a : Acciones()) {
        if (s.empty() || s.back().ambito != a.ambito) s.push_back({a.ambito, {}});
        s.back().acciones.push_back(&a);
    }
    return s;
}

std::string SeccionParaDecir(const SeccionDeTeclas& s) {
    std::string t = std::string(TituloDe(s.ambito)) + ".";
    for (const Accion* a : s.acciones) {
        // A row of the pad alone is said by its buttons.
        const std::string teclas = a->teclas.empty() ? "mando, " + BotonesDe(*a) : std::string(a->teclas);
        t += "\n" + enPalabras(teclas) + ": " + enPalabras(a->que) + ".";
    }
    return t;
}

std::string TeclasEnMarkdown() {
    std::string t = "| dónde | teclas | mando | qué hacen |\n|---|---|---|---|\n";
    for (const Accion& a : Acciones())
        t += "| " + celda(TituloDe(a.ambito)) + " | " + celda(a.teclas) + " | " + celda(BotonesDe(a)) + " | " +
             celda(a.que) + " |\n";
    return t;
}

std::string TeclasEnRoff() {
    std::string t;
    for (const SeccionDeTeclas& s : SeccionesDeTeclas()) {
        t += ".SS " + roff(TituloDe(s.ambito)) + "\n";
        for (const Accion* a : s.acciones) {
            // The keys, then the pad's buttons after "mando:"; a row of the pad alone names only them.
            std::string quien = std::string(a->teclas);
            if (!a->botones.empty()) quien += (quien.empty() ? "" : "; ") + ("mando: " + BotonesDe(*a));
            t += ".TP\n.B " + roff(quien) + "\n" + roff(a->que) + "\n";
        }
    }
    return t;
}

}  // namespace garrofo
