#include "voz/lector.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "save/partida.h"

namespace garrofo {

const std::string_view kVozEncendida = "Leer en voz alta";
const std::string_view kVozApagada = "Dejar de leer en voz alta";

void Lector::Comparar(const Visto& ahora) {
    // Off, nothing is looked at: turning on starts from what is on show then.
    if (!encendido_) return;
    Visto antes = visto_;
    visto_ = ahora;
    // A loaded game is a new start: its scene is said even when it is the one on show.
    if (visto_.partidasCargadas != antes.partidasCargadas) {
        texto(std::string(kPartidaCargada));
        antes.escena.clear();
    }
    // The sentence as the player builds it, the scene it took them to; a dialogue shows one line
    // at a time, in either label; a reply uses the first.
    for (auto campo : {&Visto::frase, &Visto::escena, &Visto::resultado, &Visto::resultado2, &Visto::pagina})
        if (!(visto_.*campo).empty() && visto_.*campo != antes.*campo) texto(visto_.*campo);
    if (!visto_.pista.empty() && (visto_.pista != antes.pista || visto_.pistasPedidas != antes.pistasPedidas))
        texto(visto_.pista);
    if (!visto_.muestra.empty() && visto_.muestra != antes.muestra) nombre(visto_.muestra);
}

void Lector::Texto(const std::string& t) {
    if (encendido_) texto(t);
}

void Lector::texto(const std::string& t) {
    confirmando_ = false;
    if (yaCorto_) {
        anadir(t);
    } else {
        decir(t);
        yaCorto_ = true;
    }
    ultimoEsTexto_ = true;
}

void Lector::nombre(const std::string& n) {
    // The first name after speech is turned on waits for the confirmation rather than cutting it.
    if (std::exchange(confirmando_, false) && voz_.Hablando()) {
        anadir(n);
        return;
    }
    if (ultimoEsTexto_ && voz_.Hablando()) return;
    decir(n);
    ultimoEsTexto_ = false;
}

void Lector::Encender(const Visto& ahora) {
    visto_ = ahora;
    encendido_ = true;
    decir(kVozEncendida);
    ultimoEsTexto_ = false;
    confirmando_ = true;
}

void Lector::Apagar() {
    if (!encendido_) return;
    encendido_ = false;
    // Said whole: nothing after it cuts it off.
    decir(kVozApagada);
}

void Lector::Callar() {
    if (encendido_) voz_.Callar();
}

void Lector::NombreEnfocado(std::string_view n) {
    if (encendido_ && !n.empty()) nombre(std::string(n));
}

namespace {

// What speech-dispatcher hands espeak-ng at the punctuation level it starts with ("none"):
// letters, digits, and the signs that shape a sentence (. , ; : ! ? ' ( ) - "..."), which the
// voice makes pauses and intonation of. Every other sign (¿ ¡ « » " × → + = % & / _ ...) it
// drops. Those that mean something are said in words here, wherever they are; and a question or
// an exclamation with no words in it, as the safe's "¿?" in a hint's list, by its name. The
// quotes and the opening ¿ ¡ of a sentence are dropped with nothing lost.
constexpr std::pair<std::string_view, std::string_view> kSignosSolos[] = {
    {"¿?", "signos de interrogación"},
    {"¡!", "signos de exclamación"},
};
// Said wherever they are; but × after a number is a zoom's factor ("2 aumentos"), / between
// numbers a date's ("14 de 12"), and in a path its dots are said too.
constexpr std::pair<std::string_view, std::string_view> kSimbolos[] = {
    {"→", "flecha derecha"}, {"←", "flecha izquierda"}, {"↑", "flecha arriba"}, {"↓", "flecha abajo"},
    {"+", "más"},           {"=", "igual"},            {"<", "menor que"},    {">", "mayor que"},
    {"%", "por ciento"},    {"&", "y"},                {"#", "almohadilla"},  {"@", "arroba"},
    {"*", "asterisco"},     {"/", "barra"},            {"\\", "barra invertida"}, {"|", "barra vertical"},
    {"_", "guion bajo"},    {"~", "virgulilla"},       {"^", "circunflejo"},  {"$", "dólares"},
    {"€", "euros"},         {"×", "por"},
};

// The bytes of the UTF-8 character that starts at t[i].
size_t largo(std::string_view t, size_t i) {
    const auto c = static_cast<unsigned char>(t[i]);
    return std::min<size_t>(c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4, t.size() - i);
}

// A letter or a digit, accented Latin letters included (á, ñ, ü; not × nor ÷).
bool esLetra(std::string_view c) {
    if (c.size() == 1) return std::isalnum(static_cast<unsigned char>(c[0])) != 0;
    if (c.size() != 2) return false;
    const unsigned u = (static_cast<unsigned char>(c[0]) & 0x1Fu) << 6 | (static_cast<unsigned char>(c[1]) & 0x3Fu);
    return u >= 0xC0 && u <= 0x24F && u != 0xD7 && u != 0xF7;
}

// What is said so far ends in a letter or a digit: a sign's words go apart from it.
bool trasLetra(std::string_view r) {
    size_t i = r.size();
    while (i > 0 && (static_cast<unsigned char>(r[i - 1]) & 0xC0) == 0x80) --i;
    return i > 0 && esLetra(r.substr(i - 1));
}

bool esDigito(std::string_view t, size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; }

// One word of the text, with no space in it.
void palabraParaDecir(std::string_view w, std::string& r) {
    bool conLetras = false;
    for (size_t i = 0; i < w.size(); i += largo(w, i)) conLetras |= esLetra(w.substr(i, largo(w, i)));
    if (!conLetras)
        for (const auto& [signos, nombre] : kSignosSolos)
            // What follows it may only part it from the next word ("¿?," in a list).
            if (w.starts_with(signos) && w.substr(signos.size()).find_first_not_of(",;:.") == std::string_view::npos) {
                r += nombre;
                r += w.substr(signos.size());
                return;
            }
    bool ruta = false;
    for (size_t i = w.find('/'); i != std::string_view::npos; i = w.find('/', i + 1))
        ruta |= !(i > 0 && esDigito(w, i - 1) && esDigito(w, i + 1));
    bool espacio = false;  // a sign said in words goes apart from the next letter
    for (size_t i = 0; i < w.size(); i += largo(w, i)) {
        const std::string_view c = w.substr(i, largo(w, i));
        std::string_view dicho;
        if (c == "×" && i > 0 && esDigito(w, i - 1)) dicho = w.substr(0, i) == "1" ? "aumento" : "aumentos";
        else if (c == "/" && i > 0 && esDigito(w, i - 1) && esDigito(w, i + 1)) dicho = "de";
        else if (c == "." && ruta && i + 1 < w.size() && esLetra(w.substr(i + 1, largo(w, i + 1)))) dicho = "punto";
        else
            for (const auto& [signo, nombre] : kSimbolos)
                if (c == signo) dicho = nombre;
        if (dicho.empty()) {
            if (espacio && esLetra(c)) r += ' ';
            r += c;
            espacio = false;
            continue;
        }
        if (trasLetra(r)) r += ' ';
        r += dicho;
        espacio = true;
    }
}

}  // namespace

std::string ParaDecir(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    size_t i = 0;
    while (i < texto.size()) {
        const size_t fin = std::min(texto.find_first_of(" \n\t", i), texto.size());
        palabraParaDecir(texto.substr(i, fin - i), r);
        if (fin < texto.size()) r += texto[fin];
        i = fin + 1;
    }
    return r;
}

}  // namespace garrofo
