// Autosaves: what is written and when, one file per game, the newest five kept, a folder that
// cannot be written, "Continuar", and files that survive a kill at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "en_directorio.h"
#include "jugador.h"
#include "programa/escritor.h"
#include "programa/partidas.h"
#include "programa/primero.h"
#include "save/autoguardados.h"
#include "save/partida.h"
#include "side/fin.h"
#include "programa/ventanas_laterales.h"
#include "programa/guardar_cargar.h"
#include "programa/sesion.h"
#include "vista/partidas.h"

namespace garrofo::test {
namespace {

namespace fs = std::filesystem;
using V = garrofo::Verbo;

// Runs each job at once, on the caller's thread.
class EscritorAlMomento : public Escritor {
public:
    explicit EscritorAlMomento(Programa& p) : p_(p) {}
    // Runs the job and hands its result straight to `h`, so a failure is already reported to the
    // program when this returns. The count goes up before the job runs: failed writes are in it
    // too.
    void Encargar(Trabajo t, Hecho h) override {
        ++trabajos;
        h(p_, t());
    }
    // No job is ever pending here, so there is nothing to wait for; the count lets a test see that
    // the program asked.
    void Esperar() override { ++esperas; }
    int trabajos = 0, esperas = 0;

private:
    Programa& p_;
};

// The raw bytes, line ends included, so two saves can be compared exactly. A file that cannot be
// opened reads as an empty string.
std::string Contenido(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement: a last_write_time set afterwards
// is not undone by a late flush. The parent folder must exist.
void Escribir(const fs::path& f, const std::string& bytes) { std::ofstream(f, std::ios::binary) << bytes; }

class Autoguardados : public EnDirectorio {
protected:
    // The base goes first: it makes `dir_`, which the path is built on. The autosave folder itself
    // is not created here, so a test can start without one.
    void SetUp() override {
        EnDirectorio::SetUp();
        carpeta_ = (dir_ / "datos/garrofo3/autoguardados").string();
    }
    void Empezar(Banco& b, EscritorAlMomento& e) { EmpezarAutoguardados(b.p, e, carpeta_); }
    // Qualified because inside the fixture the bare name means the class, not the function that
    // lists the folder.
    std::vector<FicheroGuardado> Lista() { return garrofo::Autoguardados(carpeta_); }
    // A walk to another scene, as one event of the front-end with its timers run out.
    static void IrA(Banco& b, std::string_view sitio) {
        // The verb, the press and the ticks of the walk all run inside one Atender, so the event
        // ends with the monk already in the new scene.
        b.s.Atender([&b, sitio](Programa&) {
            Jugador j{b};
            j.Hacer(V::Abrir, sitio);
            j.Esperar();
        });
    }

    std::string carpeta_;
};

// Counts jobs to tell when an autosave is made, and compares its file with the one PulsarGuardar
// writes from the same state to tell what is in it.
TEST_F(Autoguardados, EachSceneChangeRewritesTheGamesFileWithWhatGuardarWrites) {
    Banco b;
    EscritorAlMomento e(b.p);
    Empezar(b, e);
    b.s.Atender(PulsarJugar);
    EXPECT_EQ(e.trabajos, 0) << "a game just begun has nothing new";

    IrA(b, "Cementerio");
    ASSERT_EQ(b.j().pantalla, 2);
    ASSERT_EQ(Lista().size(), 1u);
    b.s.Atender(PulsarGuardar);
    // `partida` is a relative path, so it lands in the test's own directory, which is the current
    // one.
    EXPECT_EQ(Contenido(Lista()[0].ruta), Contenido("partida"));

    // The item changes the game but not the scene. It stays unsaved until the walk to "Principal",
    // whose file must then match a fresh `partida` with the item in it.
    b.s.Atender([](Programa& p) { p.juego().objetos.AddItem("Gusano"); });
    EXPECT_EQ(e.trabajos, 1) << "no change of scene, no autosave";
    IrA(b, "Principal");
    ASSERT_EQ(b.j().pantalla, 1);
    ASSERT_EQ(Lista().size(), 1u) << "the same game keeps its one file";
    b.s.Atender(PulsarGuardar);
    EXPECT_EQ(Contenido(Lista()[0].ruta), Contenido("partida"));
    // One job for each of the two walks: the two presses of Guardar do not go through the writer.
    EXPECT_EQ(e.trabajos, 2);
}

TEST_F(Autoguardados, TheWaysOutWriteAndWaitButFinDoesNot) {
    const struct {
        const char* nombre;
        void (*salir)(Programa&);
        // Whether this way out must leave an autosave of a changed game.
        bool guarda;
    } casos[] = {
        {"Salir", PulsarSalir, true},
        {"the menu's close box", CerrarPrimero, true},
        {"the game's close box", CerrarJuego, true},
        {"Fin", PulsarFin, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one directory, so each starts by clearing what the one before it wrote.
        fs::remove_all(carpeta_);
        Banco b;
        EscritorAlMomento e(b.p);
        Empezar(b, e);
        b.s.Atender(PulsarJugar);
        // A game just begun has nothing new to write, so without this change the ways out that
        // save would leave no file either.
        b.s.Atender([](Programa& p) { p.juego().objetos.AddItem("Gusano"); });
        b.s.Atender(c.salir);
        EXPECT_EQ(b.tk.terminaciones, 1);
        // At least one, not exactly one: what matters is that the wait was asked for, not how
        // often.
        EXPECT_GE(e.esperas, 1) << "the program waits for the writes before it ends";
        if (!c.guarda) {
            EXPECT_TRUE(Lista().empty());
            continue;
        }
        ASSERT_EQ(Lista().size(), 1u);
        const Lectura l = LeerGuardado(Lista()[0].ruta);
        ASSERT_TRUE(l.partida);
        EXPECT_EQ(l.partida->objetos, (std::vector<std::string>{"Biblia", "Gusano"}));
    }
    // Leaving right after a scene change writes nothing more: nothing changed.
    fs::remove_all(carpeta_);
    Banco b;
    EscritorAlMomento e(b.p);
    Empezar(b, e);
    b.s.Atender(PulsarJugar);
    IrA(b, "Cementerio");
    b.s.Atender(PulsarSalir);
    // The one job is the walk's. Salir finds the game as it was last written and hands over no
    // other.
    EXPECT_EQ(e.trabajos, 1);
    EXPECT_EQ(Lista().size(), 1u);
}

// Seven games are loaded in turn, each changed once and autosaved by a direct call, since no scene
// change sets it off here. The first game, from PulsarJugar, is never changed and leaves no file.
TEST_F(Autoguardados, ALoadStartsAnotherFileAndTheNewestFiveGamesStay) {
    Banco b;
    EscritorAlMomento e(b.p);
    Empezar(b, e);
    b.s.Atender(PulsarJugar);
    for (int16_t escena = 1; escena <= 7; ++escena) {
        Partida cargada;
        cargada.objetos = {"Biblia"};
        // The scene doubles as the game's number, so the files left at the end tell which games
        // they came from.
        cargada.pantalla = escena;
        b.s.Atender([&](Programa& p) { CargarYMostrar(p, cargada); });
        Autoguardar(b.p);
        // Each earlier round wrote once and this one has not yet: at scene 3 the count is 2, from
        // scenes 1 and 2.
        EXPECT_EQ(e.trabajos, escena - 1) << "a game as it was loaded is not written";
        b.s.Atender([](Programa& p) { p.juego().objetos.AddItem("Gusano"); });
        Autoguardar(b.p);
        // Grows with the rounds up to the limit: 1, 2, 3, 4, 5, then 5 again for scenes 6 and 7,
        // as each new game pushes out the oldest.
        EXPECT_EQ(Lista().size(), std::min<size_t>(escena, kJuegosGuardados));
    }
    const auto lista = Lista();
    ASSERT_EQ(lista.size(), 5u);
    for (size_t i = 0; i < lista.size(); ++i) {
        const Lectura l = LeerGuardado(lista[i].ruta);
        ASSERT_TRUE(l.partida) << lista[i].ruta;
        // Index 0 holds scene 7 and index 4 holds scene 3; the games of scenes 1 and 2 are gone.
        EXPECT_EQ(l.partida->pantalla, 7 - static_cast<int>(i)) << "newest first";
    }
}

TEST_F(Autoguardados, AFolderThatCannotBeWrittenWarnsOnceAndTheGameGoesOn) {
    const struct {
        const char* nombre;
        // A plain file in the way stops the write for root too, which permission bits would not.
        fs::path fichero;  // a plain file where a folder should be
    } casos[] = {
        {"the folder itself", "datos/garrofo3/autoguardados"},
        {"the folder above", "datos/garrofo3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The first case leaves `datos/garrofo3` as a directory, where the second needs to put its
        // plain file.
        fs::remove_all(dir_ / "datos");
        fs::create_directories((dir_ / c.fichero).parent_path());
        Escribir(dir_ / c.fichero, "no soy una carpeta");
        Banco b;
        EscritorAlMomento e(b.p);
        Empezar(b, e);
        b.s.Atender(PulsarJugar);
        IrA(b, "Cementerio");
        IrA(b, "Principal");
        // Both walks reach the writer: the first failure does not stop later attempts, it only
        // keeps the second warning from showing.
        EXPECT_EQ(e.trabajos, 2);
        ASSERT_EQ(b.tk.mensajes.size(), 1u);
        EXPECT_EQ(b.tk.mensajes[0].titulo, "Aviso");
        // The reason is the same in both cases, whether the plain file stands for the folder or
        // for its parent.
        EXPECT_EQ(b.tk.mensajes[0].texto, NoSeAutoguarda(carpeta_, "No es un directorio"));
        EXPECT_EQ(b.j().pantalla, 1);
        EXPECT_TRUE(b.tk.Visible(Ventana::Juego));
    }
}

// Three programs run one after another on the same folder: with no saves, with two whole ones, and
// with a damaged one as the newest.
TEST_F(Autoguardados, ContinuarLoadsTheNewestAndADamagedOneChangesNothing) {
    {
        Banco b;
        EscritorAlMomento e(b.p);
        Empezar(b, e);
        EXPECT_FALSE(HayContinuar(b.p));
        EXPECT_FALSE(HayPartidas(b.p));
    }
    fs::create_directories(carpeta_);
    // The format is the number of items, each item in quotes, then a line whose last value is the
    // scene. The next file thus holds two items and scene 3, which is what the load must show.
    Escribir(carpeta_ + "/juego-1-1-000001", "1\r\n\"Biblia\"\r\n0,#FALSE#,0,0,0,1\r\n");
    Escribir(carpeta_ + "/juego-2-1-000001", "2\r\n\"Biblia\"\r\n\"Gusano\"\r\n0,#FALSE#,0,0,0,3\r\n");
    // Both files were written almost at once; setting this one an hour back leaves no doubt that
    // the other is the newest.
    fs::last_write_time(carpeta_ + "/juego-1-1-000001", fs::file_time_type::clock::now() - std::chrono::hours(1));
    {
        Banco b;
        EscritorAlMomento e(b.p);
        Empezar(b, e);
        ASSERT_TRUE(HayContinuar(b.p));
        b.s.Atender(PulsarContinuar);
        EXPECT_TRUE(b.tk.mensajes.empty());
        EXPECT_EQ(b.j().pantalla, 3);
        EXPECT_EQ(b.j().objetos.entries, (std::vector<std::string>{"Biblia", "Gusano"}));
        EXPECT_TRUE(b.tk.Visible(Ventana::Juego));
        EXPECT_FALSE(b.tk.Visible(Ventana::Primero));
        EXPECT_FALSE(HayContinuar(b.p)) << "once a game is on, the menu's Jugar goes back to it";
        EXPECT_TRUE(HayPartidas(b.p));
        EXPECT_EQ(e.trabajos, 0);
    }
    // The newest file is cut short: the game on show stays as it was, and the box says why.
    const std::string danado = carpeta_ + "/juego-3-1-000001";
    // It promises two items and ends after the first, with no line of numbers. Written last, it is
    // the newest file.
    Escribir(danado, "2\r\n\"Biblia\"\r\n");
    Banco b;
    EscritorAlMomento e(b.p);
    Empezar(b, e);
    b.s.Atender(PulsarJugar);
    // Makes the game on show differ from a new one, so that a failed load that restarted it would
    // be caught by the last comparison.
    b.s.Atender([](Programa& p) { p.juego().objetos.AddItem("Tierra"); });
    const Partida antes = PartidaDe(b.j());
    b.s.Atender(PulsarContinuar);
    ASSERT_EQ(b.tk.mensajes.size(), 1u);
    EXPECT_EQ(b.tk.mensajes[0].titulo, "Error");
    EXPECT_EQ(b.tk.mensajes[0].texto, NoSeCarga(danado, std::string(kNoEsUnaPartida)));
    EXPECT_EQ(PartidaDe(b.j()), antes);
}

// The list of "Partidas": partida and the autosaves, newest first; a damaged one says why and does
// not load; Supr never deletes `partida`.
TEST_F(Autoguardados, PartidasListsEveryFileNewestFirstAndLoadsThePickedOne) {
    using namespace std::chrono;
    // File times are set by hand, since the order of the list depends on them: 10, 20 and 30
    // minutes ago put the damaged file at index 0 and `partida` at index 2.
    const auto hace = [](int minutos) { return fs::file_time_type::clock::now() - minutes(minutos); };
    fs::create_directories(carpeta_);
    Escribir("partida", "1\r\n\"Biblia\"\r\n0,#FALSE#,0,0,0,2\r\n");
    Escribir(carpeta_ + "/juego-1-1-000001", "2\r\n\"Biblia\"\r\n\"Gusano\"\r\n0,#FALSE#,0,0,0,6\r\n");
    Escribir(carpeta_ + "/juego-2-1-000001", "basura");
    fs::last_write_time("partida", hace(30));
    fs::last_write_time(carpeta_ + "/juego-1-1-000001", hace(20));
    fs::last_write_time(carpeta_ + "/juego-2-1-000001", hace(10));

    Banco b;
    EscritorAlMomento e(b.p);
    Empezar(b, e);
    std::vector<std::string> vistas;
    // Runs while the list is up, before the Atender(PulsarPartidas) below returns. The texts are
    // copied first because a deletion further down changes `entradas`.
    b.tk.enModal = [&](Ventana v) {
        ASSERT_EQ(v, Ventana::Partidas);
        for (const auto& en : b.p.partidas.entradas) vistas.push_back(TextoDeEntrada(en));
        b.s.Atender([](Programa& p) { CargarElegida(p); });  // the damaged one, on top
        EXPECT_TRUE(b.tk.Visible(Ventana::Partidas));
        // The failed load leaves the list open and does not create a game as a side effect.
        EXPECT_FALSE(b.p.JuegoCreado());
        b.s.Atender([](Programa& p) { ElegirPartida(p, 2); });
        b.s.Atender(BorrarElegida);  // partida is never deleted from here
        EXPECT_TRUE(fs::exists("partida"));
        b.s.Atender([](Programa& p) { ElegirPartida(p, 0); });
        b.s.Atender(BorrarElegida);
        EXPECT_FALSE(fs::exists(carpeta_ + "/juego-2-1-000001"));
        ASSERT_EQ(b.p.partidas.entradas.size(), 2u);
        // With the damaged entry gone the pick falls on the autosave of scene 6, and loading it
        // closes the list and shows the game.
        b.s.Atender(CargarElegida);
    };
    b.s.Atender(PulsarPartidas);
    ASSERT_EQ(vistas.size(), 3u);
    EXPECT_EQ(vistas[0].substr(0, vistas[0].find('.')), "dañada");
    EXPECT_TRUE(vistas[0].ends_with(std::string(kNoEsUnaPartida) + ".")) << vistas[0];
    EXPECT_TRUE(vistas[1].starts_with("La cocina. ")) << vistas[1];
    EXPECT_TRUE(vistas[1].ends_with("Lleva: Biblia, Gusano.")) << vistas[1];
    EXPECT_TRUE(vistas[2].starts_with("El cementerio (partida guardada). ")) << vistas[2];
    EXPECT_EQ(b.j().pantalla, 6);
    EXPECT_TRUE(b.tk.Visible(Ventana::Juego));
    EXPECT_FALSE(b.tk.Visible(Ventana::Partidas));
    EXPECT_FALSE(b.tk.Visible(Ventana::Primero));
}

// Supr asks first, over "Partidas", and says the question; "No" keeps the file, "Sí" deletes it;
// `partida` is never asked about.
TEST_F(Autoguardados, DeletingAnAutosaveAsksFirst) {
    fs::create_directories(carpeta_);
    Escribir("partida", "1\r\n\"Biblia\"\r\n0,#FALSE#,0,0,0,2\r\n");
    Escribir(carpeta_ + "/juego-1-1-000001", "2\r\n\"Biblia\"\r\n\"Gusano\"\r\n0,#FALSE#,0,0,0,6\r\n");
    fs::last_write_time("partida", fs::file_time_type::clock::now() - std::chrono::minutes(30));
    Banco b;
    // Windows and boxes stay open between events, so the question can be looked at before it is
    // answered.
    b.tk.despues = true;
    EscritorAlMomento e(b.p);
    Empezar(b, e);
    b.s.EncenderVoz();
    b.s.Atender(PulsarPartidas);
    const Ventanas& v = b.p.ventanas;
    ASSERT_EQ(b.p.partidas.entradas.size(), 2u);
    ASSERT_TRUE(b.p.partidas.entradas[0].autoguardado);
    // Taken now, while the entry exists: the "Sí" round removes it.
    const std::string pregunta = PreguntaDeBorrar(b.p.partidas.entradas[0]);

    // "No" has to come first: it leaves the file in place for the "Sí" round to delete.
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "Sí" : "No");
        b.voz.dicho.clear();
        ASSERT_TRUE(Hacer(b.s, Orden::BorrarPartida));
        EXPECT_TRUE(v.Abierto(Cuadro::Pregunta));
        EXPECT_EQ(v.pregunta, pregunta);
        EXPECT_EQ(v.AmbitoDelTeclado(), Ambito::Avisos);
        ASSERT_FALSE(b.voz.dicho.empty());
        // As speech says it: the date in words.
        EXPECT_NE(b.voz.dicho.back().find("¿Borrar la partida guardada automáticamente «La cocina. "), std::string::npos)
            << b.voz.dicho.back();
        // Asked again while it is up: still the one question.
        Hacer(b.s, Orden::BorrarPartida);
        EXPECT_EQ(v.Pila().size(), 2u);
        b.s.Atender([si](Programa& p) { ContestarPregunta(p, si); });
        EXPECT_FALSE(v.Abierto(Cuadro::Pregunta));
        EXPECT_EQ(fs::exists(carpeta_ + "/juego-1-1-000001"), !si);
        EXPECT_EQ(v.AmbitoDelTeclado(), Ambito::Partidas);
    }
    ASSERT_EQ(b.p.partidas.entradas.size(), 1u);
    Hacer(b.s, Orden::BorrarPartida);  // partida, the one left
    EXPECT_FALSE(v.Abierto(Cuadro::Pregunta));
    EXPECT_TRUE(fs::exists("partida"));
}

// A child writes autosaves without end and is killed at random moments: whatever it leaves is a
// whole saved game, old or new, never a piece of one.
TEST_F(Autoguardados, AKillAtAnyMomentLeavesOnlyWholeFiles) {
    // Two games of different length, so the files being written are not all alike.
    const std::string bytes[] = {
        *EscribirPartida(Partida{{"Biblia"}, 0, 0, 0, 0, 0, 1}),
        *EscribirPartida(Partida{{"Biblia", "Gusano", "Tierra", "Llave Pequeña"}, 3, -1, 0, 0, 2, 7}),
    };
    // A fixed seed repeats the same delays on each run, though where in a write the kill lands
    // still depends on the machine.
    std::mt19937 azar(18);
    std::uniform_int_distribution<int> espera(0, 2000);
    int escritos = 0;
    // The folder is not cleared between rounds, so each child starts from whatever the last kill
    // left behind.
    for (int vez = 0; vez < 200; ++vez) {
        int tubo[2];
        ASSERT_EQ(pipe(tubo), 0);
        const pid_t hijo = fork();
        ASSERT_NE(hijo, -1);
        if (hijo == 0) {
            // The child must never return from here, or it would go on with the test and the
            // fixture's TearDown as a second process; _exit skips both.
            for (unsigned i = 0;; ++i) {
                // Eight names a round are more than the five files kept, so old files keep being
                // removed while new ones are written. `vez` gives each round names of its own.
                EscribirAutoguardado(carpeta_, NombreDeAutoguardado(1700000000000 + vez, static_cast<int>(i % 8)),
                                     bytes[i % 2]);
                // The first write done: the parent's clock starts, however busy the machine is.
                if (i == 0 && write(tubo[1], "x", 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, a child that dies before its first write
        // makes the read return 0 and the assertion fail, instead of blocking for good.
        close(tubo[1]);
        char listo = 0;
        ASSERT_EQ(read(tubo[0], &listo, 1), 1);
        close(tubo[0]);
        // From 0 to 2000 microseconds, to spread the kills over different points of the write.
        usleep(static_cast<useconds_t>(espera(azar)));
        kill(hijo, SIGKILL);
        int estado = 0;
        // Reaping the child first makes sure it is gone, so the folder cannot change while it is
        // listed and read.
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        // The child must have died of the signal; an _exit of its own would mean the kill cut
        // nothing short.
        ASSERT_TRUE(WIFSIGNALED(estado));
        const auto lista = Lista();
        ASSERT_LE(lista.size(), kJuegosGuardados + 1) << "at most one over, between a write and its rotation";
        for (const FicheroGuardado& f : lista) {
            const Lectura l = LeerGuardado(f.ruta);
            ASSERT_TRUE(l.partida) << f.ruta << ": " << l.motivo << " after kill " << vez;
            ++escritos;
        }
    }
    EXPECT_GE(escritos, 200) << "every kill leaves at least the child's first file";
}

}  // namespace
}  // namespace garrofo::test
