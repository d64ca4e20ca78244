// The monk's walk: steps of 30 twips, overshoot, limits, frames.
#include <gtest/gtest.h>

#include "jugador.h"

namespace garrofo::test {
namespace {

struct Caso {
    int16_t escena;
    float desde;
    int16_t destino;
    float hasta;
    Holder frame;
};

TEST(Caminar, WhereTheMonkStops) {
    const Caso casos[] = {
        {1, 980, 3000, 3020, Holder::Prota1},   // first 980 + 30k at or past the target
        {1, 980, 8000, 7000, Holder::Prota1},   // right limit
        {2, 1440, 7020, 4000, Holder::Prota1},  // short of the Virgin
        {8, 1440, 7020, 4000, Holder::Prota1},  // short of the ghost
        {12, 2540, 100, 1600, Holder::Prota3},  // left limit
        {1, 3000, 3000, 3030, Holder::Prota1},  // a target on the edge is a step to the right
        {1, 3000, 2990, 2970, Holder::Prota3},  // overshoot to the left
        {7, 6040, 6500, 6000, Holder::Prota1},  // placed beyond the limit: back to it at once
        {7, 6040, 5000, 4990, Holder::Prota3},  // ... and a walk to the left goes normally
    };
    for (const Caso& c : casos) {
        Banco b;
        Jugador yo{b};
        Juego& j = b.j();
        j.pantalla = c.escena;
        j.Image3.left = c.desde;
        EmpezarCamino(j, c.destino);
        yo.Esperar();
        EXPECT_FALSE(j.Timer1.enabled);
        EXPECT_EQ(j.Image3.left, c.hasta) << "scene " << c.escena << " to " << c.destino;
        EXPECT_EQ(j.Image3.picture, c.frame) << "scene " << c.escena << " to " << c.destino;
        EXPECT_FALSE(j.TimerAndando.enabled || j.AndandoAtras.enabled);
    }
}

TEST(Caminar, FramesAlternateAndPhasesPersist) {
    Banco b;
    Juego& j = b.j();
    EmpezarCamino(j, 5000);
    PasoDeCamino(j);
    EXPECT_TRUE(j.TimerAndando.enabled);
    EXPECT_EQ(j.Image3.picture, Holder::Prota1);  // the first frame change waits for its timer
    std::vector<Holder> frames;
    for (int i = 0; i < 4; ++i) {
        TickAndando(j);
        frames.push_back(j.Image3.picture);
    }
    EXPECT_EQ(frames, (std::vector<Holder>{Holder::Prota1, Holder::Prota2, Holder::Prota1, Holder::Prota2}));
    EXPECT_EQ(j.Andando, 0);
    TickAndando(j);
    EXPECT_EQ(j.Andando, -1);
    // Turning: the press stops the right animation, the next step starts the left one.
    EmpezarCamino(j, 100);
    EXPECT_FALSE(j.TimerAndando.enabled);
    PasoDeCamino(j);
    EXPECT_TRUE(j.AndandoAtras.enabled);
    TickAndandoAtras(j);
    EXPECT_EQ(j.Image3.picture, Holder::Prota3);
    EXPECT_FALSE(j.TimerAndando.enabled);
}

TEST(Caminar, ASceneChangeStopsTheWalk) {
    Banco b;
    Juego& j = b.j();
    EmpezarCamino(j, 7000);
    PasoDeCamino(j);
    IrAPantalla(j, 4, 1440, Holder::Prota1, Cambio::Igual, Cambio::Igual);
    EXPECT_FALSE(j.Timer1.enabled || j.TimerAndando.enabled || j.AndandoAtras.enabled);
    EXPECT_EQ(j.Image3.left, 1440);
}

TEST(Caminar, NoSceneNoStep) {
    Banco b;
    Juego& j = b.j();
    j.pantalla = 0;
    EmpezarCamino(j, 5000);
    PasoDeCamino(j);
    EXPECT_EQ(j.Image3.left, 980);
    EXPECT_TRUE(j.Timer1.enabled);
}

}  // namespace
}  // namespace garrofo::test
