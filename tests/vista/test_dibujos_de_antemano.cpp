// Which pictures are drawn ahead: the scene's, the game window's figures, and the scenes next door
// as far as the budget goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/objetivos.h"
#include "vista/dibujos_de_antemano.h"
#include "vista/verbos.h"

namespace garrofo {
namespace {

bool tiene(const DibujosPorAdelantado& a, const Dibujo* d) {
    return std::find(a.dibujos.begin(), a.dibujos.end(), d) != a.dibujos.end();
}

TEST(DibujosPorAdelantado, TheSceneFirstThenTheFiguresThenTheNeighboursWithinTheBudget) {
    const int16_t escena = 1;
    const std::vector<int16_t> vecinas = EscenasVecinas(escena);
    ASSERT_GE(vecinas.size(), 2u);
    const Dibujo* propia = DibujoDe(HolderDeEscena(escena));

    // Each neighbour takes just over half the budget: one of them fits.
    const auto a = DibujosDeLaEscena(escena, [](const Dibujo&) { return kBytesDeVecinas / 2 + 1; });
    EXPECT_EQ(a.dibujos.front(), propia);
    for (const VerboDelJuego& v : kVerbos) EXPECT_TRUE(tiene(a, &DibujoDe(v.figura)));
    EXPECT_TRUE(tiene(a, DibujoDe(HolderDeEscena(vecinas[0]))));
    EXPECT_FALSE(tiene(a, DibujoDe(HolderDeEscena(vecinas[1]))));
    EXPECT_EQ(a.escenas, (std::set<const Dibujo*>{propia, DibujoDe(HolderDeEscena(vecinas[0]))}));

    // Exactly the budget for them all: every one.
    const auto b = DibujosDeLaEscena(
        escena, [&](const Dibujo&) { return kBytesDeVecinas / static_cast<long long>(vecinas.size()); });
    for (int16_t n : vecinas) EXPECT_TRUE(b.escenas.count(DibujoDe(HolderDeEscena(n)))) << n;
    EXPECT_EQ(b.escenas.size(), vecinas.size() + 1);
}

TEST(DibujosPorAdelantado, TheTitleMenuLeadsToTheFirstScene) {
    // While the program starts only what its first window shows.
    EXPECT_EQ(DibujosDelTitulo().dibujos, std::vector<const Dibujo*>{&DibujoDe(Figura::Titulo)});
    const auto a = DibujosDelInicio();
    EXPECT_EQ(a.dibujos.front(), &DibujoDe(Figura::Titulo));
    EXPECT_EQ(a.escenas, (std::set<const Dibujo*>{DibujoDe(HolderDeEscena(1))}));
    EXPECT_TRUE(tiene(a, &DibujoDe(Figura::Fantasma)));
}

}  // namespace
}  // namespace garrofo
