// The file: a count line, one quoted item per line, then
//   Brebaje,CogiLaLlave,HablarConFantasma,HablarConVirgen,Conversacion,pantalla
// with the truth value as #TRUE# or #FALSE#; Windows-1252, CR LF after every line.
//
// How lenient the reader is. It takes, besides the writer's own form, what tools do to a text file
// without anyone meaning to change it:
//   - a line may end in LF alone instead of CR LF, in any mix;
//   - the last line may lack its line end.
// It takes nothing else that the writer would not write: no blanks around commas, quotes or
// numbers; numbers in plain decimal (no "+", no leading zeros, no "-0"); the truth value only as
// #TRUE# or #FALSE#; no line after the values, not even an empty one; no control bytes, no stray
// CR, and none of the bytes Windows-1252 leaves undefined. Items are taken as written, duplicates
// and names the story does not know included; an empty item is refused, as no item has no name.
#include "save/formato.h"

#include <charconv>

#include "save/cp1252.h"

namespace garrofo {

namespace {

constexpr std::string_view kVerdad = "#TRUE#";
constexpr std::string_view kFalso = "#FALSE#";
constexpr std::string_view kFinDeLinea = "\r\n";

// The bytes of an item between its quotes: not empty, no quote, no control byte.
bool entradaValida(std::string_view cp1252) {
    if (cp1252.empty()) return false;
    for (char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F || b == '"') return false;
    }
    return true;
}

std::optional<std::string> entradaEnFichero(std::string_view utf8) {
    auto bytes = Utf8ACp1252(utf8);
    if (!bytes || !entradaValida(*bytes)) return std::nullopt;
    return bytes;
}

std::optional<int16_t> numero(std::string_view s) {
    const std::string_view digitos = s.starts_with('-') ? s.substr(1) : s;
    if (digitos.empty() || (digitos[0] == '0' && s.size() > 1)) return std::nullopt;  // "-0", "07"
    for (char c : digitos)
        if (c < '0' || c > '9') return std::nullopt;
    int16_t n = 0;
    const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (error != std::errc{} || fin != s.data() + s.size()) return std::nullopt;
    return n;
}

// Splits the file into lines; nullopt only when it is too big. A stray CR stays in its line, where
// no field accepts it.
std::optional<std::vector<std::string_view>> lineas(std::string_view bytes) {
    if (bytes.size() > kMaximoBytes) return std::nullopt;
    std::vector<std::string_view> out;
    while (!bytes.empty()) {
        const size_t lf = bytes.find('\n');
        std::string_view linea = bytes.substr(0, lf);
        bytes = lf == std::string_view::npos ? std::string_view{} : bytes.substr(lf + 1);
        if (lf != std::string_view::npos && linea.ends_with('\r')) linea.remove_suffix(1);
        out.push_back(linea);
    }
    return out;
}

std::optional<std::string> objetoLeido(std::string_view linea) {
    if (linea.size() < 2 || linea.front() != '"' || linea.back() != '"') return std::nullopt;
    const std::string_view dentro = linea.substr(1, linea.size() - 2);
    if (!entradaValida(dentro)) return std::nullopt;
    return Cp1252AUtf8(dentro);
}

bool leerValores(std::string_view linea, Partida& p) {
    std::vector<std::string_view> campos;
    for (size_t inicio = 0;;) {
        const size_t coma = linea.find(',', inicio);
        campos.push_back(linea.substr(inicio, coma - inicio));
        if (coma == std::string_view::npos) break;
        inicio = coma + 1;
    }
    if (campos.size() != 6) return false;
    if (campos[1] != kVerdad && campos[1] != kFalso) return false;
    p.CogiLaLlave = campos[1] == kVerdad ? -1 : 0;
    int16_t* const destinos[] = {&p.Brebaje, nullptr, &p.HablarConFantasma, &p.HablarConVirgen,
                                 &p.Conversacion, &p.pantalla};
    for (size_t i = 0; i < campos.size(); ++i) {
        if (!destinos[i]) continue;
        const auto n = numero(campos[i]);
        if (!n) return false;
        *destinos[i] = *n;
    }
    return true;
}

bool bandera(int16_t v) { return v == 0 || v == 1; }

}  // namespace

bool PartidaValida(const Partida& p) {
    if (p.objetos.size() > 32767) return false;
    for (const std::string& o : p.objetos)
        if (!entradaEnFichero(o)) return false;
    return p.pantalla >= 1 && p.pantalla <= 12 && p.Brebaje >= 0 && p.Brebaje <= 6 &&
           p.Conversacion >= 0 && p.Conversacion <= 8 && (p.CogiLaLlave == 0 || p.CogiLaLlave == -1) &&
           bandera(p.HablarConFantasma) && bandera(p.HablarConVirgen) &&
           !(p.HablarConFantasma == 1 && p.HablarConVirgen == 1);
}

std::optional<std::string> EscribirPartida(const Partida& p) {
    if (!PartidaValida(p)) return std::nullopt;
    std::string out = std::to_string(p.objetos.size());
    out += kFinDeLinea;
    for (const std::string& o : p.objetos) {
        out += '"';
        out += *entradaEnFichero(o);
        out += '"';
        out += kFinDeLinea;
    }
    out += std::to_string(p.Brebaje) + ',' + std::string(p.CogiLaLlave ? kVerdad : kFalso) + ',' +
           std::to_string(p.HablarConFantasma) + ',' + std::to_string(p.HablarConVirgen) + ',' +
           std::to_string(p.Conversacion) + ',' + std::to_string(p.pantalla);
    out += kFinDeLinea;
    // What the reader would refuse is not written either.
    if (out.size() > kMaximoBytes) return std::nullopt;
    return out;
}

std::optional<Partida> LeerPartida(std::string_view bytes) {
    const auto ls = lineas(bytes);
    if (!ls || ls->empty()) return std::nullopt;
    const auto n = numero(ls->front());
    if (!n || *n < 0 || ls->size() != static_cast<size_t>(*n) + 2) return std::nullopt;
    Partida p;
    for (size_t i = 1; i <= static_cast<size_t>(*n); ++i) {
        auto objeto = objetoLeido((*ls)[i]);
        if (!objeto) return std::nullopt;
        p.objetos.push_back(std::move(*objeto));
    }
    if (!leerValores(ls->back(), p) || !PartidaValida(p)) return std::nullopt;
    return p;
}

}  // namespace garrofo
