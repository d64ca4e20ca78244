// Random play: many seeded events a player could cause, with the game's invariants checked after
// each one.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "en_directorio.h"
#include "invariantes.h"
#include "jugador.h"
#include "save/partida.h"
#include "story/filas.h"
#include "side/caja.h"
#include "side/diario.h"
#include "side/fin.h"
#include "programa/primero.h"
#include "programa/ventanas_laterales.h"
#include "programa/guardar_cargar.h"

namespace garrofo::test {
namespace {


// Plays the game from a seed: Evento draws one action among verbs, hotspots, actors, list entries,
// timer ticks and menu trips, and carries it out through the same functions as the windows. Modal
// windows are played from inside the call that opens them, through the toolkit's enModal hook.
// When the program ends, a new Banco replaces the old one and the count of games goes up. The test
// at the end checks the invariants after each event.
class Azar {
public:
    explicit Azar(uint32_t semilla) : rng_(semilla) { nuevaPartida(); }

    // One event; false once the program has ended and a new one had to start.
    void Evento() {
        // This refers into the current Banco, which nuevaPartida destroys. That is why the restart
        // waits until after the switch, even if the game ends halfway through a case.
        Juego& j = b_->j();
        switch (entre(0, 15)) {
            case 13:
            case 14:
            case 15: intentarFila(); break;
            case 0: PulsarVerbo(b_->p, static_cast<Verbo>(entre(0, 4))); break;
            case 12:  // a whole sentence at once: a verb and names from the scene, list and actors
                PulsarVerbo(b_->p, static_cast<Verbo>(entre(0, 4)));
                // Stops early once the sentence awaits no more names, so a verb that takes one
                // name does not get a second press as a stray click.
                for (int n = 0; n < 2 && PickEsperado(j); ++n) {
                    if (entre(0, 1)) pulsarHotspot();
                    else if (j.objetos.Count() > 0) ElegirDeLista(b_->p, entre(0, j.objetos.Count() - 1));
                    if (j.Virgen.visible && entre(0, 3) == 0) PulsarActor(b_->p, Actor::Virgen);
                    if (j.Fantasma.visible && entre(0, 3) == 0) PulsarActor(b_->p, Actor::Fantasma);
                }
                break;
            case 1:
            case 2: pulsarHotspot(); break;
            case 3: PulsarEscena(b_->p, 15.0f * entre(0, 548), 15.0f * entre(0, 398)); break;
            case 4: MoverSobreEscena(j, 15.0f * entre(0, 548), 15.0f * entre(0, 398)); break;
            case 5: {
                const Actor a = entre(0, 1) ? Actor::Virgen : Actor::Fantasma;
                const Imagen& im = a == Actor::Virgen ? j.Virgen : j.Fantasma;
                if (!im.visible) break;  // hidden images take no clicks
                if (entre(0, 1)) PulsarActor(b_->p, a);
                else MoverSobreActor(j, a);
                break;
            }
            case 6:
                if (j.objetos.Count() > 0) ElegirDeLista(b_->p, entre(0, j.objetos.Count() - 1));
                break;
            case 7: PulsarSiguiente(j); break;
            case 8:
            case 9:
                for (int n = entre(1, 40); n > 0; --n) tick();
                break;
            case 10:  // to the title menu and back, perhaps saving or loading on the way
                PulsarPalMenu(b_->p);
                if (entre(0, 3) == 0) PulsarHistoria(b_->p);
                if (entre(0, 19) == 0) PulsarGuardar(b_->p);  // a save syncs the disk: now and then
                if (entre(0, 9) == 0) PulsarCargar(b_->p);
                // A successful load already puts the game window on show, so Jugar is pressed only
                // if the menu is still there.
                if (b_->tk.Visible(Ventana::Primero)) PulsarJugar(b_->p);
                break;
            // Any second of a day. The random refusals follow this clock, so moving it varies the
            // replies.
            case 11: b_->tk.segundos = entre(0, 86399); break;
        }
        if (b_->p.terminado) nuevaPartida();
    }

    const Juego& juego() { return b_->j(); }
    int partidas() const { return partidas_; }

private:
    // The range includes both ends and needs a <= z. mt19937 gives the same numbers everywhere,
    // but the distribution is left to the standard library, so a failing seed may play out
    // differently with another one.
    int entre(int a, int z) { return std::uniform_int_distribution<int>(a, z)(rng_); }

    void nuevaPartida() {
        b_ = std::make_unique<Banco>();
        // The hook has to be in place before play starts. It reads b_ when called, so it acts on
        // the program whose modal window is open.
        b_->tk.enModal = [this](Ventana v) { enModal(v); };
        PulsarJugar(b_->p);
        ++partidas_;
    }

    void pulsarHotspot() {
        std::vector<const Hotspot*> aqui;
        for (const Hotspot& h : Hotspots())
            if (h.escena == b_->j().pantalla && h.EnClic()) aqui.push_back(&h);
        // Relies on the scene having at least one hotspot that can be pressed; with none, entre
        // would get the range 0 to -1.
        const Hotspot& h = *aqui[entre(0, static_cast<int>(aqui.size()) - 1)];
        // Picks a multiple of 15 inside the rectangle. With x1 = 700, 700 / 15 truncates to 46,
        // and adding 1 gives 47 * 15 = 705, just past the edge; x2 is rounded down. Where
        // rectangles overlap, the press may still go to another hotspot.
        PulsarEscena(b_->p, 15.0f * entre(static_cast<int>(h.x1 / 15) + 1, static_cast<int>(h.x2 / 15)),
                     15.0f * entre(static_cast<int>(h.y1 / 15) + 1, static_cast<int>(h.y2 / 15)));
    }

    // Clicks a sentence that a row of the current scene knows, when its names are at hand, so the
    // random player gets deep into the story.
    void intentarFila() {
        Juego& j = b_->j();
        const auto filas = FilasDeEscena(j.pantalla);
        if (filas.empty()) return;
        const Fila& fila = filas[entre(0, static_cast<int>(filas.size()) - 1)];
        const std::string frase(fila.frases[entre(0, static_cast<int>(fila.frases.size()) - 1)]);
        for (int v = 0; v < 5; ++v) {
            const Verbo verbo = static_cast<Verbo>(v);
            // A scratch program shows what text each verb writes, without disturbing the sentence
            // in the real game.
            Banco prueba;
            PulsarVerbo(prueba.p, verbo);
            const std::string prefijo = Mayusculas(prueba.j().acciones.caption);
            if (!frase.starts_with(prefijo)) continue;
            std::vector<std::string> nombres;
            const std::string resto = frase.substr(prefijo.size());
            // Only Usar joins two names. For "USAR BREBAJE LUNAR CON VIRGEN" the rest is "BREBAJE
            // LUNAR CON VIRGEN" and con is 13: the first 13 characters are one name, and the other
            // starts at 18, past the five of " CON ". Without it, substr up to npos takes the
            // whole rest.
            const size_t con = verbo == Verbo::Usar ? resto.find(" CON ") : std::string::npos;
            nombres.push_back(resto.substr(0, con));
            if (con != std::string::npos) nombres.push_back(resto.substr(con + 5));
            PulsarVerbo(b_->p, verbo);
            for (const std::string& n : nombres) elegirNombre(n);
            return;
        }
    }

    // Looks among the scene's hotspots first, then the visible actors, then the inventory, and
    // presses the first match. The name must be in capitals, as the rows hold it. If nothing
    // matches, no click is made and the sentence stays unfinished.
    void elegirNombre(const std::string& nombre) {
        Juego& j = b_->j();
        for (const Hotspot& h : Hotspots()) {
            float x = 0, y = 0;
            if (h.escena == j.pantalla && h.EnClic() && Mayusculas(h.nombre) == nombre &&
                PuntoDe(h.escena, h.nombre, x, y))
                return PulsarEscena(b_->p, x, y);
        }
        if (nombre == "VIRGEN" && j.Virgen.visible) return PulsarActor(b_->p, Actor::Virgen);
        if (nombre == "FANTASMA" && j.Fantasma.visible) return PulsarActor(b_->p, Actor::Fantasma);
        for (int i = 0; i < j.objetos.Count(); ++i)
            if (Mayusculas(j.objetos.entries[i]) == nombre) return ElegirDeLista(b_->p, i);
    }

    void tick() {
        Juego& j = b_->j();
        // A walk advances on each tick, while the other two timers fire about once in six, and
        // only if enabled, as a stopped timer would not.
        if (j.Timer1.enabled) PasoDeCamino(j);
        if (j.TimerAndando.enabled && entre(0, 5) == 0) TickAndando(j);
        if (j.AndandoAtras.enabled && entre(0, 5) == 0) TickAndandoAtras(j);
    }

    void enModal(Ventana v) {
        // Visibility is tested before each action because a press can close the window, as the
        // safe may when it opens.
        for (int n = entre(0, 12); n > 0 && b_->tk.Visible(v); --n) {
            if (entre(0, 2) == 0) tick();  // timers go on behind a modal window
            switch (v) {
                case Ventana::LibroAbierto:
                    if (entre(0, 1)) PulsarSiguientePagina(b_->p.diario);
                    else PulsarAnteriorPagina(b_->p.diario);
                    break;
                case Ventana::CajaFuerte: {
                    // Lean towards the right symbols so the safe does get opened.
                    const auto botones = BotonesDeLaCaja();
                    // Half the time the random symbol gives way to the one whose paso follows the
                    // steps already right in bien. With bien at 2 that is the symbol with paso 3.
                    // Pure chance among ten would rarely complete the series.
                    Simbolo s = botones[entre(0, 9)].simbolo;
                    if (entre(0, 1))
                        for (const BotonSimbolo& bs : botones)
                            if (bs.paso == b_->p.caja.bien + 1) s = bs.simbolo;
                    PulsarSimbolo(b_->p, s);
                    break;
                }
                default: break;
            }
        }
        // The window may have closed during the loop, and then there is no button left to press.
        if (!b_->tk.Visible(v)) return;
        const bool cruz = entre(0, 1);
        switch (v) {
            case Ventana::LibroAbierto: cruz ? CerrarDiario(b_->p) : PulsarYaLoHeLeido(b_->p); break;
            case Ventana::CajaFuerte: cruz ? CerrarCaja(b_->p) : NiPutaIdea(b_->p); break;
            case Ventana::YasTa: cruz ? CerrarFin(b_->p) : PulsarFin(b_->p); break;
            default: break;
        }
    }

    std::mt19937 rng_;
    std::unique_ptr<Banco> b_;
    int partidas_ = 0;
};

class JuegoAlAzar : public EnDirectorio {};  // its saves stay in a directory of its own

TEST_F(JuegoAlAzar, InvariantsHoldAfterEveryEvent) {
    // Ten seeds of 10,000 events make 100,000 checked states. The seed and event number in the
    // failure message say where to resume.
    constexpr int kSemillas = 10, kEventos = 10'000;
    std::set<int16_t> escenas;
    int partidas = 0;
    for (uint32_t semilla = 1; semilla <= kSemillas; ++semilla) {
        Azar azar(semilla);
        for (int e = 0; e < kEventos; ++e) {
            azar.Evento();
            const std::string rotas = InvariantesRotas(azar.juego());
            ASSERT_EQ(rotas, "") << "seed " << semilla << ", event " << e;
            escenas.insert(azar.juego().pantalla);
        }
        partidas += azar.partidas();
    }
    // The random player got around: it saw every scene and finished some games.
    EXPECT_EQ(escenas.size(), 12u);
    // Each player counts its first game, so the total would be exactly 10 if none had ended; a
    // larger one means at least one restart.
    EXPECT_GT(partidas, kSemillas);
}

}  // namespace
}  // namespace garrofo::test
