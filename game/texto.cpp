/*
 * Upper-cases UTF-8 text and compares texts regardless of case. Mayusculas walks the bytes,
 * decodes two-byte characters, maps them with mayuscula and writes them back through AnadirUtf8;
 * MismoTexto compares two such results.
 */
#include "game/texto.h"

namespace garrofo {

namespace {

char32_t mayuscula(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ except ÷
    // The capital of ÿ lies outside Latin-1, so the 0x20 step does not reach it.
    if (c == 0xFF) return 0x178;                                 // ÿ -> Ÿ
    return c;
}

}  // namespace

std::string Mayusculas(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += static_cast<char>(mayuscula(b));
            ++i;
            continue;
        }
        // Only two-byte sequences can hold a Latin-1 lower-case letter; anything else is copied.
        if ((b & 0xE0) == 0xC0 && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            // For ñ, bytes C3 B1, this gives 0xC0 | 0x31 = 0xF1, which mayuscula turns into 0xD1,
            // Ñ.
            const char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            // A smaller value is an overlong form, not valid UTF-8, so its bytes are copied
            // unchanged.
            if (c >= 0x80) {
                AnadirUtf8(out, mayuscula(c));
                i += 2;
                continue;
            }
        }
        out += s[i];
        ++i;
    }
    return out;
}

void AnadirUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool MismoTexto(std::string_view a, std::string_view b) { return Mayusculas(a) == Mayusculas(b); }

}  // namespace garrofo
