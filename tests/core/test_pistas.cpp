// Hints: the whole game played by asking for the answer and doing exactly what it says; what an
// ask shows, what it leaves alone, and what a saved game keeps of it (nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "en_directorio.h"
#include "fake_toolkit.h"
#include "programa/acciones.h"
#include "programa/pedir_pista.h"
#include "programa/primero.h"
#include "save/partida.h"
#include "scenes/objetivos.h"
#include "side/caja.h"
#include "side/diario.h"
#include "side/fin.h"
#include "story/pistas.h"
#include "programa/ventanas_laterales.h"
#include "programa/guardar_cargar.h"

namespace garrofo::test {
namespace {

constexpr Orden kOrdenDelVerbo[] = {Orden::IrA, Orden::Mirar, Orden::Hablar, Orden::Coger, Orden::Usar};

std::string Mostrada(Banco& b) { return b.j().pista.visible ? b.j().pista.caption : std::string(); }
std::string ConLaEntrada(std::string_view t) { return std::string(kPista) + std::string(t); }

void Pedir(Banco& b) { ASSERT_TRUE(Hacer(b.s, Orden::Pista)); }

const FilaDePista& FilaDeAhora(Banco& b) {
    const FilaDePista* f = FilaDelMomento(b.j(), b.p.pistas.hechos);
    if (!f) throw std::runtime_error("no objective in scene " + std::to_string(b.j().pantalla));
    return *f;
}

// Where each name of `nombres` stands in `texto`, in order; "" when all do, else what is missing.
std::string FaltaEnOrden(const std::string& texto, const std::vector<std::string_view>& nombres) {
    size_t desde = 0;
    for (std::string_view n : nombres) {
        const size_t en = texto.find(n, desde);
        if (en == std::string::npos) return std::string(n);
        desde = en + n.size();
    }
    return {};
}

std::vector<std::string_view> NombresDe(const std::vector<Jugada>& jugadas) {
    std::vector<std::string_view> v;
    for (const Jugada& j : jugadas) {
        v.insert(v.end(), j.cosas.begin(), j.cosas.end());
        v.insert(v.end(), j.botones.begin(), j.botones.end());
    }
    return v;
}

// A thing of the scene, an actor or an entry of the list, pressed as the mouse would.
void Elegir(Banco& b, std::string_view nombre) {
    const std::vector<Objetivo> objetivos = b.s.Objetivos();
    const auto o =
        std::find_if(objetivos.begin(), objetivos.end(), [&](const Objetivo& o) { return o.nombre == nombre; });
    ASSERT_NE(o, objetivos.end()) << nombre << " cannot be picked in scene " << b.j().pantalla;
    b.s.Atender([o = *o](Programa& p) { ActuarSobre(p, o); });
}

// "Siguiente" to the end of the dialogue; an ask in between shows nothing and counts nothing.
void Conversar(Banco& b) {
    Juego& j = b.j();
    ASSERT_TRUE(j.Siguiente.visible);
    for (int linea = 0; j.Siguiente.visible; ++linea) {
        ASSERT_LT(linea, 20) << "the dialogue does not end";
        EXPECT_FALSE(j.PalPista.visible);
        const int pedidas = b.p.pistas.pedidas;
        const Juego antes = j;
        Pedir(b);
        EXPECT_EQ(Mostrada(b), "");
        EXPECT_EQ(b.p.pistas.pedidas, pedidas);
        EXPECT_EQ(j.resultado, antes.resultado);
        EXPECT_EQ(j.Resultado2, antes.Resultado2);
        b.s.Atender([](Programa& p) { PulsarSiguiente(p.juego()); });
    }
    EXPECT_TRUE(j.PalPista.visible);
}

// The move, with the player's hand in the window it opens.
void Hacer(Banco& b, const Jugada& jugada, int& finales) {
    b.tk.enModal = [&](Ventana v) {
        switch (jugada.luego) {
            case Luego::Leer:
                ASSERT_EQ(v, Ventana::LibroAbierto);
                while (b.p.diario.pagina < kPaginaDeLaReceta)
                    b.s.Atender([](Programa& p) { PulsarSiguientePagina(p.diario); });
                b.s.Atender(PulsarYaLoHeLeido);
                break;
            case Luego::Marcar:
                ASSERT_EQ(v, Ventana::CajaFuerte);
                for (std::string_view boton : jugada.botones) {
                    const auto botones = BotonesDeLaCaja();
                    const auto s = std::find_if(botones.begin(), botones.end(),
                                                [&](const BotonSimbolo& s) { return s.caption == boton; });
                    ASSERT_NE(s, botones.end()) << boton << " is no button of the safe";
                    b.s.Atender([s = s->simbolo](Programa& p) { PulsarSimbolo(p, s); });
                }
                break;
            case Luego::Fin:
                ASSERT_EQ(v, Ventana::YasTa);
                ++finales;
                b.s.Atender(PulsarFin);
                break;
            default: FAIL() << "a window nobody asked for";
        }
    };
    ASSERT_TRUE(garrofo::Hacer(b.s, kOrdenDelVerbo[static_cast<size_t>(jugada.verbo)]));
    for (std::string_view cosa : jugada.cosas) {
        Elegir(b, cosa);
        if (::testing::Test::HasFatalFailure() || b.p.terminado) break;
    }
    b.tk.enModal = nullptr;
    if (jugada.luego == Luego::Conversar) Conversar(b);
}

// Where each objective becomes the current one when the player does what the answers say.
struct Hito {
    Meta meta;
    int16_t escena;
};
const Hito kHitos[] = {
    {Meta::HablarConLaVirgen, 1}, {Meta::Gusano, 2},        {Meta::Tarro, 2},         {Meta::LlavePequena, 6},
    {Meta::Rata, 6},              {Meta::HablarConElFantasma, 8}, {Meta::Diario, 8},  {Meta::LeerElDiario, 9},
    {Meta::Migas, 9},             {Meta::CajaFuerte, 10},   {Meta::SalirDeLaCasa, 11}, {Meta::Sotano, 1},
    {Meta::Agua, 12},             {Meta::BrebajeLunar, 12}, {Meta::Tirar, 1},
};

TEST(Pistas, AskingForTheAnswerAndDoingItReachesTheEnd) {
    Banco b;
    b.s.Atender(PulsarJugar);
    b.s.EncenderVoz();
    std::vector<Hito> vistos;
    int finales = 0;
    for (int vuelta = 0; !b.p.terminado; ++vuelta) {
        ASSERT_LT(vuelta, 100) << "the answers go round in circles";
        const FilaDePista& fila = FilaDeAhora(b);
        SCOPED_TRACE("objective " + std::to_string(static_cast<int>(fila.meta)) + " in scene " +
                     std::to_string(b.j().pantalla));
        const bool nueva = vistos.empty() || vistos.back().meta != fila.meta;
        if (nueva) {
            vistos.push_back({fila.meta, b.j().pantalla});
            // A new objective starts at its nudge, whatever the last one had reached.
            for (std::string_view t : {fila.empujon, fila.indicacion}) {
                Pedir(b);
                EXPECT_EQ(Mostrada(b), ConLaEntrada(t));
            }
        }
        const Respuesta r = RespuestaDesde(fila, b.j().pantalla);
        Pedir(b);
        ASSERT_EQ(Mostrada(b), ConLaEntrada(r.texto));
        EXPECT_EQ(b.voz.dicho.back(), "D " + ParaDecir(ConLaEntrada(r.texto))) << "a hint is said at each ask, repeats too";
        EXPECT_EQ(FaltaEnOrden(r.texto, NombresDe(r.jugadas)), "") << r.texto;
        for (const Jugada& jugada : r.jugadas) {
            Hacer(b, jugada, finales);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_EQ(finales, 1);
    ASSERT_EQ(vistos.size(), std::size(kHitos));
    for (size_t n = 0; n < vistos.size(); ++n) {
        EXPECT_EQ(vistos[n].meta, kHitos[n].meta) << "milestone " << n;
        EXPECT_EQ(vistos[n].escena, kHitos[n].escena) << "milestone " << n;
    }
    // The end window said how many hints the game asked for.
    const std::string linea = LineaDePistas(b.p.pistas.pedidas);
    EXPECT_NE(linea.find(std::to_string(b.p.pistas.pedidas)), std::string::npos) << linea;
    EXPECT_NE(std::find(b.voz.dicho.begin(), b.voz.dicho.end(), "A " + linea), b.voz.dicho.end());
}

TEST(Pistas, TheEndLineCountsTheAsks) {
    EXPECT_EQ(LineaDePistas(0).find_first_of("0123456789"), std::string::npos) << "none: said in words";
    EXPECT_NE(LineaDePistas(1).find("1 pista."), std::string::npos);
    EXPECT_NE(LineaDePistas(17).find("17 pistas"), std::string::npos);
}

// Every row, from every scene: a nudge names nothing of its solution, an answer names its moves.
TEST(Pistas, NudgesHideTheSolutionAndAnswersNameTheirMoves) {
    for (const FilaDePista& f : FilasDePistas()) {
        SCOPED_TRACE(std::string(f.respuesta));
        const std::string empujon = Mayusculas(f.empujon);
        for (std::string_view nombre : NombresDe(f.jugadas))
            EXPECT_EQ(empujon.find(Mayusculas(nombre)), std::string::npos) << f.empujon << " names " << nombre;
        for (int16_t escena = 1; escena <= 12; ++escena) {
            const Respuesta r = RespuestaDesde(f, escena);
            EXPECT_EQ(FaltaEnOrden(r.texto, NombresDe(r.jugadas)), "") << r.texto << " from scene " << escena;
            ASSERT_FALSE(r.jugadas.empty());
        }
    }
}

// The first row whose condition holds, on states a player reaches in another order than the
// answers' own; a row waits while its place cannot be reached on foot.
TEST(Pistas, TheObjectiveOfTheMoment) {
    struct Caso {
        const char* que;
        int16_t escena;
        std::vector<std::string> objetos;
        Hechos hechos;
        Meta meta;
        std::string_view paso;  // the answer's first step from there
    };
    const Hechos virgen{1}, todo{7};
    const Caso casos[] = {
        {"a new game", 1, {"Biblia"}, {}, Meta::HablarConLaVirgen, "Cementerio"},
        {"the worm first, before a word with her", 2, {"Biblia", "Gusano"}, {}, Meta::Tarro, "Principal"},
        {"in the house without the worm", 4, {"Biblia"}, virgen, Meta::Tarro, "Pasillo"},
        {"the house done but the worm, no key", 10,
         {"Biblia", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas"}, todo, Meta::CajaFuerte, "Pasillo"},
        {"the key, the worm still outside", 5,
         {"Biblia", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas", "Llave Principal"}, todo,
         Meta::SalirDeLaCasa, "Principal"},
        {"out with the key, no worm", 1,
         {"Biblia", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas", "Llave Principal"}, todo, Meta::Gusano,
         "Cementerio"},
        {"the diary unread", 7, {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario"},
         Hechos{3}, Meta::LeerElDiario, "«Mirar Diario»"},
        {"out without the small key", 3,
         {"Biblia", "Gusano", "Tarro", "Rata Muerta", "Diario", "Migas", "Llave Principal"}, todo, Meta::LlavePequena,
         "Principal"},
        {"in the basement with the brew", 12,
         {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas", "Llave Principal", "Agua",
          "Brebaje"},
         todo, Meta::BrebajeLunar, "Puerta"},
        {"back in the house with the moon's brew", 6,
         {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas", "Llave Principal", "Agua",
          "Brebaje Lunar"},
         todo, Meta::SalirDeLaCasa, "Puerta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Juego j;
        CargarJuego(j);
        j.pantalla = c.escena;
        j.objetos.entries = c.objetos;
        const FilaDePista* f = FilaDelMomento(j, c.hechos);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->meta, c.meta);
        EXPECT_NE(RespuestaDesde(*f, c.escena).texto.find(c.paso), std::string::npos)
            << RespuestaDesde(*f, c.escena).texto;
    }
}

// Partway through a sentence: asks show hints and leave the sentence, the reply and the saved
// game as they were; the sentence then ends as it would have without them.
TEST(Pistas, AskingChangesNothingElse) {
    Banco con, sin;
    for (Banco* b : {&con, &sin}) {
        b->s.Atender(PulsarJugar);
        ASSERT_TRUE(garrofo::Hacer(b->s, Orden::Mirar));
        Elegir(*b, "Luna");
        ASSERT_TRUE(garrofo::Hacer(b->s, Orden::Usar));
        Elegir(*b, "Biblia");
    }
    const Juego antes = con.j();
    ASSERT_EQ(antes.acciones.caption, "Usar Biblia con ");
    for (int n = 0; n < 4; ++n) Pedir(con);
    EXPECT_NE(Mostrada(con), "");
    EXPECT_EQ(con.j().acciones, antes.acciones);
    EXPECT_EQ(con.j().resultado, antes.resultado);
    EXPECT_EQ(con.j().veces, antes.veces);
    EXPECT_EQ(EscribirPartida(PartidaDe(con.j())), EscribirPartida(PartidaDe(antes)));

    for (Banco* b : {&con, &sin}) Elegir(*b, "Casa");
    EXPECT_EQ(con.j().acciones, sin.j().acciones);
    EXPECT_EQ(con.j().resultado, sin.j().resultado);
    EXPECT_EQ(con.j().pantalla, sin.j().pantalla);
}

// A hint stays while the pointer moves and the monk walks; it goes with the next sentence, reply
// or scene.
TEST(Pistas, AHintStaysUntilTheGameMovesOn) {
    struct Caso {
        const char* que;
        Sesion::Manejador evento;
        bool sigue;
    };
    const Caso casos[] = {
        {"the pointer over the scene", [](Programa& p) { MoverSobreEscena(p.juego(), 3000, 1000); }, true},
        {"a walk",
         [](Programa& p) {
             EmpezarCamino(p.juego(), 6000);
             for (int n = 0; n < 5; ++n) PasoDeCamino(p.juego());
         },
         true},
        {"the menu and back", [](Programa& p) { PulsarPalMenu(p); PulsarJugar(p); }, true},
        {"a verb", [](Programa& p) { PulsarVerbo(p, Verbo::Mirar); }, false},
        {"another scene", [](Programa& p) { ElegirObjeto(p, "Cementerio"); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Banco b;
        b.s.Atender(PulsarJugar);
        if (!c.sigue) b.s.Atender([](Programa& p) { PulsarVerbo(p, Verbo::Abrir); });
        Pedir(b);
        const std::string pista = Mostrada(b);
        ASSERT_NE(pista, "");
        b.s.Atender(c.evento);
        EXPECT_EQ(Mostrada(b), c.sigue ? pista : "");
    }
}

class PistasYPartida : public EnDirectorio {};

// The saved file is the same with or without hints; a load starts the count again at zero and
// the next ask at a nudge.
TEST_F(PistasYPartida, ASavedGameKnowsNothingOfHints) {
    auto leer = [] {
        std::ifstream f("partida", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    Banco sin;
    sin.s.Atender(PulsarJugar);
    sin.s.Atender(PulsarGuardar);
    const std::string sinPistas = leer();
    ASSERT_FALSE(sinPistas.empty());

    Banco b;
    b.s.Atender(PulsarJugar);
    for (int n = 0; n < 3; ++n) Pedir(b);
    ASSERT_EQ(b.p.pistas.pedidas, 3);
    b.s.Atender(PulsarGuardar);
    EXPECT_EQ(leer(), sinPistas);

    b.s.Atender(PulsarCargar);
    EXPECT_EQ(b.p.pistas.pedidas, 0);
    EXPECT_EQ(Mostrada(b), "");
    Pedir(b);
    EXPECT_EQ(Mostrada(b), ConLaEntrada(FilaDeAhora(b).empujon));
    EXPECT_EQ(b.p.pistas.pedidas, 1);
}

}  // namespace
}  // namespace garrofo::test
