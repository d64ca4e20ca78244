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

TEST(Acciones, NoKeyDoesTwoThingsWhereItIsTaken) {
    // A window takes its own keys and those of every window.
    for (Ambito ventana : {Ambito::Juego, Ambito::Teclas, Ambito::Diario, Ambito::Caja, Ambito::Fin, Ambito::Menu,
                          Ambito::Partidas}) {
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
