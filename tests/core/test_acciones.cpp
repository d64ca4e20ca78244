// The table of actions: no key does two things in one window, and the documents that show the
// keys say what the table says.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "programa/acciones.h"
#include "programa/lista_de_teclas.h"

namespace garrofo::test {
namespace {

constexpr Ambito kVentanas[] = {Ambito::Juego, Ambito::Teclas, Ambito::Diario, Ambito::Caja, Ambito::Fin,
                                Ambito::Menu, Ambito::Partidas, Ambito::Avisos};

TEST(Acciones, NoKeyDoesTwoThingsWhereItIsTaken) {
    // A window takes its own keys and those of every window.
    for (Ambito ventana : kVentanas) {
        std::map<std::string, Orden> vistas;
        for (const Accion& a : Acciones()) {
            if (a.ambito != ventana && a.ambito != Ambito::Todas) continue;
            for (const Atajo& t : a.atajos) {
                const auto [donde, nueva] = vistas.emplace(t.tecla, t.orden);
                EXPECT_TRUE(nueva || donde->second == t.orden)
                    << t.tecla << " does two things in \"" << TituloDe(ventana) << "\"";
            }
        }
    }
}

// A pad button does one thing in each window, and the lookup finds it there.
TEST(Acciones, NoPadButtonDoesTwoThingsWhereItIsTaken) {
    for (Ambito ventana : kVentanas) {
        std::map<BotonDelMando, Orden> vistos;
        for (const Accion& a : Acciones()) {
            if (a.ambito != ventana && a.ambito != Ambito::Todas) continue;
            for (const Pulsador& p : a.botones) {
                const auto [donde, nuevo] = vistos.emplace(p.boton, p.orden);
                EXPECT_TRUE(nuevo || donde->second == p.orden)
                    << NombreDeBoton(p.boton, Marca::Xbox) << " does two things in \"" << TituloDe(ventana) << "\"";
                const Orden* o = OrdenDelBoton(p.boton, ventana);
                ASSERT_NE(o, nullptr);
                EXPECT_EQ(*o, p.orden);
            }
        }
    }
    // The game, the side windows and every message box are played with the D-pad and A and B alone.
    for (Ambito ventana : {Ambito::Menu, Ambito::Diario, Ambito::Caja, Ambito::Fin, Ambito::Partidas, Ambito::Avisos,
                           Ambito::Teclas, Ambito::Juego})
        for (BotonDelMando b : {BotonDelMando::A, BotonDelMando::B})
            EXPECT_TRUE(OrdenDelBoton(b, ventana) || (ventana == Ambito::Menu && b == BotonDelMando::B))
                << NombreDeBoton(b, Marca::Xbox) << " in " << TituloDe(ventana);
    EXPECT_EQ(OrdenDelBoton(BotonDelMando::Stick, Ambito::Diario), nullptr);
}

// The list names the buttons as the pad in hand prints them, the D-pad's arrows together.
TEST(Acciones, ButtonsAreNamedByTheMaker) {
    const Accion* verbos = &Acciones()[0];
    const Accion* fin = nullptr;
    for (const Accion& a : Acciones())
        if (a.ambito == Ambito::Fin) fin = &a;
    ASSERT_NE(fin, nullptr);
    const struct {
        const Accion* accion;
        Marca marca;
        const char* nombres;
    } casos[] = {
        {verbos, Marca::Xbox, "X, cruceta ← →"},
        {verbos, Marca::PlayStation, "□, cruceta ← →"},
        {verbos, Marca::Nintendo, "Y, cruceta ← →"},
        {fin, Marca::Xbox, "A, B"},
        {fin, Marca::PlayStation, "✕, ○"},
        {fin, Marca::Nintendo, "B, A"},
    };
    for (const auto& c : casos) EXPECT_EQ(BotonesDe(*c.accion, c.marca), c.nombres);
}

std::string leer(const std::string& ruta) {
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The text between the line `desde` and the line `hasta`.
std::string entre(const std::string& texto, const std::string& desde, const std::string& hasta) {
    const size_t a = texto.find(desde + "\n");
    const size_t b = texto.find(hasta + "\n");
    if (a == std::string::npos || b == std::string::npos || b < a) return "(no marks " + desde + " … " + hasta + ")";
    return texto.substr(a + desde.size() + 1, b - a - desde.size() - 1);
}

// The first line where the document leaves the table: the key it names, or what it has instead.
std::string primeraDiferencia(const std::string& documento, const std::string& tabla) {
    std::istringstream d(documento), t(tabla);
    std::string ld, lt;
    for (int n = 1;; ++n) {
        const bool hayD = static_cast<bool>(std::getline(d, ld)), hayT = static_cast<bool>(std::getline(t, lt));
        if (!hayD && !hayT) return "";
        if (!hayD || !hayT || ld != lt)
            return "line " + std::to_string(n) + " of the keys: the table says «" + (hayT ? lt : "(nothing)") +
                   "», the document «" + (hayD ? ld : "(nothing)") + "» (print it with lista_de_teclas)";
    }
}

TEST(Acciones, ReadmeAndTheManualPageShowTheTable) {
    struct Documento {
        const char* ruta;
        const char* desde;
        const char* hasta;
        std::string tabla;
    };
    const Documento documentos[] = {
        {"/README.md", "<!-- teclas -->", "<!-- /teclas -->", TeclasEnMarkdown()},
        {"/desktop/garrofo3.6", ".\\\" teclas", ".\\\" /teclas", TeclasEnRoff()},
        {"/desktop/garrofo3.es.6", ".\\\" teclas", ".\\\" /teclas", TeclasEnRoff()},
    };
    for (const Documento& d : documentos) {
        SCOPED_TRACE(d.ruta);
        EXPECT_EQ(primeraDiferencia(entre(leer(std::string(FUENTES) + d.ruta), d.desde, d.hasta), d.tabla), "");
    }
}

// The keys box reads its sections aloud: together they hold every row once, in order, and no sign
// an engine would skip is left in them.
TEST(Acciones, TheSectionsSaidAloudHoldEveryRowWithTheSignsInWords) {
    std::vector<const Accion*> filas;
    std::map<Ambito, int> vistas;
    std::string dicho;
    for (const SeccionDeTeclas& s : SeccionesDeTeclas()) {
        EXPECT_EQ(++vistas[s.ambito], 1) << TituloDe(s.ambito) << " cut in two";
        filas.insert(filas.end(), s.acciones.begin(), s.acciones.end());
        const std::string t = SeccionParaDecir(s);
        EXPECT_EQ(t.rfind(std::string(TituloDe(s.ambito)) + ".", 0), 0u) << t;
        for (const char* signo : {"→", "←", "↑", "↓", "«", "»", "+", "="}) EXPECT_EQ(t.find(signo), std::string::npos) << t;
        dicho += t + "\n";
    }
    ASSERT_EQ(filas.size(), Acciones().size());
    for (size_t i = 0; i < filas.size(); ++i) EXPECT_EQ(filas[i], &Acciones()[i]);
    for (const char* parte : {"flecha derecha: lo siguiente que se puede señalar.",
                              "A a Z (Mayúsculas y I M H C U P): lo siguiente cuyo nombre empieza por esa letra.",
                              "Control y más (o Control y igual): más grande.", "Control y menos: más pequeño.",
                              "F11 (o Alt y Intro): pantalla completa.", "Siguiente en una conversación"})
        EXPECT_NE(dicho.find(parte), std::string::npos) << parte;
}

}  // namespace
}  // namespace garrofo::test
