// Random play on the real windows: seeded mouse and key input to whatever is on show, with the game's
// invariants and the windows' agreement with the models checked after every event.
// GARROFO_SEMILLA=n plays only seed n (a quarter of the events, or GARROFO_EVENTOS of them), and
// checks only that every event keeps the windows right: CTest runs seeds that once found faults
// that way. The walk goes by the player's own clock, so a seed replays the same path on a loaded
// machine as on a quiet one. GARROFO_DENTRO=1 draws the side windows inside the game window,
// as on Wayland. GARROFO_PLAZO=s is the time budget: CTest gives it below the test's timeout, so a
// loaded machine plays fewer events and says so, instead of being stopped without a word.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>

#include "ayuda/banco.h"
#include "ayuda/jugador_al_azar.h"
#include "ui/qt/ventanas/velo.h"

#ifndef EVENTOS_AL_AZAR
#define EVENTOS_AL_AZAR 60000
#endif

namespace garrofo::qt::test {
namespace {

class AlAzar : public EnDirectorioVacio {};

TEST_F(AlAzar, EveryEventLeavesTheWindowsShowingTheModels) {
    constexpr uint32_t kSemillas = 4;
    // Four seeds nearly always get everywhere between them; where they do not, a few more seeds
    // are played until they have.
    constexpr uint32_t kSemillasDeMas = 4;
    int porSemilla = EVENTOS_AL_AZAR / static_cast<int>(kSemillas);
    const char* sola = std::getenv("GARROFO_SEMILLA");
    if (const char* n = std::getenv("GARROFO_EVENTOS")) porSemilla = std::atoi(n);
    if (std::getenv("GARROFO_DENTRO")) DibujarDentroSiempre(true);
    auto hasta = JugadorAlAzar::Reloj::time_point::max();
#ifdef PLAZO_AL_AZAR
    hasta = JugadorAlAzar::Reloj::now() + std::chrono::seconds(PLAZO_AL_AZAR);
#endif
    if (const char* s = std::getenv("GARROFO_PLAZO"))
        hasta = JugadorAlAzar::Reloj::now() + std::chrono::seconds(std::atoi(s));
    bool sinTiempo = false;

    int programas = 0;
    int semillas = 0;
    std::map<std::string, int> modales;
    std::set<int16_t> escenas;
    std::map<std::string, std::set<std::string>> teclas;
    std::set<double> zooms;
    const auto jugar = [&](uint32_t semilla) {
        // Each seed starts as on a machine that never ran the game, as it does when played alone:
        // no preferences, no saved game.
        QFile::remove(QSettings("Pelufrax Juegos", "Garrofo 3").fileName());
        QTemporaryDir carpeta;
        EXPECT_TRUE(carpeta.isValid() && QDir::setCurrent(carpeta.path()));
        ++semillas;
        JugadorAlAzar jugador(semilla, porSemilla, hasta);
        const std::string fallo = jugador.Jugar();
        if (jugador.SinTiempo()) {
            sinTiempo = true;
            std::cout << "seed " << semilla << ": the time budget ran out after " << jugador.Jugados() << " of "
                      << jugador.Limite() << " events\n";
        }
        programas += jugador.programas;
        for (const auto& [que, n] : jugador.modales) modales[que] += n;
        escenas.insert(jugador.escenas.begin(), jugador.escenas.end());
        for (const auto& [donde, t] : jugador.teclas) teclas[donde].insert(t.begin(), t.end());
        zooms.insert(jugador.zooms.begin(), jugador.zooms.end());
        return fallo;
    };
    // The player got around: it went through several scenes, its keys changed the zoom (steps and
    // the full screen factor), it played inside every kind of modal window, every key reached the
    // game window and the title menu, and keys reached every other window.
    const auto faltan = [&] {
        std::vector<std::string> f;
        if (escenas.size() < 6) f.push_back("scenes");
        if (zooms.size() < 3) f.push_back("zooms");
        for (const char* m : {"diary", "safe", "end", "message box"}) {
            if (modales[m] == 0) f.push_back(std::string(m) + " shown");
            if (teclas[m].empty()) f.push_back(std::string("keys in ") + m);
        }
        for (const char* v : {"game", "menu"})
            if (teclas[v] != JugadorAlAzar::TodasLasTeclas()) f.push_back(std::string("every key in ") + v);
        return f;
    };

    uint32_t semilla = sola ? static_cast<uint32_t>(std::strtoul(sola, nullptr, 10)) : 1;
    ASSERT_EQ(jugar(semilla), "");
    while (!sola && !sinTiempo &&
           (++semilla <= kSemillas || (semilla <= kSemillas + kSemillasDeMas && !faltan().empty()))) {
        ASSERT_EQ(jugar(semilla), "");
    }
    std::cout << "seeds " << semillas << ", programs " << programas << ", scenes " << escenas.size()
              << ", zooms " << zooms.size();
    for (const auto& [que, n] : modales) std::cout << ", " << que << " " << n;
    for (const auto& [donde, t] : teclas) std::cout << ", " << t.size() << " keys in " << donde;
    std::cout << "\n";
    if (sola) return;  // one seed seldom gets everywhere
    // Cut short by a loaded machine, the play checked every event it made but may not have got
    // everywhere: say what it missed; a quiet machine's run is the one that holds it to that.
    if (sinTiempo) {
        for (const std::string& f : faltan()) std::cout << "not reached in the time budget: " << f << "\n";
        return;
    }

    EXPECT_GT(programas, static_cast<int>(kSemillas));
    EXPECT_EQ(faltan(), std::vector<std::string>{});
}

}  // namespace
}  // namespace garrofo::qt::test
