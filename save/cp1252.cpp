/*
 * Converts text between UTF-8 and Windows-1252, one character at a time. Both directions share the
 * table kAltos, and both give up on the whole text at the first character that does not convert,
 * so a caller never gets a partial result.
 */
#include "save/cp1252.h"

#include "game/texto.h"

#include <array>
#include <cstdint>

namespace garrofo {

namespace {

// Bytes 80..9F; 0 marks the undefined ones. Every other byte is the code point of the same value.
constexpr std::array<char32_t, 32> kAltos{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<unsigned char> byteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    // Code points 80 to 9F hexadecimal get here too and fail, since the table holds none of them.
    for (size_t i = 0; i < kAltos.size(); ++i)
        if (kAltos[i] != 0 && kAltos[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes the character at `i` and moves past it; nullopt on a malformed or overlong sequence.
std::optional<char32_t> siguiente(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int resto;
    char32_t c;
    char32_t minimo;
    if (b0 < 0x80) { ++i; return b0; }
    if ((b0 & 0xE0) == 0xC0) { resto = 1; c = b0 & 0x1F; minimo = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { resto = 2; c = b0 & 0x0F; minimo = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { resto = 3; c = b0 & 0x07; minimo = 0x10000; }
    else return std::nullopt;
    // Checked before the loop reads ahead: a lead byte C3 at the very end has 1 byte left and
    // needs 2.
    if (s.size() - i <= static_cast<size_t>(resto)) return std::nullopt;
    for (int k = 1; k <= resto; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        // Each following byte adds six bits: E2 82 AC gives 2, then 82, then 20AC hexadecimal,
        // which byteDe turns into byte 80.
        c = (c << 6) | (b & 0x3F);
    }
    // `minimo` rejects overlong forms: C0 80 decodes to 0, below 80. Surrogates and values past
    // 10FFFF are not characters either.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += resto + 1;
    return c;
}

}  // namespace

std::optional<std::string> Utf8ACp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto c = siguiente(utf8, i);
        if (!c) return std::nullopt;
        const auto b = byteDe(*c);
        if (!b) return std::nullopt;
        out += static_cast<char>(*b);
    }
    return out;
}

std::optional<std::string> Cp1252AUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) {
            c = kAltos[b - 0x80];
            if (c == 0) return std::nullopt;
        }
        AnadirUtf8(out, c);
    }
    return out;
}

}  // namespace garrofo
