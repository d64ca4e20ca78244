/*
 * Checks Mayusculas against a table of UTF-8 texts with their expected capitals, and MismoTexto on
 * pairs of texts that must or must not count as the same.
 */
#include <gtest/gtest.h>

#include "game/texto.h"

namespace garrofo {
namespace {

TEST(Mayusculas, MapsSpanishAndLatin1Letters) {
    const struct { const char* in; const char* out; } casos[] = {
        {"usar sótano con llave pequeña", "USAR SÓTANO CON LLAVE PEQUEÑA"},
        {"áéíóúñü", "ÁÉÍÓÚÑÜ"},
        {"àçøþ", "ÀÇØÞ"},
        {"ÿ", "Ÿ"},
        {"÷ß µ", "÷ß µ"},                 // no single capital: kept
        {"  Mirar  ", "  MIRAR  "},       // no trimming
        {"¿Quién?¡Sí!", "¿QUIÉN?¡SÍ!"},
        {"", ""},
        {"a\xff" "b\xc3", "A\xff" "B\xc3"},  // bytes that are not UTF-8 pass through
    };
    for (const auto& c : casos) EXPECT_EQ(Mayusculas(c.in), c.out) << c.in;
}

// Only case is ignored: a missing tilde, a longer text with the same start and a trailing space
// each make two texts differ.
TEST(Mayusculas, ComparesWholeTextsWithoutFolding) {
    EXPECT_TRUE(MismoTexto("LLAVE PEQUEÑA", "Llave Pequeña"));
    EXPECT_FALSE(MismoTexto("Llave Pequena", "Llave Pequeña"));
    EXPECT_FALSE(MismoTexto("Brebaje", "Brebaje Lunar"));
    EXPECT_FALSE(MismoTexto("Biblia ", "Biblia"));
}

}  // namespace
}  // namespace garrofo
