// Reading aloud: what is said, in which order, and what a name may not cut off.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "en_directorio.h"
#include "fake_toolkit.h"
#include "jugador.h"
#include "voz_grabada.h"
#include "programa/acciones.h"
#include "programa/autoguardar.h"
#include "programa/lista_de_teclas.h"
#include "programa/partidas.h"
#include "programa/primero.h"
#include "save/autoguardados.h"
#include "save/lugar.h"
#include "save/motivo.h"
#include "save/partida.h"
#include "scenes/hotspots.h"
#include "scenes/lugares.h"
#include "side/caja.h"
#include "side/diario.h"
#include "side/fin.h"
#include "story/conversaciones.h"
#include "story/filas.h"
#include "story/pistas.h"
#include "programa/ventanas_laterales.h"
#include "programa/guardar_cargar.h"
#include "tests/comun/signos_callados.h"
#include "tests/comun/textos_dichos.h"

namespace garrofo::test {
namespace {

using V = garrofo::Verbo;
using Dicho = std::vector<std::string>;

// A program whose every event goes through the session, as a front-end's does.
struct BancoDeVoz : Banco {
    void Atender(const std::function<void(Programa&)>& m) { s.Atender(m); }

    // Inside this struct the method hides the type of the same name, so the parameter has to be
    // written garrofo::Verbo; Actor needs the same.
    void Verbo(garrofo::Verbo v) {
        Atender([v](Programa& p) { PulsarVerbo(p, v); });
    }
    // Looks up a point of the named hotspot on the current screen and clicks there, so it depends
    // on the scene the player is in. A failed ASSERT leaves only this helper; the calling test
    // runs on.
    void Escena(std::string_view nombre) {
        float x = 0, y = 0;
        ASSERT_TRUE(PuntoDe(j().pantalla, nombre, x, y)) << nombre;
        Atender([x, y](Programa& p) { PulsarEscena(p, x, y); });
    }
    void Lista(std::string_view item) {
        const auto& e = j().objetos.entries;
        // For an item that is not in the list, find gives the end and the index equals the size,
        // which the next check rejects before anything is chosen.
        const auto i = std::find(e.begin(), e.end(), item) - e.begin();
        ASSERT_LT(i, static_cast<long>(e.size())) << item;
        Atender([i](Programa& p) { ElegirDeLista(p, static_cast<int>(i)); });
    }
    void Actor(garrofo::Actor a) {
        Atender([a](Programa& p) { PulsarActor(p, a); });
    }
    void Siguiente() {
        Atender([](Programa& p) { PulsarSiguiente(p.juego()); });
    }
};

// A reply, the Virgin's whole dialogue, the diary opened and turned, a refusal, the end.
Dicho JugarUnRato(BancoDeVoz& b) {
    // Drops what was said before the play, such as the confirmation of turning speech on, so the
    // returned log begins with PulsarJugar.
    b.voz.dicho.clear();
    b.Atender(PulsarJugar);
    // Abrir is the verb whose sentence reads "Ir a", as the expected list shows, and with it the
    // click on the hotspot changes the scene.
    b.Verbo(V::Abrir);
    b.Escena("Cementerio");
    b.Verbo(V::Mirar);
    b.Actor(garrofo::Actor::Virgen);
    b.Verbo(V::Hablar);
    b.Actor(garrofo::Actor::Virgen);
    // The first line of the dialogue comes with the click on the Virgin; the rest need these
    // presses, which must be enough to reach its end.
    for (int i = 0; i < 9; ++i) b.Siguiente();

    // Put in the list directly, outside an event, so taking it adds nothing to the expected log;
    // the Brebaje Lunar below is given in the same way.
    CogerObjeto(b.j(), "Diario");
    // Has to be set before the click that opens the diary. It turns one page and closes the
    // window, so the log gets pages 1 and 2.
    b.tk.enModal = [&](Ventana v) {
        ASSERT_EQ(v, Ventana::LibroAbierto);
        b.Atender([](Programa& p) { PulsarSiguientePagina(p.diario); });
        b.Atender(PulsarYaLoHeLeido);
    };
    b.Verbo(V::Mirar);
    b.Lista("Diario");

    b.Verbo(V::Hablar);
    b.Lista("Biblia");

    CogerObjeto(b.j(), "Brebaje Lunar");
    // Replaces the diary's hook, because the next modal window must be the end; PulsarFin in it is
    // what leaves the program ended.
    b.tk.enModal = [&](Ventana v) {
        ASSERT_EQ(v, Ventana::YasTa);
        b.Atender(PulsarFin);
    };
    b.Verbo(V::Usar);
    b.Lista("Brebaje Lunar");
    b.Actor(garrofo::Actor::Virgen);
    EXPECT_TRUE(b.p.terminado);
    return b.voz.dicho;
}

TEST(Voz, AShortPlayIsSaidInTheOrderItIsShown) {
    BancoDeVoz b;
    b.s.EncenderVoz();
    // In the log, "D " marks a text that cuts off what is being said and "A " one that waits its
    // turn after it.
    EXPECT_EQ(b.voz.dicho, Dicho{"D Leer en voz alta"});

    // Each verb and sentence as it is built, the scenes entered, every text in its turn.
    const Guion& virgen = GuionDe(Companero::Virgen);
    // An event that changes several things says the first with "D " and the rest with "A ": the
    // click on the cemetery completes the sentence, then enters the scene, whose name is queued
    // behind it.
    Dicho esperado{
        "D La fachada", "D Ir a", "D Ir a Cementerio", "A El cementerio", "D Mirar", "D Mirar Virgen",
        "A ¡AAHHH!, es un fantasma... No sabía que existían... ¡¡joder, a lo mejor incluso existe Dios y todo!!.",
        "D Hablar con", "D Hablar con Virgen",
    };
    for (size_t i = 0; i < virgen.size(); ++i)
        esperado.push_back((i == 0 ? "A " : "D ") + LineaDicha(Companero::Virgen, i));
    // Page 1 lands at index 9 + virgen.size() + 2: nine entries before the dialogue, its lines,
    // then the two sentences of Mirar. The last check of this test counts on that, so an entry
    // added earlier moves it.
    esperado.insert(esperado.end(), {"D Mirar", "D Mirar Diario", "A " + PaginaDicha(1), "D " + PaginaDicha(2)});
    esperado.insert(esperado.end(), {"D Hablar con", "D Hablar con Biblia", "A " + std::string(kRespuestaHablar)});
    esperado.insert(esperado.end(), {"D Usar", "D Usar Brebaje Lunar con", "D Usar Brebaje Lunar con Virgen"});
    // Title, text and count of hints belong to the one event that opened the end window, so all
    // three queue behind its sentence. No hint was asked for in this play, hence 0.
    esperado.push_back("A " + std::string(kTituloFin));
    esperado.push_back("A " + std::string(kTextoFin));
    esperado.push_back("A " + LineaDePistas(0));
    EXPECT_EQ(JugarUnRato(b), esperado);
    // The diary's lines are joined where the page cut them.
    EXPECT_NE(esperado[9 + virgen.size() + 2].find("Algo pasa con 'La Tolvera'. Sus paredes ya no me resultan"), std::string::npos);
}

TEST(Voz, OffSaysNothing) {
    BancoDeVoz b;
    // The same play as above, but without EncenderVoz: the log must stay empty from the first
    // event to the end window.
    EXPECT_EQ(JugarUnRato(b), Dicho{});
}

TEST(Voz, EveryMessageBoxIsSaid) {
    BancoDeVoz b;
    b.s.EncenderVoz();
    // Removes the confirmation that turning speech on has just put in the log, so the box can be
    // compared alone.
    b.voz.dicho.clear();
    b.Atender(PulsarHistoria);
    ASSERT_EQ(b.tk.mensajes.size(), 1u);
    EXPECT_EQ(b.voz.dicho, Dicho{"D " + std::string(kHistoria)});
    b.Atender([](Programa& p) { p.Mensaje("Partida guardada", "Aviso", Icono::Ninguno); });
    EXPECT_EQ(b.voz.dicho.back(), "D Partida guardada");
}

TEST(Voz, TurnedOnItStartsFromWhatIsOnShowAndTurnedOffItStops) {
    BancoDeVoz b;
    // Shown before speech is on and absent from the log: turning it on takes the present texts as
    // known, and only later changes are said.
    b.Atender([](Programa& p) { MostrarRespuesta(p.juego(), "Antes"); });
    b.s.EncenderVoz();
    // Marks the confirmation as finished, because a name under the pointer gives way to a text
    // that is still being said.
    b.voz.hablando = false;
    b.Atender([](Programa& p) { p.juego().muestra.caption = "Luna"; });
    EXPECT_EQ(b.voz.dicho, (Dicho{"D Leer en voz alta", "D Luna"}));
    b.s.ApagarVoz();
    b.Atender([](Programa& p) { MostrarRespuesta(p.juego(), "Después"); });
    EXPECT_EQ(b.voz.dicho, (Dicho{"D Leer en voz alta", "D Luna", "D " + std::string(kVozApagada)}));
}

// ---- names and interruptions, as sequences of events

enum class Evento { Encima, Foco, Respuesta, Ocultar, Callado, Dialogo };
// `texto` is what the event shows or names; Ocultar and Callado do not use it.
struct Paso {
    Evento e;
    std::string texto;
};
// `dicho` is the whole log of the case, so one utterance too many fails it just as a missing one
// does.
struct Caso {
    const char* que;
    std::vector<Paso> pasos;
    Dicho dicho;
};

// Speech does not end by itself here, only at Callado. A name under the pointer that was dropped
// during a reply still counts as seen: Luna stays unsaid after the reply is over, and it takes
// Puerta, a new name, to be heard. A focused name has no such memory, so Biblia is said when it
// gets the focus again.
const Caso kCasos[] = {
    {"a name under the pointer is said", {{Evento::Encima, "Luna"}}, {"D Luna"}},
    {"the same name again is not said until it changes",
     {{Evento::Encima, "Luna"}, {Evento::Callado, ""}, {Evento::Encima, "Luna"}},
     {"D Luna"}},
    {"back to a name after another one",
     {{Evento::Encima, "Luna"}, {Evento::Callado, ""}, {Evento::Encima, "Puerta"}, {Evento::Callado, ""},
      {Evento::Encima, "Luna"}},
     {"D Luna", "D Puerta", "D Luna"}},
    {"nothing under the pointer says nothing, and the name may come again",
     {{Evento::Encima, "Luna"}, {Evento::Callado, ""}, {Evento::Encima, ""}, {Evento::Encima, "Luna"}},
     {"D Luna", "D Luna"}},
    {"a name cuts off a name", {{Evento::Encima, "Luna"}, {Evento::Encima, "Puerta"}}, {"D Luna", "D Puerta"}},
    {"a name never cuts off a reply: it is dropped",
     {{Evento::Respuesta, "Es la luna"}, {Evento::Encima, "Luna"}, {Evento::Callado, ""}, {Evento::Encima, "Luna"}},
     {"D Es la luna"}},
    {"once the reply is over, the next new name is said",
     {{Evento::Respuesta, "Es la luna"}, {Evento::Encima, "Luna"}, {Evento::Callado, ""},
      {Evento::Encima, "Puerta"}},
     {"D Es la luna", "D Puerta"}},
    {"a reply cuts off a reply", {{Evento::Respuesta, "Uno"}, {Evento::Respuesta, "Dos"}}, {"D Uno", "D Dos"}},
    {"a reply cuts off a name", {{Evento::Encima, "Luna"}, {Evento::Respuesta, "Uno"}}, {"D Luna", "D Uno"}},
    {"the same reply shown again after it was hidden is said again",
     {{Evento::Respuesta, "Uno"}, {Evento::Ocultar, ""}, {Evento::Respuesta, "Uno"}},
     {"D Uno", "D Uno"}},
    {"an empty reply says nothing", {{Evento::Respuesta, ""}}, {}},
    {"a dialogue line cuts off the line before",
     {{Evento::Dialogo, "¿Quien eres?"}, {Evento::Dialogo, "Soy yo"}},
     {"D ¿Quien eres?", "D Soy yo"}},
    {"a focused name is said each time",
     {{Evento::Foco, "Biblia"}, {Evento::Callado, ""}, {Evento::Foco, "Biblia"}},
     {"D Biblia", "D Biblia"}},
    {"a focused name cuts off a name", {{Evento::Encima, "Luna"}, {Evento::Foco, "Biblia"}}, {"D Luna", "D Biblia"}},
    {"a caption of signs is said in words", {{Evento::Foco, "¿?"}}, {"D signos de interrogación"}},
    {"a focused name never cuts off a reply",
     {{Evento::Respuesta, "Uno"}, {Evento::Foco, "Biblia"}, {Evento::Callado, ""}, {Evento::Foco, "Biblia"}},
     {"D Uno", "D Biblia"}},
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Caso; a
// failing case is then shown by its description.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.que; }

class VozPorPasos : public ::testing::TestWithParam<Caso> {};

TEST_P(VozPorPasos, SaysWhatTheTableSays) {
    const Caso& c = GetParam();
    BancoDeVoz b;
    b.Atender(PulsarJugar);
    // Turned on after PulsarJugar, so the scene is already known and its name does not get in
    // among the case's own texts.
    b.s.EncenderVoz();
    b.voz.dicho.clear();
    b.voz.hablando = false;
    for (const Paso& paso : c.pasos) {
        const std::string t = paso.texto;
        switch (paso.e) {
            // Only the label changes; the session finds the new name once the event has run and
            // decides whether to say it.
            case Evento::Encima: b.Atender([t](Programa& p) { p.juego().muestra.caption = t; }); break;
            // Goes to the session without an event or a label, so there is no earlier caption to
            // compare with and a repeated name is said again.
            case Evento::Foco: b.s.NombreEnfocado(t); break;
            case Evento::Respuesta: b.Atender([t](Programa& p) { MostrarRespuesta(p.juego(), t); }); break;
            case Evento::Ocultar: b.Atender([](Programa& p) { BorrarRespuesta(p.juego()); }); break;
            // Not an event of the program: it only makes the fake voice report that it has
            // finished.
            case Evento::Callado: b.voz.hablando = false; break;
            case Evento::Dialogo:
                // The two labels take turns, as a dialogue shows its lines.
                b.Atender([t](Programa& p) {
                    Juego& j = p.juego();
                    j.resultado.visible = j.Resultado2.visible = true;
                    // With "¿Quien eres?" and then "Soy yo": the first label is empty, so it takes
                    // the first line; then it is full, so the second label takes "Soy yo" and the
                    // first is cleared, ready for a third line.
                    const bool otro = !j.resultado.caption.empty();
                    (otro ? j.Resultado2 : j.resultado).caption = t;
                    (otro ? j.resultado : j.Resultado2).caption.clear();
                });
                break;
        }
    }
    EXPECT_EQ(b.voz.dicho, c.dicho) << c.que;
}

INSTANTIATE_TEST_SUITE_P(Casos, VozPorPasos, ::testing::ValuesIn(kCasos));

// Turned on as the title menu comes up, the confirmation is said whole, then the focused button.
TEST(Voz, TheConfirmationIsNotCutOffByTheFocusedName) {
    BancoDeVoz b;
    b.s.EncenderVoz();
    b.s.NombreEnfocado("Jugar");
    b.s.NombreEnfocado("Historia");  // the player moves on: this one cuts the first name, as names do
    // Jugar waits behind the confirmation, hence "A "; Historia meets a waiting name, which may be
    // replaced, hence "D ".
    EXPECT_EQ(b.voz.dicho, (Dicho{"D Leer en voz alta", "A Jugar", "D Historia"}));
}

TEST(Voz, TwoTextsOfOneHandlerAreSaidOneAfterTheOther) {
    BancoDeVoz b;
    b.Atender(PulsarJugar);
    b.s.EncenderVoz();
    b.voz.dicho.clear();
    // Both labels change within one event, so only the first text may cut off what came before; if
    // the second did too, "Uno" would be lost.
    b.Atender([](Programa& p) {
        MostrarRespuesta(p.juego(), "Uno");
        p.juego().Resultado2 = {"Dos", true};
    });
    EXPECT_EQ(b.voz.dicho, (Dicho{"D Uno", "A Dos"}));
}

// The keys box reads a section each time the player moves to one: it cuts off what is said, and a
// button's name does not cut it off. Off, nothing.
TEST(Voz, EachPartThePlayerMovesToCutsOffWhatIsSaid) {
    BancoDeVoz b;
    b.Atender(PulsarJugar);
    b.s.EncenderVoz();
    b.voz.dicho.clear();
    b.Atender([](Programa& p) { MostrarRespuesta(p.juego(), "Uno"); });
    b.s.LeerParte("En el juego.");
    b.s.LeerParte("En el diario.");
    // Leaves no entry in the log: the name is dropped while the section is being read.
    b.s.NombreEnfocado("Aceptar");
    EXPECT_EQ(b.voz.dicho, (Dicho{"D Uno", "D En el juego.", "D En el diario."}));
    b.s.ApagarVoz();
    // Clears the notice that ApagarVoz itself says, so the empty log speaks for LeerParte alone.
    b.voz.dicho.clear();
    b.s.LeerParte("Al final.");
    EXPECT_EQ(b.voz.dicho, Dicho{});
}

// ---- what guides the player: each case starts in the front of the house, speech on and quiet

struct CasoDeGuia {
    const char* que;
    std::function<void(BancoDeVoz&)> hacer;
    Dicho dicho;
};

// Changes the screen inside an event, so that the session can compare the scene before and after
// it.
void AEscena(BancoDeVoz& b, int16_t n) {
    b.Atender([n](Programa& p) { IrAPantalla(p.juego(), n, 3000, Holder::Prota1, Cambio::Igual, Cambio::Igual); });
}

// In these rows a second text in one event would show as "A "; the plain "D " entries come from
// events that gave a single text.
const CasoDeGuia kGuia[] = {
    {"a verb, then the sentence as it grows",
     [](BancoDeVoz& b) {
         b.Verbo(V::Usar);
         b.Lista("Biblia");
     },
     {"D Usar", "D Usar Biblia con"}},
    {"another verb starts the sentence again",
     [](BancoDeVoz& b) {
         b.Verbo(V::Mirar);
         b.Verbo(V::Coger);
     },
     {"D Mirar", "D Coger"}},
    {"the scene's name on entering it, not on staying",
     [](BancoDeVoz& b) {
         // The case starts in La fachada, so the first 4 is a change and is said; the second 4 is
         // not, and 2 is a change again.
         AEscena(b, 4);
         AEscena(b, 4);
         AEscena(b, 2);
     },
     {"D La entrada", "D El cementerio"}},
    {"back from the title menu the scene is said again",
     [](BancoDeVoz& b) {
         // The scene is La fachada before and after; it is said because the title menu came
         // between.
         b.Atender(PulsarPalMenu);
         b.Atender(PulsarJugar);
     },
     {"D La fachada"}},
    {"the safe's pad",
     [](BancoDeVoz& b) {
         b.tk.enModal = [](Ventana v) { EXPECT_EQ(v, Ventana::CajaFuerte); };
         b.Atender([](Programa& p) { p.MostrarModal(Ventana::CajaFuerte); });
     },
     {"D Caja fuerte."}},
    {"a notice of a key the front-end does, as a text",
     [](BancoDeVoz& b) {
         b.s.Anunciar("Zoom 2×");
         // The notice counts as a text still being said, so this name is dropped and the log holds
         // only the zoom.
         b.s.NombreEnfocado("Jugar");
     },
     {"D Zoom 2 aumentos"}},
    {"turned off it says so, then nothing",
     [](BancoDeVoz& b) {
         b.s.ApagarVoz();
         // The second call finds speech already off and must not repeat the notice; the verb after
         // it is silent too.
         b.s.ApagarVoz();
         b.Verbo(V::Mirar);
     },
     {"D Dejar de leer en voz alta"}},
};

void PrintTo(const CasoDeGuia& c, std::ostream* os) { *os << c.que; }

class VozQueGuia : public ::testing::TestWithParam<CasoDeGuia> {};

TEST_P(VozQueGuia, SaysWhatTheTableSays) {
    const CasoDeGuia& c = GetParam();
    BancoDeVoz b;
    b.Atender(PulsarJugar);
    b.s.EncenderVoz();
    b.voz.dicho.clear();
    b.voz.hablando = false;
    c.hacer(b);
    EXPECT_EQ(b.voz.dicho, c.dicho);
}

INSTANTIATE_TEST_SUITE_P(Casos, VozQueGuia, ::testing::ValuesIn(kGuia));

class VozYPartida : public EnDirectorio {};

// The loaded game shows no box: speech says it, then its scene, also when it is the one on show.
TEST_F(VozYPartida, ALoadedGameIsSaidWithItsScene) {
    BancoDeVoz b;
    b.Atender(PulsarJugar);
    b.Atender(PulsarPalMenu);
    b.Atender(PulsarGuardar);
    // Turned on after saving, so what is said about the save stays out of the log and only the
    // load is heard.
    b.s.EncenderVoz();
    b.voz.dicho.clear();
    b.Atender(PulsarCargar);
    // The scene is the one already on show, so no change of scene would have it said; the load
    // itself must, queued behind its own notice.
    EXPECT_EQ(b.voz.dicho, (Dicho{"D " + std::string(kPartidaCargada), "A La fachada"}));
}

TEST(Voz, ClosingTheDiaryStopsItsPage) {
    BancoDeVoz b;
    b.Atender(PulsarJugar);
    b.s.EncenderVoz();
    CogerObjeto(b.j(), "Diario");
    b.tk.enModal = [&](Ventana) {
        EXPECT_TRUE(b.voz.hablando) << "the page is being read";
        b.Atender(PulsarYaLoHeLeido);
    };
    b.Verbo(V::Mirar);
    b.Lista("Diario");
    EXPECT_EQ(b.voz.dicho.back(), "A " + PaginaDicha(1));
    // Closing the window must silence the page still being read. Stopping adds no entry, which is
    // why page 1 is still the last one in the log.
    EXPECT_FALSE(b.voz.hablando);
}

// ---- signs: what a voice would drop with its meaning is said in words; the windows keep them

// Every text the core sends to speech: replies and sentences of the story, the dialogues, the
// diary, the hints, the end, the boxes, the keys list, the names pointed at or focused, the
// saved games' entries.
std::vector<std::string> TextosDelJuego() {
    // Gathered by hand from the tables and constants of the game: a new source of spoken text has
    // to be added here, or the test of the signs will not see it.
    std::vector<std::string> t;
    auto fila = [&](const Fila& f) {
        t.insert(t.end(), f.frases.begin(), f.frases.end());
        // Spelled out because the Paso of the event tables above hides the story's. Steps without
        // a text are left out.
        for (const garrofo::Paso& p : f.pasos)
            if (!p.texto.empty()) t.emplace_back(p.texto);
    };
    for (const Fila& f : FilasComunes()) fila(f);
    for (int16_t e = 1; e <= 12; ++e) {
        for (const Fila& f : FilasDeEscena(e)) fila(f);
        t.emplace_back(NombreDeLugar(e));
    }
    for (std::string_view r : RespuestasAlAzar()) t.emplace_back(r);
    for (std::string_view r : {kRespuestaMirar, kRespuestaHablar, kRespuestaIr, kTodosLosIngredientes})
        t.emplace_back(r);
    // begin and end come from two separate calls, so ObjetosDelJuego must return the same
    // container both times.
    t.insert(t.end(), ObjetosDelJuego().begin(), ObjetosDelJuego().end());
    for (const Hotspot& h : Hotspots()) t.emplace_back(h.nombre);
    for (garrofo::Actor a : {garrofo::Actor::Virgen, garrofo::Actor::Fantasma}) t.emplace_back(NombreDeActor(a));
    for (Companero c : {Companero::Virgen, Companero::Fantasma})
        for (size_t i = 0; i < GuionDe(c).size(); ++i) t.push_back(LineaDicha(c, i));
    // Pages are numbered from 1, so the last number equals the size.
    for (int n = 1; n <= static_cast<int>(PaginasDelDiario().size()); ++n) t.push_back(PaginaDicha(n));
    for (const FilaDePista& f : FilasDePistas()) {
        for (std::string_view texto : {f.empujon, f.indicacion, f.respuesta})
            t.push_back(std::string(kPista) + std::string(texto));
        // The answer is worked out for the scene the player asks from, so it is collected for all
        // twelve and not only as it stands in the row.
        for (int16_t e = 1; e <= 12; ++e) t.push_back(std::string(kPista) + RespuestaDesde(f, e).texto);
    }
    for (const BotonSimbolo& b : BotonesDeLaCaja()) t.emplace_back(b.caption);
    for (int n = 0; n <= 3; ++n) t.push_back(LineaDePistas(n));
    for (std::string_view texto : {kTituloFin, kTextoFin, kCajaFuerteAbierta, kHistoria, kPartidaGuardada,
                                   kPartidaCargada, kNoSePuedeCargar, kVozEncendida, kVozApagada})
        t.emplace_back(texto);
    for (const SeccionDeTeclas& s : SeccionesDeTeclas()) t.push_back(SeccionParaDecir(s));
    // The boxes that name a file, with the player's own folders and a name of the kind a player has.
    const std::string motivo = MotivoDelSistema(EACCES);
    // The second path brings slashes, an underscore and a dot before a name, signs that speech has
    // to put into words.
    for (const std::string& ruta : {RutaDePartida(true), std::string("/home/ana_m/partidas/partida-2.sav")}) {
        t.push_back(NoSeHaGuardado(ruta, motivo));
        t.push_back(NoSeCarga(ruta, motivo));
    }
    t.push_back(NoSeAutoguarda(CarpetaDeAutoguardados(), motivo));
    EntradaDePartida sana{.ruta = "a", .cuando = 1'797'000'000'000'000'000,
                          .partida = Partida{.objetos = {"Biblia", "Llave Pequeña"}, .pantalla = 5}, .motivo = ""};
    // An entry without a game but with a reason, beside one with a game and no reason, so that
    // both kinds of text are covered.
    EntradaDePartida rota{.ruta = "b", .autoguardado = false, .partida = std::nullopt, .motivo = motivo};
    for (const EntradaDePartida& e : {sana, rota}) t.push_back(TextoDeEntrada(e));
    return t;
}

TEST(VozYSignos, EveryTextOfTheGameSaysItsSignsAndTheRestAsItIs) {
    // Keeps the test from passing idly: if no text had such a sign, the checks in the loop would
    // hold without anything being converted.
    size_t conSignosCallados = 0;
    for (const std::string& t : TextosDelJuego()) {
        const std::string dicho = ParaDecir(t);
        EXPECT_EQ(SignosCallados(dicho), std::vector<std::string>{}) << "said as: " << dicho;
        // A text a voice already says whole is queued byte for byte.
        if (SignosCallados(t).empty()) EXPECT_EQ(dicho, t);
        else ++conSignosCallados;
    }
    // The game has them: the safe's symbol in a hint, the keys' signs, the dates of the saved games.
    EXPECT_GE(conSignosCallados, 3u);
}

// What the signs become, where the word matters to a player who only listens.
TEST(VozYSignos, SignsSaidInWords) {
    // The same sign can need different words: a slash is "de" in a date and "barra" in a path, and
    // × is "aumento" only after 1. Signs that a voice handles stay: "¿?" alone is put in words but
    // "¿Qué?" is not, and the dots of "Mmm..." and "05:00." remain.
    const std::pair<std::string_view, std::string_view> casos[] = {
        {"Lineas, ¿?, Huella.", "Lineas, signos de interrogación, Huella."},
        {"¿?", "signos de interrogación"},
        {"Zoom 2×", "Zoom 2 aumentos"},
        {"Zoom 1,5×", "Zoom 1,5 aumentos"},
        {"Zoom 1×", "Zoom 1 aumento"},
        {"14/12/2026 05:00.", "14 de 12 de 2026 05:00."},
        {"en «/home/ana_m/.local/partida»: No", "en «barra home barra ana guion bajo m barra punto local barra partida»: No"},
        {"→: Siguiente. 50% + 2", "flecha derecha: Siguiente. 50 por ciento más 2"},
        {"Mmm... ¿Qué? ¡Coño!, (vale) 'pa los pobres' yas'ta...", "Mmm... ¿Qué? ¡Coño!, (vale) 'pa los pobres' yas'ta..."},
    };
    for (const auto& [texto, dicho] : casos) EXPECT_EQ(ParaDecir(texto), dicho) << texto;
}

// The safe's answer names one symbol by signs alone: on the window as it is, in speech in words.
TEST(VozYSignos, TheSafesLastHintIsQueuedWithItsSignSaid) {
    BancoDeVoz b;
    b.Atender(PulsarJugar);
    b.Atender([](Programa& p) {
        IrAPantalla(p.juego(), 11, 3000, Holder::Prota1, Cambio::Igual, Cambio::Igual);
        for (const char* o : {"Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas"}) CogerObjeto(p.juego(), o);
        // With every fact set and these five objects in hand, the hint left to give is the one
        // about the safe.
        p.pistas.hechos.set();
    });
    b.s.EncenderVoz();
    // Each request goes a step further, from a nudge to an indication to the answer, so it takes
    // the third to name the symbols.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Hacer(b.s, Orden::Pista));
    EXPECT_EQ(b.j().pista.caption, "Pista: «Usar Caja Fuerte» y pulsa: Antorcha, Sonrisa, Lineas, ¿?, Huella.");
    EXPECT_EQ(b.voz.dicho.back(),
              "D Pista: «Usar Caja Fuerte» y pulsa: Antorcha, Sonrisa, Lineas, signos de interrogación, Huella.");
}


}  // namespace
}  // namespace garrofo::test
