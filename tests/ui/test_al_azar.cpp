// Random play on the real windows: seeded mouse and key input to whatever is on show, with the game's
// invariants and the windows' agreement with the models checked after every event.
// GARROFO_SEMILLA=n plays only seed n (a quarter of the events, or GARROFO_EVENTOS of them), and
// checks only that every event keeps the windows right: CTest runs seeds that once found faults
// that way. The walk timers run on real time as well, so a seed replays the same input, not
// always with the same timing.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>

#include "ayuda/banco.h"
#include "ayuda/jugador_al_azar.h"

#ifndef EVENTOS_AL_AZAR
#define EVENTOS_AL_AZAR 60000
#endif

namespace garrofo::qt::test {
namespace {

class AlAzar : public EnDirectorioVacio {};

TEST_F(AlAzar, EveryEventLeavesTheWindowsShowingTheModels) {
    constexpr int kSemillas = 4;
    int porSemilla = EVENTOS_AL_AZAR / kSemillas;
    std::vector<uint32_t> semillas;
    const char* sola = std::getenv("GARROFO_SEMILLA");
    if (sola)
        semillas.push_back(static_cast<uint32_t>(std::strtoul(sola, nullptr, 10)));
    else
        for (uint32_t s = 1; s <= kSemillas; ++s) semillas.push_back(s);
    if (const char* n = std::getenv("GARROFO_EVENTOS")) porSemilla = std::atoi(n);

    int programas = 0;
    std::map<std::string, int> modales;
    std::set<int16_t> escenas;
    std::map<std::string, std::set<std::string>> teclas;
    std::set<double> zooms;
    for (uint32_t semilla : semillas) {
        JugadorAlAzar jugador(semilla, porSemilla);
        ASSERT_EQ(jugador.Jugar(), "");
        programas += jugador.programas;
        for (const auto& [que, n] : jugador.modales) modales[que] += n;
        escenas.insert(jugador.escenas.begin(), jugador.escenas.end());
        for (const auto& [donde, t] : jugador.teclas) teclas[donde].insert(t.begin(), t.end());
        zooms.insert(jugador.zooms.begin(), jugador.zooms.end());
    }
    std::cout << "programs " << programas << ", scenes " << escenas.size() << ", zooms " << zooms.size();
    for (const auto& [que, n] : modales) std::cout << ", " << que << " " << n;
    for (const auto& [donde, t] : teclas) std::cout << ", " << t.size() << " keys in " << donde;
    std::cout << "\n";
    if (sola) return;  // one seed seldom gets everywhere

    // The player got around: it ended programs, went through several scenes, and played inside
    // every kind of modal window.
    EXPECT_GT(programas, static_cast<int>(semillas.size()));
    EXPECT_GE(escenas.size(), 6u);
    // And its keys changed the zoom: steps and the full screen factor.
    EXPECT_GE(zooms.size(), 3u);
    for (const char* m : {"diary", "safe", "end", "message box"}) EXPECT_GT(modales[m], 0) << m;
    // Every key reached the game window and the title menu, and keys reached every other window.
    EXPECT_EQ(teclas["game"], JugadorAlAzar::TodasLasTeclas());
    EXPECT_EQ(teclas["menu"], JugadorAlAzar::TodasLasTeclas());
    for (const char* v : {"diary", "safe", "end", "message box"}) EXPECT_FALSE(teclas[v].empty()) << v;
}

}  // namespace
}  // namespace garrofo::qt::test
