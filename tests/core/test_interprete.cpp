// Answers to finished sentences: item descriptions, scene rows, fallbacks, the brew.
#include <gtest/gtest.h>

#include <map>

#include "jugador.h"
#include "story/filas.h"
#include "story/interprete.h"

namespace garrofo::test {
namespace {

// Runs the sentence `linea` in scene `escena` as if it had just been completed.
void decir(Banco& b, int16_t escena, std::string_view linea) {
    // Writes the sentence straight into the label, skipping verbs and hotspots, so a test can run
    // sentences that no series of clicks would build, such as "Mirar Hablar con".
    b.j().pantalla = escena;
    b.j().acciones.caption = linea;
    EjecutarAccion(b.p);
}

TEST(Interprete, Replies) {
    const struct { int16_t escena; const char* linea; const char* empieza; } casos[] = {
        {7, "Mirar biblia", "¡Pues una biblia de mierda!"},  // any case, any scene
        {12, "MIRAR LLAVE PEQUEÑA", "Es la llave esa de mierda"},
        {1, "Mirar Casa", "Mmm... Cojonudo."},
        {2, "Hablar con Tumba 1", "¿Te he contado aquella vez"},
        {1, "Ir a Biblia", "...Pos vale..."},
        {1, "Mirar Luna", "Es la luna, con cara de imbecil"},
        {4, "Ir a Puerta", "¡Coño, está cerrada!"},
        {9, "Mirar Armario", "¿Que crees que es un rinoceronte?"},
        {13, "Mirar Agua", "Pues agua. Ya ves..."},  // no scene: only the common rows
        {13, "Ir a Casa", "...Pos vale..."},
        {2, "Mirar Hablar con", "Mmm... Cojonudo."},  // MIRAR is tested first
    };
    // A new program for each sentence, since an answer can change the scene or the inventory that
    // the next one would meet.
    for (const auto& c : casos) {
        Banco b;
        decir(b, c.escena, c.linea);
        EXPECT_TRUE(b.j().resultado.caption.starts_with(c.empieza)) << c.linea << " -> " << b.j().resultado.caption;
        EXPECT_TRUE(b.j().resultado.visible);
        EXPECT_EQ(b.j().acciones.caption, c.linea);  // the sentence stays on show
    }
}

TEST(Interprete, ContienePalabras) {
    // A word that is followed by another must be found with its space: "IR A" fails on "Mirar
    // Pasillo", where IR runs straight into AR. The last word needs no space after it, so "CON" is
    // found inside "Conejo". Case is ignored, and an empty pattern matches nothing.
    const struct { const char* palabras; const char* frase; bool si; } casos[] = {
        {"MIRAR", "Mirar Casa", true},
        {"HABLAR CON", "Usar Luna con Biblia", false},  // "HABLAR " is missing
        {"HABLAR CON", "Hablar con Tumba 1", true},
        {"IR A", "Ir a Pasillo", true},
        {"IR A", "Mirar Pasillo", false},                // no "IR "
        {"IR A", "Coger hierro", false},
        {"MIRAR", "", false},
        {"", "Mirar", false},
        {"CON", "Coger Conejo", true},                   // no word boundaries
        {"A", "usar LUNA", true},
    };
    for (const auto& c : casos) EXPECT_EQ(ContienePalabras(c.palabras, c.frase), c.si) << c.palabras << " / " << c.frase;
}

TEST(Interprete, RandomRefusalsCoverAllFiveAndFollowTheClock) {
    std::map<std::string, int> vistas;
    // 200 clock readings, 37 seconds apart, shared among five texts give about 40 each, so asking
    // for more than 10 leaves ample room for an uneven spread.
    for (long s = 0; s < 200; ++s) {
        Banco b;
        b.tk.segundos = s * 37;
        decir(b, 1, "Usar Luna con Biblia");
        ++vistas[b.j().resultado.caption];
        // A second program at the same second gets a different refused sentence; equal replies
        // show that the choice hangs on the clock and not on the wording.
        Banco otra;
        otra.tk.segundos = s * 37;
        decir(otra, 1, "Coger Luna");
        EXPECT_EQ(otra.j().resultado.caption, b.j().resultado.caption);  // same second, same refusal
    }
    const auto textos = RespuestasAlAzar();
    // Compare the sizes before the loop below: operator[] there adds an entry for a text that was
    // never seen, which would hide its absence from this check. A reply outside the list would
    // also show here, as one key too many.
    EXPECT_EQ(vistas.size(), textos.size());
    for (std::string_view t : textos) EXPECT_GT(vistas[std::string(t)], 10) << t;
}

TEST(Interprete, IngredientsCountOnlyWhenNew) {
    Banco b;
    decir(b, 2, "Coger Tierra");
    EXPECT_EQ(b.j().Brebaje, 1);
    decir(b, 2, "Coger Tierra");
    EXPECT_EQ(b.j().Brebaje, 1);
    EXPECT_EQ(b.j().resultado.caption, "Mejor no.");
    decir(b, 6, "Coger Sofá");  // the small key is no ingredient
    decir(b, 6, "Coger Sofá");
    EXPECT_EQ(b.j().resultado.caption, "Mejor no.");
    EXPECT_EQ(b.j().Brebaje, 1);
    // The bible from the start, the earth and the small key; the refused second takes added
    // nothing.
    EXPECT_EQ(b.j().objetos.Count(), 3);
}

TEST(Interprete, TheSixthIngredientMakesTheBrewOnce) {
    const struct { int16_t escena; const char* linea; } tomas[] = {
        {12, "COGER CHARCO"}, {6, "MIRAR NEVERA"}, {8, "MIRAR BOTIQUÍN"},
        {9, "USAR ARMARIO"}, {10, "COGER SOFÁ"}, {2, "COGER TIERRA"},
    };
    Banco b;
    for (const auto& t : tomas) decir(b, t.escena, t.linea);
    // Six new ingredients leave 1 here, not 6: completing the set also changes the counter.
    EXPECT_EQ(b.j().Brebaje, 1);
    EXPECT_EQ(b.j().resultado.caption, std::string(kTodosLosIngredientes));
    EXPECT_EQ(b.j().objetos.entries.back(), "Brebaje");
    for (const auto& t : tomas) decir(b, t.escena, t.linea);  // all held already
    EXPECT_EQ(b.j().Brebaje, 1);
    // The bible, six ingredients and the brew make 8. A second brew would make it 9.
    EXPECT_EQ(b.j().objetos.Count(), 8);
}

TEST(Interprete, MoonAndVirgin) {
    Banco b;
    Juego& j = b.j();
    j.objetos.AddItem("Brebaje");
    j.objetos.AddItem("Tarro");
    decir(b, 2, "Usar Brebaje con Virgen");  // not yet the moon brew: a refusal, no end
    EXPECT_TRUE(b.tk.modales.empty());
    decir(b, 1, "Usar Brebaje con Luna");
    // The plain brew leaves its place in the middle and the moon brew joins at the end, so Tarro
    // moves up.
    EXPECT_EQ(j.objetos.entries, (std::vector<std::string>{"Biblia", "Tarro", "Brebaje Lunar"}));
    // The sentence still contains "Brebaje" and "Luna", but the plain brew is gone, so the list
    // must stay at three entries.
    decir(b, 1, "Usar Luna con Brebaje Lunar");
    EXPECT_EQ(j.objetos.Count(), 3);
    decir(b, 2, "Usar Brebaje Lunar con Virgen");
    EXPECT_EQ(b.tk.modales, std::vector<Ventana>{Ventana::YasTa});
    EXPECT_TRUE(b.p.terminado);  // the fake closed the end window with its close box
}

TEST(Interprete, ConditionOfTheSafe) {
    Banco b;
    decir(b, 11, "Usar Caja Fuerte");
    EXPECT_EQ(b.tk.modales, std::vector<Ventana>{Ventana::CajaFuerte});
    EXPECT_TRUE(b.j().resultado.visible);
    EXPECT_EQ(b.j().resultado.caption, "");
    // With the key marked as taken, the same sentence must be refused and the list of modal
    // windows must not grow.
    b.j().CogiLaLlave = -1;
    decir(b, 11, "Usar Caja Fuerte");
    EXPECT_EQ(b.tk.modales.size(), 1u);
    EXPECT_EQ(b.j().resultado.caption, "Mejor no.");
}

TEST(Interprete, TheSameSentenceInDifferentScenes) {
    const struct { int16_t desde, hacia; } casos[] = {{4, 5}, {5, 7}, {7, 5}, {10, 11}, {11, 10}};
    for (const auto& c : casos) {
        Banco b;
        decir(b, c.desde, "Ir a Pasillo");
        EXPECT_EQ(b.j().pantalla, c.hacia) << c.desde;
    }
}

TEST(Inventario, TakeAndRemove) {
    Banco b;
    Juego& j = b.j();
    // The mixed case, the longer name that begins with "Brebaje" and the duplicate each test one
    // part of the name comparison.
    j.objetos.entries = {"Biblia", "LLAVE PEQUEÑA", "Brebaje Lunar", "Brebaje", "Brebaje"};
    // The match ignores case for Ñ as well as for plain letters; folding only ASCII would miss the
    // entry and add a second key.
    EXPECT_FALSE(CogerObjeto(j, "Llave Pequeña"));
    EXPECT_EQ(j.resultado.caption, "Mejor no.");
    EXPECT_FALSE(j.resultado.visible);  // the refusal keeps the visibility
    EXPECT_TRUE(CogerObjeto(j, "Llave Pequena"));  // a plain n is another name
    // Takes out one of the two equal entries, whatever its case, and compares whole names, so
    // "Brebaje Lunar" stays.
    QuitarObjeto(j, "brebaje");
    EXPECT_EQ(j.objetos.entries,
              (std::vector<std::string>{"Biblia", "LLAVE PEQUEÑA", "Brebaje Lunar", "Brebaje", "Llave Pequena"}));
    QuitarObjeto(j, "Gusano");
    EXPECT_EQ(j.objetos.Count(), 5);
}

}  // namespace
}  // namespace garrofo::test
