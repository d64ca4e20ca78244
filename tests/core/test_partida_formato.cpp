// The saved game's bytes, without windows or files: the writer's exact form, the character set,
// and which forms the reader takes.
#include <gtest/gtest.h>

#include <string>

#include "save/cp1252.h"
#include "save/formato.h"

namespace garrofo {
namespace {

using namespace std::string_literals;

// The example of the file format: scene 4, three items, one ingredient.
const std::string kEjemplo =
    "3\r\n\"Biblia\"\r\n\"Llave Peque\xF1" "a\"\r\n\"Gusano\"\r\n1,#FALSE#,0,0,0,4\r\n";

// The same state that kEjemplo holds as bytes. The names are UTF-8 here, so the ñ is two bytes in
// memory but the single byte F1 in the file. Fields not set keep their defaults, which the last
// line of kEjemplo shows as #FALSE# and three zeros.
Partida ejemplo() {
    Partida p;
    p.objetos = {"Biblia", "Llave Pequeña", "Gusano"};
    p.Brebaje = 1;
    p.pantalla = 4;
    return p;
}

// A valid base for the cases below, which each change a few fields of it. It writes as one item
// and then 0,#FALSE#,0,0,0,1, so a refusal comes from the change and not from the base.
Partida nueva() {
    Partida p;
    p.objetos = {"Biblia"};
    return p;
}

TEST(PartidaCp1252, EveryDefinedByteRoundTripsAndTheFiveUndefinedFail) {
    int definidos = 0;
    // The counter is an int because a one-byte type could never reach 256, and the loop would not
    // end.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const auto utf8 = Cp1252AUtf8(byte);
        const bool indefinido = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (indefinido) {
            EXPECT_FALSE(utf8) << std::hex << b;
            continue;
        }
        ASSERT_TRUE(utf8) << std::hex << b;
        EXPECT_EQ(Utf8ACp1252(*utf8), byte) << std::hex << b;
        ++definidos;
    }
    // 256 bytes less the 5 undefined ones. The count proves that the loop really took the
    // round-trip branch for all the others.
    EXPECT_EQ(definidos, 251);
}

TEST(PartidaCp1252, MapsTheSpanishLettersAndTheWindowsOnlyCharacters) {
    // The literal is split after \xF1 because a hex escape takes every hex digit that follows:
    // unsplit, the "a" of "Pequeña" would be read as part of the number.
    const struct { const char* utf8; const char* cp1252; } casos[] = {
        {"Llave Pequeña", "Llave Peque\xF1" "a"},
        {"áéíóúÁÉÍÓÚÑü¿¡", "\xE1\xE9\xED\xF3\xFA\xC1\xC9\xCD\xD3\xDA\xD1\xFC\xBF\xA1"},
        {"€", "\x80"}, {"‚", "\x82"}, {"ƒ", "\x83"}, {"…", "\x85"}, {"Š", "\x8A"}, {"Ž", "\x8E"},
        {"‘’“”", "\x91\x92\x93\x94"}, {"–—", "\x96\x97"}, {"™", "\x99"}, {"ž", "\x9E"}, {"Ÿ", "\x9F"},
        {"\u00A0ÿ", "\xA0\xFF"},
    };
    for (const auto& c : casos) {
        // Each pair is tried both ways. An empty optional never equals a string, so a refused
        // conversion fails here without a separate check.
        EXPECT_EQ(Utf8ACp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Cp1252AUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(PartidaCp1252, RefusesTextWithNoWindowsByteAndBrokenUtf8) {
    // The broken forms would give plausible characters to a decoder that only joins bits: C1 81
    // gives 1 * 64 + 1 = 65, an "A", and C2 81 gives 2 * 64 + 1 = 129, which is U+0081. The first
    // must fail for its length, the second for having no byte in the set.
    const char* casos[] = {
        "日本",              // no byte in the set
        "\xF0\x9F\x98\x80",  // four-byte character
        "\xC2\x81",          // U+0081: a C1 control, not the undefined byte 81
        "\xC3",              // cut short
        "\xC3(",             // bad continuation
        "\xC1\x81",          // overlong "A"
        "\xE0\x80\x80",      // overlong NUL
        "\xED\xA0\x80",      // surrogate
        "\xFF",
    };
    for (const char* c : casos) EXPECT_FALSE(Utf8ACp1252(c)) << c;
}

TEST(EscribirPartida, WritesTheExampleAsItsFiftyNineBytes) {
    const auto bytes = EscribirPartida(ejemplo());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, kEjemplo);
    // 3 for the count line, 10 for "Biblia" with its quotes and line end, 17 for "Llave Pequeña",
    // 10 for "Gusano" and 19 for the line of numbers. Left in UTF-8, the ñ would make it 60.
    EXPECT_EQ(bytes->size(), 59u);
}

TEST(EscribirPartida, WritesEachValueInItsPlace) {
    Partida conLlave = nueva();
    // The key flag is -1 when set and is written as #TRUE#. A plain 1 is not a valid state, as the
    // refusals below check.
    conLlave.CogiLaLlave = -1;
    Partida fantasma = nueva();
    fantasma.HablarConFantasma = 1;
    fantasma.Conversacion = 3;
    fantasma.pantalla = 8;
    Partida virgen = nueva();
    virgen.HablarConVirgen = 1;
    virgen.Conversacion = 8;
    virgen.Brebaje = 6;
    virgen.pantalla = 12;
    Partida vacia = nueva();
    vacia.objetos.clear();
    // The last line holds, in order, Brebaje, CogiLaLlave, HablarConFantasma, HablarConVirgen,
    // Conversacion and pantalla. The ghost and virgin cases use different values in neighbouring
    // fields, so two swapped fields would show. With no items the count 0 is followed directly by
    // that line.
    const struct { const char* nombre; Partida p; std::string bytes; } casos[] = {
        {"new game", nueva(), "1\r\n\"Biblia\"\r\n0,#FALSE#,0,0,0,1\r\n"},
        {"key taken", conLlave, "1\r\n\"Biblia\"\r\n0,#TRUE#,0,0,0,1\r\n"},
        {"ghost", fantasma, "1\r\n\"Biblia\"\r\n0,#FALSE#,1,0,3,8\r\n"},
        {"virgin", virgen, "1\r\n\"Biblia\"\r\n6,#FALSE#,0,1,8,12\r\n"},
        {"no items", vacia, "0\r\n0,#FALSE#,0,0,0,1\r\n"},
    };
    for (const auto& c : casos) EXPECT_EQ(EscribirPartida(c.p), c.bytes) << c.nombre;
}

// What the reader would refuse, the writer refuses too, so no save can be one that will not load.
TEST(EscribirPartida, RefusesStatesTheReaderWouldRefuse) {
    // Each entry breaks one rule of a valid state. The LF item carries a whole line of numbers,
    // which would pass for a line of the file if written raw. The NUL item needs the s suffix,
    // since a plain literal would end at the NUL and leave the harmless "Ag".
    const struct { const char* nombre; void (*romper)(Partida&); } casos[] = {
        {"quote in item", [](Partida& p) { p.objetos.push_back("Dice \"hola\""); }},
        {"CR in item", [](Partida& p) { p.objetos.push_back("Agua\r"); }},
        {"LF in item", [](Partida& p) { p.objetos.push_back("Agua\n0,#TRUE#,0,0,0,1"); }},
        {"NUL in item", [](Partida& p) { p.objetos.push_back("Ag\0ua"s); }},
        {"tab in item", [](Partida& p) { p.objetos.push_back("Agua\tfria"); }},
        {"empty item", [](Partida& p) { p.objetos.push_back(""); }},
        {"no Windows byte", [](Partida& p) { p.objetos.push_back("Llave 日本"); }},
        {"not UTF-8", [](Partida& p) { p.objetos.push_back("Llave \xF1"); }},
        {"scene 0", [](Partida& p) { p.pantalla = 0; }},
        {"scene 13", [](Partida& p) { p.pantalla = 13; }},
        {"brew 7", [](Partida& p) { p.Brebaje = 7; }},
        {"brew -1", [](Partida& p) { p.Brebaje = -1; }},
        {"line 9", [](Partida& p) { p.Conversacion = 9; }},
        {"line -1", [](Partida& p) { p.Conversacion = -1; }},
        {"ghost flag 2", [](Partida& p) { p.HablarConFantasma = 2; }},
        {"virgin flag -1", [](Partida& p) { p.HablarConVirgen = -1; }},
        {"both flags", [](Partida& p) { p.HablarConFantasma = p.HablarConVirgen = 1; }},
        {"key 1", [](Partida& p) { p.CogiLaLlave = 1; }},
        {"32768 items", [](Partida& p) { p.objetos.assign(32768, "A"); }},
    };
    for (const auto& c : casos) {
        // A fresh state for each case, so that one broken rule cannot hide behind the one before.
        Partida p = nueva();
        c.romper(p);
        EXPECT_FALSE(PartidaValida(p)) << c.nombre;
        EXPECT_FALSE(EscribirPartida(p)) << c.nombre;
    }
}

TEST(LeerPartida, ReadsTheWritersFormAndTheLenientLineEnds) {
    // Takes its string by value, so kEjemplo itself keeps its CRs for the other cases.
    auto sinCr = [](std::string s) {
        std::erase(s, '\r');
        return s;
    };
    // Taking 2 off the size drops exactly the final CR LF. In the last case that cut comes before
    // the CRs are removed; the other way round it would also lose the 4.
    const struct { const char* nombre; std::string bytes; } casos[] = {
        {"as written", kEjemplo},
        {"LF only", sinCr(kEjemplo)},
        {"mixed", "3\n\"Biblia\"\r\n\"Llave Peque\xF1" "a\"\n\"Gusano\"\r\n1,#FALSE#,0,0,0,4\n"},
        {"no final line end", kEjemplo.substr(0, kEjemplo.size() - 2)},
        {"LF only, no final line end", sinCr(kEjemplo.substr(0, kEjemplo.size() - 2))},
    };
    for (const auto& c : casos) EXPECT_EQ(LeerPartida(c.bytes), ejemplo()) << c.nombre;
}

TEST(LeerPartida, ReadsEveryStateTheGameCanBeIn) {
    // The highest brew, line and scene together. Only one of the two dialogue flags is set,
    // because a state with both is refused.
    Partida limites;
    limites.objetos = {"Biblia", "Biblia", "¿Qué?", " con espacios ", "€™Ÿ"};
    limites.Brebaje = 6;
    limites.CogiLaLlave = -1;
    limites.HablarConVirgen = 1;
    limites.Conversacion = 8;
    limites.pantalla = 12;
    const struct { const char* nombre; std::string bytes; Partida p; } casos[] = {
        {"limits, duplicates, blanks inside quotes",
         "5\r\n\"Biblia\"\r\n\"Biblia\"\r\n\"\xBFQu\xE9?\"\r\n\" con espacios \"\r\n\"\x80\x99\x9F\"\r\n"
         "6,#TRUE#,0,1,8,12\r\n",
         limites},
        {"no items", "0\r\n0,#FALSE#,0,0,0,1\r\n", Partida{}},
    };
    for (const auto& c : casos) EXPECT_EQ(LeerPartida(c.bytes), c.p) << c.nombre;
}

TEST(LeerPartida, TakesNumbersOnlyInTheWritersForm) {
    const struct { const char* campo; bool valido; } casos[] = {
        {"4", true},   {"04", false}, {"+4", false}, {" 4", false}, {"4 ", false},
        {"4.0", false}, {"0x4", false}, {"", false}, {"-", false},  {"-0", false},
        {"4\r", false}, {"65540", false},  // wraps to 4 in 16 bits
    };
    for (const auto& c : casos) {
        // The tested text stands in the last field, the scene, and the rest of the file is valid.
        // The case "4\r" therefore ends in CR CR LF, and the empty one leaves nothing after the
        // last comma. 65540 - 65536 = 4, so a reader that narrowed before checking the range would
        // accept it.
        const std::string bytes = "1\r\n\"Biblia\"\r\n0,#FALSE#,0,0,0,"s + c.campo + "\r\n";
        EXPECT_EQ(LeerPartida(bytes).has_value(), c.valido) << '"' << c.campo << '"';
    }
}

// The writer and the reader agree on the cap: a state that fills it exactly is written and read,
// one byte more is neither.
TEST(LeerPartida, CapsTheFileAtTheSameSizeAsTheWriter) {
    Partida p;
    // Each item takes 204 bytes with quotes and line end, so 300 of them make 61200; the count
    // line adds 5 and the numbers 19, 61224 in all. The padding below fills the rest.
    p.objetos.assign(300, std::string(200, 'a'));
    auto tam = [&] { return EscribirPartida(p) ? EscribirPartida(p)->size() : 0; };
    ASSERT_LT(tam(), kMaximoBytes);
    // An ASCII letter is one byte in the file and the item count stays at 300, so each letter
    // added makes the file exactly one byte longer.
    p.objetos.back().append(kMaximoBytes - tam(), 'b');
    const auto justo = EscribirPartida(p);
    ASSERT_TRUE(justo);
    ASSERT_EQ(justo->size(), kMaximoBytes);
    EXPECT_EQ(LeerPartida(*justo), p);

    Partida mas = p;
    mas.objetos.back() += 'c';
    EXPECT_FALSE(EscribirPartida(mas));
    std::string unoMas = *justo;
    // The writer refuses this size, so the oversized file is made by hand. The first 'a' lies
    // inside the quotes of the first item, which keeps the form valid and leaves the size as the
    // only reason to refuse.
    unoMas.insert(unoMas.find('a'), "c");
    EXPECT_FALSE(LeerPartida(unoMas));
}

}  // namespace
}  // namespace garrofo
