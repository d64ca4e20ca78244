#pragma once
// Text rules of the game: UTF-8 in memory, upper-casing that knows the Spanish letters.
#include <string>
#include <string_view>

namespace garrofo {

// Upper-cases ASCII and the Latin-1 lower-case letters (á é í ó ú ñ ü ... ÿ); every other
// character, and any byte that is not valid UTF-8, is kept as it is. No trimming, no folding.
std::string Mayusculas(std::string_view utf8);

// Appends the UTF-8 form of a character of the Basic Multilingual Plane.
void AnadirUtf8(std::string& s, char32_t c);

// Whole-text comparison after upper-casing both sides, as item names and sentences are compared.
bool MismoTexto(std::string_view a, std::string_view b);

}  // namespace garrofo
