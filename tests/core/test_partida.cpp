// "Guardar" and "Cargar" on the game: the file on disk, the load steps, and a failed load or save
// that must leave the game and the old file alone.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <locale.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "en_directorio.h"
#include "jugador.h"
#include "save/fichero.h"
#include "save/lugar.h"
#include "save/motivo.h"
#include "save/partida.h"
#include "side/caja.h"
#include "story/conversaciones.h"
#include "programa/primero.h"
#include "programa/ventanas_laterales.h"
#include "programa/guardar_cargar.h"

namespace garrofo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using V = garrofo::Verbo;

// Layout of a saved game: the number of items, one quoted item per line, then six values for
// Brebaje, CogiLaLlave, HablarConFantasma, HablarConVirgen, Conversacion and pantalla. Here that
// is one item and scene 1. Lines end in CR LF.
const std::string kNuevaPartida = "1\r\n\"Biblia\"\r\n0,#FALSE#,0,0,0,1\r\n";
// \xF1 is the single Windows-1252 byte for ñ. The literal is split after it because a hex escape
// takes every hex digit that follows, and the "a" would become part of the number.
const std::string kEjemplo =
    "3\r\n\"Biblia\"\r\n\"Llave Peque\xF1" "a\"\r\n\"Gusano\"\r\n1,#FALSE#,0,0,0,4\r\n";

// Every variable and control of the game window, one per line, so that a failed comparison
// names what changed.
std::string Describir(const Juego& j) {
    // The list is kept by hand: a variable of Juego that has no line here can change without a
    // test that compares descriptions noticing it.
    std::ostringstream o;
    // Captions go between quotes so that a trailing blank, as in "Mirar ", shows up in a failed
    // comparison.
    auto etiqueta = [&](const char* n, const Etiqueta& e) {
        o << n << " \"" << e.caption << "\" " << e.visible << '\n';
    };
    auto imagen = [&](const char* n, const Imagen& i) {
        o << n << ' ' << i.visible << ' ' << static_cast<int>(i.picture) << ' ' << i.left << ' ' << i.top << '\n';
    };
    o << "Brebaje " << j.Brebaje << "\nCogiLaLlave " << j.CogiLaLlave << "\nHablarConFantasma "
      << j.HablarConFantasma << "\nHablarConVirgen " << j.HablarConVirgen << "\nConversacion " << j.Conversacion
      << "\nAndando " << j.Andando << "\nAndandoPaTras " << j.AndandoPaTras << "\npantalla " << j.pantalla
      << "\nPos " << j.Pos << "\nveces " << j.veces << "\nponCon " << j.ponCon << '\n';
    etiqueta("acciones", j.acciones);
    etiqueta("muestra", j.muestra);
    etiqueta("resultado", j.resultado);
    etiqueta("Resultado2", j.Resultado2);
    etiqueta("Label1", j.Label1);
    o << "objetos";
    for (const std::string& e : j.objetos.entries) o << " \"" << e << '"';
    o << " selected " << j.objetos.selected << '\n';
    imagen("Image1", j.Image1);
    imagen("Image3", j.Image3);
    imagen("Virgen", j.Virgen);
    imagen("Fantasma", j.Fantasma);
    imagen("abrir", j.abrir);
    imagen("Mirar", j.Mirar);
    imagen("hablar", j.hablar);
    imagen("coger", j.coger);
    imagen("usar", j.usar);
    imagen("Siguiente", j.Siguiente);
    imagen("PalMenu", j.PalMenu);
    // The three flags run together as digits: "timers 100" means that Timer1 alone is enabled.
    o << "timers " << j.Timer1.enabled << j.TimerAndando.enabled << j.AndandoAtras.enabled << '\n';
    return o.str();
}

// Binary mode keeps CR LF and NUL bytes as they are on disk. A file that cannot be opened reads as
// an empty string, so a comparison with non-empty contents also proves that the file exists.
std::string Leer(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The length comes from the view and not from a terminator, so contents with NUL bytes are written
// whole. The stream is a temporary and closes at the end of the statement, before the code under
// test opens the file.
void Escribir(const fs::path& f, std::string_view bytes) {
    std::ofstream(f, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Sorted because a directory is listed in no particular order. It takes in whatever name is there,
// so a temporary file left behind by a save makes the comparison fail. Subfolders are named but
// not entered.
std::vector<std::string> Contenido(const fs::path& dir) {
    std::vector<std::string> nombres;
    for (const auto& e : fs::directory_iterator(dir)) nombres.push_back(e.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}


// A program at its title menu.
struct Menu : Banco {
    // The save and load buttons are pressed from this window, so the tests start with it as the
    // one visible window.
    Menu() { tk.Mostrar(Ventana::Primero); }
};

// The tests open `partida` by its bare name and then list dir_, so they count on the fixture
// making dir_ the working directory.
class GuardarPartida : public EnDirectorio {};
class CargarPartida : public EnDirectorio {};

MensajeVisto Aviso() { return {std::string(kPartidaGuardada), "Aviso", Icono::Ninguno}; }
// The "Error" box of a save to `ruta` that failed for `motivo`.
MensajeVisto Error(const std::string& motivo, const std::string& ruta = "partida") {
    // The path appears in the box just as the save uses it: the bare name by default, the full
    // path when the game is kept in the user's folder.
    return {"No se ha podido guardar la partida en «" + ruta + "»: " + motivo, "Error", Icono::Ninguno};
}
// A failed load gives this one text whatever the cause, whereas a failed save names the path and
// the reason.
MensajeVisto ErrorDeCarga() { return {std::string(kNoSePuedeCargar), "Error", Icono::Ninguno}; }

void EsperarMensajes(const Banco& b, const std::vector<MensajeVisto>& esperados) {
    // A fatal check, because the loop indexes b.tk.mensajes by the positions of the expected list.
    // It leaves this helper only; the calling test goes on after it.
    ASSERT_EQ(b.tk.mensajes.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(b.tk.mensajes[i].texto, esperados[i].texto) << i;
        EXPECT_EQ(b.tk.mensajes[i].titulo, esperados[i].titulo) << i;
        EXPECT_EQ(b.tk.mensajes[i].icono, esperados[i].icono) << i;
    }
}

// From a new game into the bathroom and into the ghost's dialogue, up to line `linea`.
void HablarConElFantasma(Banco& b, int linea) {
    // Names are looked up in the scene on show at that moment, so the order of these steps
    // matters: the two "Pasillo" presses are made in different scenes. The check for scene 8
    // catches a wrong turn before the dialogue starts.
    Jugador yo{b};
    PulsarJugar(b.p);
    yo.Hacer(V::Abrir, "Casa");
    yo.Hacer(V::Abrir, "Pasillo");
    yo.Hacer(V::Abrir, "Pasillo");
    yo.Hacer(V::Abrir, "Puerta Derecha");
    ASSERT_EQ(b.j().pantalla, 8);
    yo.Verbo(V::Hablar);
    yo.Actor(garrofo::Actor::Fantasma);
    ASSERT_EQ(b.j().HablarConFantasma, 1);
    for (int i = 0; i < linea; ++i) PulsarSiguiente(b.j());
    ASSERT_EQ(b.j().Conversacion, linea);
    // Back to the title menu, which is where the save button is pressed. The dialogue's flag and
    // line stay as they are.
    PulsarPalMenu(b.p);
}

// From a new game to the safe room, opening the safe with its five symbols.
void AbrirLaCaja(Banco& b) {
    Jugador yo{b};
    PulsarJugar(b.p);
    yo.Hacer(V::Abrir, "Casa");
    yo.Hacer(V::Abrir, "Pasillo");
    yo.Hacer(V::Abrir, "Puerta Derecha");
    yo.Hacer(V::Abrir, "Pasillo");
    ASSERT_EQ(b.j().pantalla, 11);
    // Using the safe opens a modal window, and this callback runs while that window is up. It has
    // to be set before the press on "Caja Fuerte", since by the time that call returns the window
    // is already over.
    b.tk.enModal = [&](Ventana) {
        for (Simbolo s : {Simbolo::Antorcha, Simbolo::Sonrisa, Simbolo::DosLineas, Simbolo::Irreconocible,
                          Simbolo::Huella})
            PulsarSimbolo(b.p, s);
    };
    yo.Hacer(V::Usar, "Caja Fuerte");
    // The callback holds a reference to b and would press the symbols again in a later modal
    // window, so it is taken away once it has served.
    b.tk.enModal = nullptr;
    // True is held as -1 in this variable and written to the file as #TRUE#; false is 0 and
    // #FALSE#.
    ASSERT_EQ(b.j().CogiLaLlave, -1);
    PulsarPalMenu(b.p);
}

TEST_F(GuardarPartida, BeforeAnyGameSavesTheNewGameWithoutShowingIt) {
    Menu b;
    PulsarGuardar(b.p);
    EXPECT_EQ(Leer("partida"), kNuevaPartida);
    EsperarMensajes(b, {Aviso()});
    // The save needs a game to take its values from, so it creates one; the title menu must still
    // be the one window on show.
    EXPECT_TRUE(b.p.JuegoCreado());
    EXPECT_EQ(b.tk.visibles, std::set<Ventana>{Ventana::Primero});
}

TEST_F(GuardarPartida, ChangesNothingOfTheGame) {
    Menu b;
    // Stopping inside a dialogue gives a flag, a line number and a scene that differ from a new
    // game's, so a save that reset any of them would show in the description.
    HablarConElFantasma(b, 2);
    const std::string antes = Describir(b.j());
    PulsarGuardar(b.p);
    EXPECT_EQ(Describir(b.j()), antes);
    EXPECT_EQ(b.tk.visibles, std::set<Ventana>{Ventana::Primero});
}

TEST_F(GuardarPartida, ReplacesTheOldFileAsAnOrdinaryFile) {
    // The old contents are longer than the new ones on purpose: writing over them in place without
    // cutting the file would leave their tail behind.
    Escribir("partida", "lo que hubiera antes, mucho más largo que una partida nueva\r\n"s + kEjemplo);
    // The mask belongs to the whole process, so it is pinned for the save and put back at once.
    // With 022 an ordinary file ends up as 0644, which is what the permissions are compared with
    // below.
    const mode_t mascara = umask(022);
    Menu b;
    PulsarGuardar(b.p);
    umask(mascara);
    EXPECT_EQ(Leer("partida"), kNuevaPartida);
    EXPECT_EQ(fs::status("partida").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Contenido(dir_), std::vector<std::string>{"partida"});
}

// Ways a save can fail even for root. Each one must keep the old file byte for byte, leave no
// temporary file behind and say so in the "Error" box, never in "Aviso".
TEST_F(GuardarPartida, AFailedSaveKeepsTheOldFile) {
    // The third member is a plain function pointer, so the lambdas capture nothing and get their
    // program as an argument. The rows after the first spoil the game itself, so the save must
    // refuse what a later load would not accept.
    const struct { const char* nombre; std::string motivo; void (*guardar)(Programa&); } casos[] = {
        {"disk refuses the bytes", MotivoDelSistema(EFBIG),
         [](Programa& p) {
             // The file-size limit makes write() fail as it would on a full disk.
             rlimit antes{};
             // The limit holds for the whole process. The old value is kept because later tests
             // could not write their files under a limit of 8 bytes.
             getrlimit(RLIMIT_FSIZE, &antes);
             rlimit corto = antes;
             // A new game takes 32 bytes, so the write is cut off after 8. Lowering just the soft
             // limit leaves the hard one alone, and without that the old value could not be put
             // back by an ordinary user.
             corto.rlim_cur = 8;
             // By default this signal kills the process when the limit is passed. Ignoring it
             // makes write() return EFBIG instead, so it has to be done before the limit is
             // lowered.
             const auto senal = std::signal(SIGXFSZ, SIG_IGN);
             setrlimit(RLIMIT_FSIZE, &corto);
             PulsarGuardar(p);
             setrlimit(RLIMIT_FSIZE, &antes);
             std::signal(SIGXFSZ, senal);
         }},
        {"item with a quote", std::string(kPartidaInvalida),
         [](Programa& p) {
             // Items are stored between quotes with no way to escape one inside, and the reader
             // refuses a stray quote.
             p.juego().objetos.AddItem("Dice \"hola\"");
             PulsarGuardar(p);
         }},
        {"item with no Windows byte", std::string(kPartidaInvalida),
         [](Programa& p) {
             // Each character is stored as one Windows-1252 byte, and these two have none.
             p.juego().objetos.AddItem("Llave 日本");
             PulsarGuardar(p);
         }},
        {"scene the reader refuses", std::string(kPartidaInvalida),
         [](Programa& p) {
             // Scenes run from 1 to 12, so 13 is the first number past the end.
             p.juego().pantalla = 13;
             PulsarGuardar(p);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Written anew for each case, and different from what the save would write, so that even a
        // partial replacement shows.
        Escribir("partida", kEjemplo);
        Menu b;
        c.guardar(b.p);
        EXPECT_EQ(Leer("partida"), kEjemplo);
        EsperarMensajes(b, {Error(c.motivo)});
        EXPECT_EQ(Contenido(dir_), std::vector<std::string>{"partida"});
    }
}

TEST_F(GuardarPartida, OverADirectoryFailsAndLeavesItAlone) {
    fs::create_directory("partida");
    Escribir("partida/dentro", "algo");
    Menu b;
    PulsarGuardar(b.p);
    // The name itself being a directory gives the system's own reason. A link that leads to a
    // directory is reported with kNoEsUnFichero instead, as the test of bad links shows.
    EsperarMensajes(b, {Error(MotivoDelSistema(EISDIR))});
    EXPECT_EQ(Leer("partida/dentro"), "algo");
    EXPECT_EQ(Contenido(dir_), std::vector<std::string>{"partida"});
}

TEST_F(GuardarPartida, InADirectoryThatNoLongerExistsFails) {
    const fs::path borrado = dir_ / "borrado";
    fs::create_directory(borrado);
    // The folder has to be entered first and removed afterwards: the process then stands in a
    // directory that has no name any more, and the relative path `partida` cannot be created in
    // it.
    fs::current_path(borrado);
    fs::remove(borrado);
    Menu b;
    PulsarGuardar(b.p);
    EsperarMensajes(b, {Error(MotivoDelSistema(ENOENT))});
}

// A symbolic link called `partida`: the save replaces what it leads to, in that folder, and the
// link stays a link.
TEST_F(GuardarPartida, ThroughALinkReplacesItsTargetInTheTargetsFolder) {
    fs::create_directories("otra/carpeta");
    Escribir("otra/carpeta/mi-partida", kEjemplo);
    // The link's text is relative and is resolved from the folder that holds the link, here dir_.
    fs::create_symlink("otra/carpeta/mi-partida", "partida");
    Menu b;
    PulsarGuardar(b.p);
    EsperarMensajes(b, {Aviso()});
    EXPECT_TRUE(fs::is_symlink("partida"));
    EXPECT_EQ(fs::read_symlink("partida"), "otra/carpeta/mi-partida");
    EXPECT_EQ(Leer("otra/carpeta/mi-partida"), kNuevaPartida);
    // Both folders are listed, because a temporary file could be left beside the target or beside
    // the link.
    EXPECT_EQ(Contenido(dir_ / "otra/carpeta"), std::vector<std::string>{"mi-partida"});
    EXPECT_EQ(Contenido(dir_), (std::vector<std::string>{"otra", "partida"}));
}

// A link that leads nowhere, or to something a save must not replace: an "Error" box, and every
// file stays as it was.
TEST_F(GuardarPartida, ThroughABadLinkFailsAndTouchesNothing) {
    // `preparar` makes what the link is to lead to; the rows that need nothing there pass an empty
    // function. The loop is a link named `partida` that leads to `partida`.
    const struct { const char* nombre; const char* destino; void (*preparar)(); std::string motivo; } casos[] = {
        {"dangling", "no-existe", [] {}, MotivoDelSistema(ENOENT)},
        {"into a missing folder", "falta/partida", [] {}, MotivoDelSistema(ENOENT)},
        {"to a directory", "carpeta", [] { fs::create_directory("carpeta"); }, kNoEsUnFichero},
        {"to a FIFO", "tuberia", [] { ASSERT_EQ(mkfifo("tuberia", 0644), 0); }, kNoEsUnFichero},
        {"loop", "partida", [] {}, MotivoDelSistema(ELOOP)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The link and target of the previous case must go first, since create_symlink fails on a
        // name that exists. remove_all takes away a link itself and not what it leads to.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        c.preparar();
        fs::create_symlink(c.destino, "partida");
        // Taken once the link and its target are in place, so the later comparison catches both a
        // leftover file and a target the save created. For the dangling link the list must stay at
        // `partida` alone.
        const auto antes = Contenido(dir_);
        Menu b;
        PulsarGuardar(b.p);
        EsperarMensajes(b, {Error(c.motivo)});
        EXPECT_EQ(fs::read_symlink("partida"), c.destino);
        EXPECT_EQ(Contenido(dir_), antes);
        // True for the directory case alone: the save must not have put a file inside the folder
        // either.
        if (fs::is_directory("carpeta")) {
            EXPECT_TRUE(fs::is_empty("carpeta"));
        }
    }
}

// Sets an environment variable for the life of the object (unset with nullptr).
class ConVariable {
public:
    // Keeps the pointer to the name and not a copy, so the name must outlive the object; the
    // callers pass literals.
    ConVariable(const char* nombre, const char* valor) : nombre_(nombre) {
        // The old value is copied into a string before the variable is changed, because setenv may
        // overwrite the memory getenv points to.
        if (const char* v = std::getenv(nombre)) antes_ = v;
        // nullptr removes the variable while "" sets it to nothing. The two are separate cases in
        // the tests below.
        valor ? setenv(nombre, valor, 1) : unsetenv(nombre);
    }
    // An empty antes_ means that the variable did not exist before, so it is removed and not set
    // to an empty string.
    ~ConVariable() { antes_ ? setenv(nombre_, antes_->c_str(), 1) : unsetenv(nombre_); }
    // A copy would restore the variable a second time, possibly after another object had changed
    // it.
    ConVariable(const ConVariable&) = delete;
    ConVariable& operator=(const ConVariable&) = delete;

private:
    const char* nombre_;
    std::optional<std::string> antes_;
};

// With the option, the saved game lives in the user's data folder, never the working directory.
TEST_F(GuardarPartida, ForTheUserGoesToTheDataFolder) {
    const std::string casa = (dir_ / "casa").string();
    const std::string datos = (dir_ / "datos/compartidos").string();
    const std::string datosConBarra = datos + "/";
    // The paths are named strings declared above because the table keeps bare pointers into them.
    // The relative row names the same folder as the first one does, yet must be ignored in favour
    // of HOME.
    const struct { const char* nombre; const char* xdg; std::string carpeta; } casos[] = {
        {"XDG_DATA_HOME set", datos.c_str(), datos + "/garrofo3"},
        {"XDG_DATA_HOME with a trailing slash", datosConBarra.c_str(), datos + "/garrofo3"},
        {"XDG_DATA_HOME unset", nullptr, casa + "/.local/share/garrofo3"},
        {"XDG_DATA_HOME empty", "", casa + "/.local/share/garrofo3"},
        {"XDG_DATA_HOME relative, so invalid", "datos/compartidos", casa + "/.local/share/garrofo3"},
    };
    // Made by the test and not by the save, so its mode must stay as it is; the last check of the
    // test relies on that.
    fs::create_directory(casa);
    ConVariable home("HOME", casa.c_str());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Lives for one round, so the variable is back to its old value before the next case sets
        // it.
        ConVariable xdg("XDG_DATA_HOME", c.xdg);
        // With both trees gone, the save has to make every missing folder itself. For the first
        // case those are datos, compartidos and garrofo3, whose modes are checked below.
        fs::remove_all(dir_ / "datos");
        fs::remove_all(casa + "/.local");
        const std::string ruta = c.carpeta + "/partida";
        EXPECT_EQ(RutaDePartida(true), ruta);
        // Without the option the path is the bare name, whatever the environment says.
        EXPECT_EQ(RutaDePartida(false), "partida");

        Menu b;
        b.p.partidaDeUsuario = true;
        PulsarGuardar(b.p);
        EsperarMensajes(b, {Aviso()});
        EXPECT_EQ(Leer(ruta), kNuevaPartida);
        // Every folder the save made is the user's alone.
        for (fs::path f = c.carpeta; f != dir_ && f != casa; f = f.parent_path())
            EXPECT_EQ(fs::status(f).permissions(), fs::perms::owner_all) << f;
        EXPECT_FALSE(fs::exists("partida"));

        // The load reads the same file, and only that one.
        Escribir("partida", kEjemplo);
        // The `partida` just written in the working directory is a decoy: loading it would give
        // scene 4 and three items in place of the new game.
        Menu otro;
        otro.p.partidaDeUsuario = true;
        PulsarCargar(otro.p);
        EXPECT_TRUE(otro.tk.mensajes.empty());
        EXPECT_EQ(PartidaDe(otro.j()), *LeerPartida(kNuevaPartida));
        // The decoy must go, or the next round's check that no `partida` was saved here would
        // fail.
        fs::remove("partida");
    }
    // Just the group's bits are compared. The expected read and execute are what a mask of 022
    // leaves on a new folder.
    EXPECT_EQ(fs::status(casa).permissions() & fs::perms::group_all, fs::perms::group_read | fs::perms::group_exec)
        << "an existing folder keeps its mode";
}

TEST_F(GuardarPartida, ForTheUserNamesTheFileWhenTheFolderCannotBeMade) {
    Escribir("no-es-carpeta", "");
    // An ordinary file stands where the data folder should be, so garrofo3 cannot be made inside
    // it and the system answers ENOTDIR.
    const std::string xdg = (dir_ / "no-es-carpeta").string();
    ConVariable variable("XDG_DATA_HOME", xdg.c_str());
    Menu b;
    b.p.partidaDeUsuario = true;
    PulsarGuardar(b.p);
    EsperarMensajes(b, {Error(MotivoDelSistema(ENOTDIR), xdg + "/garrofo3/partida")});
    EXPECT_EQ(Leer("no-es-carpeta"), "");
}

// The common reasons are the game's own Spanish, on any machine; the rest come from the C library,
// in Spanish on a machine that has a Spanish locale.
TEST(MotivoDelSistema, IsSpanishForTheCommonErrorsAndTheCLibrarysForTheRest) {
    const std::pair<int, const char*> comunes[] = {
        {ENOENT, "No existe el fichero o el directorio"}, {ENOTDIR, "No es un directorio"},
        {EACCES, "Permiso denegado"},                     {ENOSPC, "No queda espacio en el dispositivo"},
        {EROFS, "Sistema de ficheros de sólo lectura"},
    };
    for (const auto& [error, texto] : comunes) EXPECT_EQ(MotivoDelSistema(error), texto) << error;
}

TEST(MotivoDelSistema, IsTheCLibrarysMessageInSpanishWhereThereIsOne) {
    // This asks whether the locale is installed: newlocale returns null if it is not. The messages
    // part chooses the language and the character part the encoding, which the accented text below
    // needs.
    const locale_t es = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "es_ES.UTF-8", nullptr);
    if (!es) {
        EXPECT_EQ(MotivoDelSistema(EISDIR), std::strerror(EISDIR));
        // The skip also ends the test here, so the Spanish texts below are compared on machines
        // that have the locale and no others.
        GTEST_SKIP() << "no Spanish locale on this machine: the messages stay in the library's language";
    }
    freelocale(es);
    EXPECT_EQ(MotivoDelSistema(EISDIR), "Es un directorio");
    EXPECT_EQ(MotivoDelSistema(ELOOP), "Demasiados niveles de enlaces simbólicos");
}

TEST_F(CargarPartida, TheExampleRunsTheLoadStepsAndShowsTheGame) {
    Escribir("partida", kEjemplo);
    Menu b;
    // The reference is taken before the load and read after it: a load changes the game in place
    // and does not swap it for another object.
    Juego& j = b.j();
    // From here to the selection, every value is moved away from what a fresh game or the file
    // would give, so the checks can tell what the load resets from what it leaves alone.
    j.resultado = {"una respuesta", true};
    j.Resultado2 = {"otra", false};
    j.acciones.caption = "Mirar ";
    j.veces = 1;
    j.Timer1.enabled = true;
    j.Pos = 5000;
    j.Virgen.visible = j.Fantasma.visible = true;
    j.objetos.selected = 0;

    PulsarCargar(b.p);

    EXPECT_TRUE(b.tk.mensajes.empty());
    EXPECT_EQ(b.tk.visibles, std::set<Ventana>{Ventana::Juego});
    // The byte F1 of the file has become a UTF-8 ñ in memory.
    EXPECT_EQ(j.objetos.entries, (std::vector<std::string>{"Biblia", "Llave Pequeña", "Gusano"}));
    // -1 stands for no selected item; the old position 0 would point into a different list.
    EXPECT_EQ(j.objetos.selected, -1);
    EXPECT_EQ(j.Brebaje, 1);
    EXPECT_EQ(j.CogiLaLlave, 0);
    EXPECT_EQ(j.pantalla, 4);
    // The file holds just the scene number. The picture and the player's image and position follow
    // from it, as does hiding both actors, since neither belongs to scene 4.
    EXPECT_EQ(j.Image1.picture, Holder::Cuatro);
    EXPECT_EQ(j.Image3.picture, Holder::Prota3);
    EXPECT_EQ(j.Image3.left, 3040);
    EXPECT_EQ(j.Image3.top, 3420);
    EXPECT_FALSE(j.Virgen.visible);
    EXPECT_FALSE(j.Fantasma.visible);
    // The two replies lose their text, but their visibility is left as it was, as the checks
    // further down show.
    EXPECT_EQ(j.resultado.caption, "");
    EXPECT_EQ(j.Resultado2.caption, "");
    // Not part of a saved game: left as they were.
    EXPECT_TRUE(j.resultado.visible);
    EXPECT_FALSE(j.Resultado2.visible);
    EXPECT_EQ(j.acciones.caption, "Mirar ");
    // The pending verb survives because this game is not in a dialogue; loading into one sets
    // veces to 0.
    EXPECT_EQ(j.veces, 1);
    EXPECT_EQ(j.Pos, 5000);
    EXPECT_TRUE(j.Timer1.enabled);
    EXPECT_EQ(Leer("partida"), kEjemplo);  // a load never changes the file
}

TEST_F(CargarPartida, ShowsTheActorsOfTheLoadedScene) {
    const struct { int16_t pantalla; bool virgen, fantasma; } casos[] = {
        {1, false, false}, {2, true, false}, {8, false, true}, {12, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pantalla);
        Escribir("partida", "1\r\n\"Biblia\"\r\n0,#FALSE#,0,0,0," + std::to_string(c.pantalla) + "\r\n");
        Menu b;
        // Both actors start as the opposite of what the scene needs, so the load has to show one
        // and hide the other for the checks to pass.
        b.j().Virgen.visible = !c.virgen;
        b.j().Fantasma.visible = !c.fantasma;
        PulsarCargar(b.p);
        EXPECT_EQ(b.j().pantalla, c.pantalla);
        EXPECT_EQ(b.j().Image1.picture, HolderDeEscena(c.pantalla));
        EXPECT_EQ(b.j().Virgen.visible, c.virgen);
        EXPECT_EQ(b.j().Fantasma.visible, c.fantasma);
    }
}

// The verbs or the "next" button follow the loaded flags, whatever the game window showed.
TEST_F(CargarPartida, SetsTheDialogueModeFromTheFlags) {
    // The third and fourth values are the ghost's and the Virgen's flags, and they decide the
    // mode. The fifth is just the line: 7 with both flags at 0 still gives the verbs.
    const struct { const char* valores; bool dialogo; } casos[] = {
        {"0,#FALSE#,0,0,0,4", false},
        {"0,#FALSE#,1,0,3,8", true},
        {"0,#FALSE#,0,1,5,2", true},
        {"0,#FALSE#,0,0,7,4", false},  // a line number without a dialogue starts nothing
    };
    for (const auto& c : casos) {
        for (bool enDialogo : {false, true}) {
            SCOPED_TRACE(std::string(c.valores) + (enDialogo ? " over a dialogue" : " over the verbs"));
            Escribir("partida", "1\r\n\"Biblia\"\r\n"s + c.valores + "\r\n");
            Menu b;
            // Puts the window in dialogue mode first, so that for a file without a dialogue the
            // load has to bring the verbs back.
            if (enDialogo) EmpezarConversacion(b.j());
            PulsarCargar(b.p);
            const Juego& j = b.j();
            for (const Imagen* v : {&j.abrir, &j.Mirar, &j.hablar, &j.coger, &j.usar})
                EXPECT_EQ(v->visible, !c.dialogo);
            EXPECT_EQ(j.Siguiente.visible, c.dialogo);
        }
    }
}

// A verb clicked before the load waits for no name once the loaded game is in a dialogue: a
// press on the scene then finishes no sentence.
TEST_F(CargarPartida, IntoADialogueLeavesNoVerbWaiting) {
    Escribir("partida", "1\r\n\"Biblia\"\r\n0,#FALSE#,0,1,3,2\r\n");
    Menu b;
    Jugador yo{b};
    PulsarJugar(b.p);
    yo.Verbo(V::Abrir);
    // Confirms that the verb really is waiting for a name; otherwise the zero expected after the
    // load would prove nothing.
    ASSERT_EQ(b.j().veces, 1);
    PulsarPalMenu(b.p);
    PulsarCargar(b.p);
    EXPECT_EQ(b.j().veces, 0);
    EXPECT_EQ(b.j().ponCon, 0);
    ASSERT_TRUE(b.j().Siguiente.visible);
    // "Principal" is a way out of scene 2, so a verb still waiting would take the player out of
    // the dialogue's scene.
    yo.Escena("Principal");
    EXPECT_EQ(b.j().pantalla, 2);
    EXPECT_EQ(b.j().acciones.caption, "Ir a ");
    PulsarSiguiente(b.j());
    EXPECT_EQ(b.j().Conversacion, 4);
    EXPECT_EQ(b.j().resultado.caption, GuionDe(Companero::Virgen)[4]);
}

TEST_F(CargarPartida, ALoadedDialogueGoesOnFromItsLine) {
    Escribir("partida", "1\r\n\"Biblia\"\r\n0,#FALSE#,1,0,3,8\r\n");
    Menu b;
    PulsarCargar(b.p);
    PulsarSiguiente(b.j());
    EXPECT_EQ(b.j().Conversacion, 4);
    // The flag picks the script: the same line number with the Virgen's flag would read from hers.
    EXPECT_EQ(b.j().resultado.caption, GuionDe(Companero::Fantasma)[4]);
    EXPECT_EQ(b.j().Resultado2.caption, "");
}

// Save, load in a new process, save again: the same bytes, and the state it restores.
TEST_F(CargarPartida, RoundTripsGiveTheSameBytes) {
    // Each case plays its way to a state, and ultimaLinea is the values line that state must be
    // saved as.
    const struct { const char* nombre; void (*jugar)(Banco&); const char* ultimaLinea; } casos[] = {
        {"new game", [](Banco&) {}, "0,#FALSE#,0,0,0,1"},
        {"ghost dialogue", [](Banco& b) { HablarConElFantasma(b, 3); }, "0,#FALSE#,1,0,3,8"},
        {"safe opened", [](Banco& b) { AbrirLaCaja(b); }, "0,#TRUE#,0,0,0,11"},
        {"the example", [](Banco& b) {
             // This case plays by loading, so its first save is already the second writing of the
             // example and must give its values back.
             Escribir("partida", kEjemplo);
             PulsarCargar(b.p);
         }, "1,#FALSE#,0,0,0,4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Menu primero;
        c.jugar(primero);
        PulsarGuardar(primero.p);
        const std::string bytes = Leer("partida");
        // The CR LF in front makes the whole last line match and not just its end.
        EXPECT_TRUE(bytes.ends_with("\r\n"s + c.ultimaLinea + "\r\n")) << bytes;

        // A separate program with a game of its own, so all it can know of the first one comes
        // through the file.
        Menu segundo;
        PulsarCargar(segundo.p);
        ASSERT_TRUE(segundo.tk.mensajes.empty());
        // The states are compared as well as the bytes, because a value lost in the load might
        // still be written out the same way.
        EXPECT_EQ(PartidaDe(segundo.j()), PartidaDe(primero.j()));
        PulsarGuardar(segundo.p);
        EXPECT_EQ(Leer("partida"), bytes);
    }
}

TEST_F(CargarPartida, TheLoadedKeyKeepsTheSafeShut) {
    Menu b;
    AbrirLaCaja(b);
    PulsarGuardar(b.p);
    Menu otro;
    PulsarCargar(otro.p);
    EXPECT_EQ(otro.j().CogiLaLlave, -1);
    EXPECT_EQ(otro.j().objetos.entries.back(), "Llave Principal");
    Jugador yo{otro};
    yo.Hacer(V::Usar, "Caja Fuerte");
    // No modal window means that the safe's symbols were not offered again: the loaded CogiLaLlave
    // is enough to refuse.
    EXPECT_TRUE(otro.tk.modales.empty());
    EXPECT_EQ(otro.j().resultado.caption, "Mejor no.");
}

TEST_F(CargarPartida, WithoutAFileAtTheStartKeepsTheNewGame) {
    Menu b;
    PulsarCargar(b.p);
    EsperarMensajes(b, {ErrorDeCarga()});
    EXPECT_EQ(b.tk.visibles, std::set<Ventana>{Ventana::Primero});
    // The failed load must leave a game that still starts as usual, so its description is compared
    // with that of a program that never tried to load.
    PulsarJugar(b.p);
    EXPECT_EQ(b.j().objetos.entries, std::vector<std::string>{"Biblia"});
    Menu nuevo;
    EXPECT_EQ(Describir(b.j()), Describir(nuevo.j()));
}

// What `partida` is, for a load that must fail.
enum class Tipo { Bytes, Falta, Directorio, Bucle, Fifo, Enorme };

// The bytes matter for Tipo::Bytes alone, so the other rows leave them out. They are a std::string
// because some cases contain NUL bytes.
struct Malo {
    const char* nombre;
    Tipo tipo;
    std::string bytes = {};
};

// Values that differ from the game of `juegoEnCurso` in every field, so that any value a failed
// load assigned would show.
const std::string kValores = "1,#FALSE#,1,0,0,7\r\n";

// Numbers are refused and not wrapped: 65543 cut to 16 bits would be 7, a valid scene, and 32768
// is one more than a signed 16-bit count can hold. Rows with NUL bytes use the s suffix, since a
// plain literal would end at the first one. The table is built from kValores, which must therefore
// be defined above it.
const Malo kMalos[] = {
    {"missing", Tipo::Falta},
    {"a directory", Tipo::Directorio},
    {"cannot be opened (symlink loop)", Tipo::Bucle},
    {"a FIFO, which must not hang", Tipo::Fifo},
    {"100 MB", Tipo::Enorme},
    {"empty", Tipo::Bytes, ""},
    {"only line ends", Tipo::Bytes, "\r\n\r\n\r\n"},
    {"count not a number", Tipo::Bytes, "uno\r\n\"Agua\"\r\n" + kValores},
    {"count negative", Tipo::Bytes, "-1\r\n" + kValores},
    {"count 40000", Tipo::Bytes, "40000\r\n\"Agua\"\r\n" + kValores},
    {"count 32768", Tipo::Bytes, "32768\r\n\"Agua\"\r\n" + kValores},
    {"count with a blank", Tipo::Bytes, "1 \r\n\"Agua\"\r\n" + kValores},
    {"fewer entries than announced", Tipo::Bytes, "3\r\n\"Agua\"\r\n\"Agua\"\r\n" + kValores},
    {"values line missing", Tipo::Bytes, "1\r\n\"Agua\"\r\n"},
    {"more entries than announced", Tipo::Bytes, "1\r\n\"Agua\"\r\n\"Agua\"\r\n" + kValores},
    {"a line after the values", Tipo::Bytes, "1\r\n\"Agua\"\r\n" + kValores + "0\r\n"},
    {"an empty line after the values", Tipo::Bytes, "1\r\n\"Agua\"\r\n" + kValores + "\r\n"},
    {"entry without quotes", Tipo::Bytes, "1\r\nAgua\r\n" + kValores},
    {"entry without closing quote", Tipo::Bytes, "1\r\n\"Agua\r\n" + kValores},
    {"entry with a stray quote", Tipo::Bytes, "1\r\n\"Ag\"ua\"\r\n" + kValores},
    {"entry with blanks around its quotes", Tipo::Bytes, "1\r\n \"Agua\" \r\n" + kValores},
    {"empty entry", Tipo::Bytes, "1\r\n\"\"\r\n" + kValores},
    {"lone quote", Tipo::Bytes, "1\r\n\"\r\n" + kValores},
    {"NUL in an entry", Tipo::Bytes, "1\r\n\"Ag\0ua\"\r\n"s + kValores},
    {"NUL in the count", Tipo::Bytes, "1\0\r\n\"Agua\"\r\n"s + kValores},
    {"NUL bytes only", Tipo::Bytes, std::string(200, '\0')},
    {"control byte in an entry", Tipo::Bytes, "1\r\n\"Ag\x07ua\"\r\n" + kValores},
    {"tab in an entry", Tipo::Bytes, "1\r\n\"Ag\tua\"\r\n" + kValores},
    {"undefined Windows byte", Tipo::Bytes, "1\r\n\"Ag\x81ua\"\r\n" + kValores},
    {"stray CR inside a line", Tipo::Bytes, "1\r\n\"Ag\rua\"\r\n" + kValores},
    {"CR-only line ends", Tipo::Bytes, "1\r\"Agua\"\r1,#FALSE#,1,0,0,7\r"},
    {"binary", Tipo::Bytes, "\x7F" "ELF\x02\x01\x01\0\0\0"s},
    {"UTF-8 mark before the count", Tipo::Bytes, "\xEF\xBB\xBF" "1\r\n\"Agua\"\r\n" + kValores},
    {"five values", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,1,0,0\r\n"},
    {"seven values", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,1,0,0,7,0\r\n"},
    {"an empty value", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,,0,0,7\r\n"},
    {"blanks around commas", Tipo::Bytes, "1\r\n\"Agua\"\r\n1, #FALSE#, 1, 0, 0, 7\r\n"},
    {"truth value #true#", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#true#,1,0,0,7\r\n"},
    {"truth value 1", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,1,1,0,0,7\r\n"},
    {"truth value -1", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,-1,1,0,0,7\r\n"},
    {"truth value True", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,True,1,0,0,7\r\n"},
    {"truth value quoted", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,\"#FALSE#\",1,0,0,7\r\n"},
    {"a value not a number", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,uno,0,0,7\r\n"},
    {"a value beyond 16 bits", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,1,0,0,65543\r\n"},
    {"scene 0", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,1,0,0,0\r\n"},
    {"scene 13", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,1,0,0,13\r\n"},
    {"scene -1", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,1,0,0,-1\r\n"},
    {"brew 7", Tipo::Bytes, "1\r\n\"Agua\"\r\n7,#FALSE#,1,0,0,7\r\n"},
    {"brew -1", Tipo::Bytes, "1\r\n\"Agua\"\r\n-1,#FALSE#,1,0,0,7\r\n"},
    {"dialogue line 9", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,1,0,9,7\r\n"},
    {"dialogue line -1", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,1,0,-1,7\r\n"},
    {"ghost flag 2", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,2,0,0,7\r\n"},
    {"virgin flag -1", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,0,-1,0,7\r\n"},
    {"both flags", Tipo::Bytes, "1\r\n\"Agua\"\r\n1,#FALSE#,1,1,0,7\r\n"},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Malo& m, std::ostream* os) { *os << m.nombre; }

class CargarPartidaMala : public EnDirectorio, public ::testing::WithParamInterface<Malo> {
protected:
    // Puts the bad `partida` in place.
    void Preparar(const Malo& m) {
        // Tipo::Falta writes nothing, so the load finds no file at all.
        switch (m.tipo) {
            case Tipo::Bytes: Escribir("partida", m.bytes); break;
            case Tipo::Falta: break;
            case Tipo::Directorio:
                fs::create_directory("partida");
                // The folder holds a good saved game under the same name, which the load must not
                // pick up.
                Escribir("partida/partida", kNuevaPartida);
                break;
            case Tipo::Bucle: fs::create_symlink("partida", "partida"); break;
            // Opening a FIFO to read normally blocks until somebody writes to it, and nobody does
            // here.
            case Tipo::Fifo: ASSERT_EQ(mkfifo("partida", 0644), 0); break;
            case Tipo::Enorme:
                Escribir("partida", kNuevaPartida);
                // Growing a file this way fills it with zeros, so it is a valid game followed by
                // NUL bytes up to 104,857,600.
                fs::resize_file("partida", 100u << 20);
                break;
        }
    }
};

// A game in progress in every respect: items, every saved variable away from the file's values,
// a half-built sentence, a reply on show, a walk under way, a selected item.
void juegoEnCurso(Banco& b) {
    Jugador yo{b};
    PulsarJugar(b.p);
    yo.Hacer(V::Abrir, "Casa");
    yo.Hacer(V::Mirar, "Cuadro Izquierdo");
    Juego& j = b.j();
    // Items and variables are set directly and not played for, to get values the file does not
    // have: Brebaje 3 against 1, Conversacion 5 against 0, the key taken against #FALSE#.
    j.objetos.AddItem("Gusano");
    j.objetos.AddItem("Llave Pequeña");
    j.Brebaje = 3;
    j.CogiLaLlave = -1;
    j.HablarConVirgen = 1;
    j.Conversacion = 5;
    yo.Verbo(V::Usar);
    yo.Lista("Llave Pequeña");
    yo.Escena("Pasillo");  // a press that starts a walk; "Usar ... con Pasillo" goes by
    // A second sentence is started and left open, so the caption stays at "Usar Gusano con " with
    // an item selected.
    yo.Verbo(V::Usar);
    yo.Lista("Gusano");
    j.Resultado2 = {"la otra línea", true};
    // The load is pressed from the title menu; the half-built sentence and the running timer
    // outlast the change of window.
    PulsarPalMenu(b.p);
}

// The table's files are one fault away from this one, which loads and changes every saved value.
TEST_F(CargarPartida, TheGoodFileBehindTheBadTableLoads) {
    Escribir("partida", "1\r\n\"Agua\"\r\n" + kValores);
    Menu b;
    juegoEnCurso(b);
    // Takes just the values that go into a file, which are the ones a load may assign.
    const Partida antes = PartidaDe(b.j());
    PulsarCargar(b.p);
    ASSERT_TRUE(b.tk.mensajes.empty());
    const Partida despues = PartidaDe(b.j());
    // Every saved value must differ before and after. If one were equal, the bad files could not
    // reveal that a failed load had assigned it.
    EXPECT_NE(despues.objetos, antes.objetos);
    EXPECT_NE(despues.Brebaje, antes.Brebaje);
    EXPECT_NE(despues.CogiLaLlave, antes.CogiLaLlave);
    EXPECT_NE(despues.HablarConFantasma, antes.HablarConFantasma);
    EXPECT_NE(despues.HablarConVirgen, antes.HablarConVirgen);
    EXPECT_NE(despues.Conversacion, antes.Conversacion);
    EXPECT_NE(despues.pantalla, antes.pantalla);
}

TEST_P(CargarPartidaMala, ShowsTheErrorAndChangesNothing) {
    const Malo& m = GetParam();
    Preparar(m);
    Menu b;
    juegoEnCurso(b);
    // These two checks make sure that there really is an open sentence and a walk under way for a
    // failed load to disturb.
    ASSERT_EQ(b.j().acciones.caption, "Usar Gusano con ");
    ASSERT_TRUE(b.j().Timer1.enabled);
    const std::string antes = Describir(b.j());
    const auto ventanas = b.tk.visibles;
    // Read for ordinary files alone: opening the FIFO here would block the test itself.
    const auto ficheroAntes = m.tipo == Tipo::Bytes ? Leer("partida") : "";

    alarm(20);  // a reader that blocks (on a FIFO, say) ends the test instead of hanging it
    PulsarCargar(b.p);
    // Cancels the pending signal, which would otherwise end the process in the middle of a later
    // test.
    alarm(0);

    EsperarMensajes(b, {ErrorDeCarga()});
    EXPECT_EQ(Describir(b.j()), antes);
    EXPECT_EQ(b.tk.visibles, ventanas);
    if (m.tipo == Tipo::Bytes) {
        EXPECT_EQ(Leer("partida"), ficheroAntes);
    }
}

INSTANTIATE_TEST_SUITE_P(Partida, CargarPartidaMala, ::testing::ValuesIn(kMalos), [](const auto& info) {
    std::string n;
    // Test names may not hold blanks or punctuation, so "scene -1" becomes "scene__1". They must
    // also stay distinct after this change. The cast is needed because isalnum is undefined for
    // negative char values, which the non-ASCII bytes of a name could give.
    for (char c : std::string(info.param.nombre)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

// The reader stops at the cap: a file one byte over it is refused even when it is well formed.
TEST_F(CargarPartida, ReadsFilesUpToTheCapOnly) {
    // The smallest kind of valid game, with no items at all: 22 bytes.
    const std::string justo = "0\r\n0,#FALSE#,0,0,0,1\r\n";
    Escribir("f", justo);
    EXPECT_EQ(LeerFichero("f", justo.size()), justo);
    // With a cap of 21 the result is empty and not the first 21 bytes, so a cut file cannot be
    // taken for a whole one.
    EXPECT_FALSE(LeerFichero("f", justo.size() - 1));
}

}  // namespace
}  // namespace garrofo::test
