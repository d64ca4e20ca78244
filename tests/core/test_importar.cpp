// The browser's "Exportar" and "Importar": a saved game handed out as the file holds it, and one
// brought in that must load as "Cargar" loads it, or change nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "en_directorio.h"
#include "fake_toolkit.h"
#include "programa/guardar_cargar.h"
#include "save/autoguardados.h"
#include "save/formato.h"

namespace garrofo::test {
namespace {

namespace fs = std::filesystem;

// Brings saved games in and hands them out through the real file "partida" in the test's
// directory, then checks the file, the visible windows, the messages and the loaded state. A good
// import is compared with a second program that loads the same file through the menu; a bad one
// must leave both the earlier file and the running game alone. The two samples differ in their
// last number, the scene, which tells them apart after a load. The literal is split after \xF1
// because the hex escape would otherwise take in the "a".
const std::string kEjemplo = "3\r\n\"Biblia\"\r\n\"Llave Peque\xF1" "a\"\r\n\"Gusano\"\r\n1,#FALSE#,0,0,0,4\r\n";
const std::string kOtra = "1\r\n\"Biblia\"\r\n0,#FALSE#,0,0,0,1\r\n";

// Binary mode keeps each \r\n as it is on platforms that translate line ends. A file that cannot
// be opened reads as an empty string.
std::string Leer(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// The stream is a temporary, so it is closed, and its bytes written out, before the next statement
// runs.
void Escribir(const fs::path& f, const std::string& bytes) { std::ofstream(f, std::ios::binary) << bytes; }

// A program at its title menu.
struct Menu : Banco {
    Menu() { tk.Mostrar(Ventana::Primero); }
};

class Importar : public EnDirectorio {};

TEST_F(Importar, AGoodFileBecomesTheSavedGameAndLoadsAsCargarLoadsIt) {
    Escribir("partida", kOtra);
    Menu importada;
    ImportarPartida(importada.p, kEjemplo);

    EXPECT_EQ(Leer("partida"), kEjemplo);
    EXPECT_TRUE(importada.tk.mensajes.empty());
    EXPECT_EQ(importada.tk.visibles, std::set<Ventana>{Ventana::Juego});

    // Must come after the import, because this program loads the file the import has just written.
    Menu cargada;
    PulsarCargar(cargada.p);
    const Juego& a = importada.j();
    const Juego& b = cargada.j();
    EXPECT_EQ(a.pantalla, 4);
    EXPECT_EQ(a.pantalla, b.pantalla);
    EXPECT_EQ(a.objetos.entries, b.objetos.entries);
    EXPECT_EQ(a.Brebaje, b.Brebaje);
    EXPECT_EQ(a.Image3.picture, b.Image3.picture);
    EXPECT_EQ(a.Image3.left, b.Image3.left);
    EXPECT_EQ(importada.p.partidasCargadas, 1);
}

TEST_F(Importar, ABadFileChangesNothingAndSaysWhy) {
    std::string grande = kEjemplo;
    grande.resize(kMaximoBytes + 1, ' ');
    // The cut drops "0,4\r\n", leaving the last row without its final two numbers. The long case
    // starts as a valid game and is padded with spaces to one byte over the limit, so only its
    // length can be the reason to refuse it.
    const struct {
        const char* que;
        std::string bytes;
    } casos[] = {
        {"empty", ""},
        {"not a saved game", "<html>hola</html>"},
        {"cut short", kEjemplo.substr(0, kEjemplo.size() - 5)},
        {"a good game with a tail too long", grande},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Escribir("partida", kOtra);
        Menu b;
        // Scene 7 is in neither sample, so a load of either one would show.
        b.j().pantalla = 7;
        ImportarPartida(b.p, c.bytes);
        EXPECT_EQ(Leer("partida"), kOtra);
        EXPECT_EQ(b.j().pantalla, 7);
        EXPECT_EQ(b.tk.visibles, std::set<Ventana>{Ventana::Primero});
        ASSERT_EQ(b.tk.mensajes.size(), 1u);
        EXPECT_EQ(b.tk.mensajes[0].texto, NoSeImporta(kNoEsUnaPartida));
        EXPECT_EQ(b.tk.mensajes[0].titulo, "Error");
        EXPECT_EQ(b.p.partidasCargadas, 0);
    }
}

TEST_F(Importar, AGoodFileThatCannotBeWrittenIsNotLoaded) {
    fs::create_directory("partida");  // in the way of the file, even for root
    Menu b;
    ImportarPartida(b.p, kEjemplo);
    EXPECT_TRUE(fs::is_directory("partida"));
    EXPECT_EQ(b.tk.visibles, std::set<Ventana>{Ventana::Primero});
    ASSERT_EQ(b.tk.mensajes.size(), 1u);
    EXPECT_TRUE(b.tk.mensajes[0].texto.starts_with("No se ha importado la partida: ")) << b.tk.mensajes[0].texto;
    EXPECT_EQ(b.p.partidasCargadas, 0);
}

TEST_F(Importar, ExportarGivesTheFileByteForByteOrSaysThereIsNone) {
    Menu sinPartida;
    EXPECT_EQ(PartidaParaExportar(sinPartida.p), std::nullopt);
    ASSERT_EQ(sinPartida.tk.mensajes.size(), 1u);
    EXPECT_EQ(sinPartida.tk.mensajes[0].texto, kNoHayQueExportar);

    Escribir("partida", kEjemplo);
    Menu b;
    EXPECT_EQ(PartidaParaExportar(b.p), kEjemplo);
    EXPECT_TRUE(b.tk.mensajes.empty());
}

}  // namespace
}  // namespace garrofo::test
