#pragma once
// What a Spanish voice leaves unsaid in a text queued for speech. speech-dispatcher, at the
// punctuation level it starts with ("none"), hands espeak-ng the letters, the digits and the signs
// that shape a sentence, and drops every other sign; a word of signs alone ("¿?" in a list) comes
// out as nothing. Seen with a module of its own that writes down what it is handed:
// "Lineas, ¿?, Huella." reaches it as "Lineas,   , Huella.", "Zoom 2×" as "Zoom 2 ", "a → b" as
// "a   b", "«Hablar»" as " Hablar ", "partida.sav /home" as "partida sav  home".
#include <string>
#include <string_view>
#include <vector>

namespace garrofo::test {

// The signs a voice may drop with nothing lost: it makes pauses and intonation of them (. , ; :
// ? ! ... and a hyphen inside a word), or they only wrap words that are said (quotes, brackets,
// the opening ¿ and ¡).
inline constexpr std::string_view kSignosDeLaFrase[] = {".", ",", ";", ":", "¡", "!", "¿", "?", "(", ")",
                                                        "«", "»", "\"", "'", "…", "-"};

namespace detalle {

inline size_t Largo(std::string_view t, size_t i) {
    const auto c = static_cast<unsigned char>(t[i]);
    const size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return n < t.size() - i ? n : t.size() - i;
}

// ASCII letters and digits, and the Latin letters with accents (U+00C0 to U+024F but × and ÷).
inline bool EsLetra(std::string_view c) {
    if (c.size() == 1) return (c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z') || (c[0] >= '0' && c[0] <= '9');
    if (c.size() != 2) return false;
    const unsigned u = (static_cast<unsigned char>(c[0]) & 0x1Fu) << 6 | (static_cast<unsigned char>(c[1]) & 0x3Fu);
    return u >= 0xC0 && u <= 0x24F && u != 0xD7 && u != 0xF7;
}

inline bool DeLaFrase(std::string_view c) {
    for (std::string_view s : kSignosDeLaFrase)
        if (c == s) return true;
    return false;
}

}  // namespace detalle

// Each word of `texto` with a sign the voice would leave unsaid: a sign that is not a sentence's,
// or a question or exclamation with no words in it ("¿?"). Signs alone that close or pause what
// came before ("...", "?.") are the sentence's. Empty when every sign is said.
inline std::vector<std::string> SignosCallados(std::string_view texto) {
    std::vector<std::string> callados;
    size_t i = 0;
    while (i < texto.size()) {
        const size_t fin = std::min(texto.find_first_of(" \n\t", i), texto.size());
        const std::string_view w = texto.substr(i, fin - i);
        bool letras = false, ajeno = false, abre = false;
        for (size_t k = 0; k < w.size(); k += detalle::Largo(w, k)) {
            const std::string_view c = w.substr(k, detalle::Largo(w, k));
            if (detalle::EsLetra(c)) letras = true;
            else if (!detalle::DeLaFrase(c)) ajeno = true;
            else if (c == "¿" || c == "¡") abre = true;
        }
        if (ajeno || (abre && !letras)) callados.emplace_back(w);
        i = fin + 1;
    }
    return callados;
}

}  // namespace garrofo::test
