// The diary, the safe pad and the end window, operated inside their modal showing.
#include <gtest/gtest.h>

#include "jugador.h"
#include "side/caja.h"
#include "side/diario.h"
#include "side/fin.h"
#include "programa/ventanas_laterales.h"

namespace garrofo::test {
namespace {

// Runs `dentro` while the diary is showing, through the toolkit's modal hook. The hook stays set
// after this function returns, so it holds its own copy of `dentro` and not a reference to the
// parameter.
void leerDiario(Banco& b, std::function<void()> dentro) {
    b.tk.enModal = [&, dentro](Ventana v) {
        ASSERT_EQ(v, Ventana::LibroAbierto);
        dentro();
    };
    // The sentence is written straight into the caption, so no verb or object has to be clicked
    // before EjecutarAccion carries it out.
    b.j().acciones.caption = "Mirar Diario";
    EjecutarAccion(b.p);
}

TEST(Diario, PagingShowsAndHidesTheButtons) {
    Banco b;
    LibroAbierto& d = b.p.diario;
    leerDiario(b, [&] {
        EXPECT_EQ(d.pagina, 1);
        EXPECT_FALSE(d.Command3.visible);
        EXPECT_TRUE(d.Command2.visible);
        EXPECT_EQ(d.Label1.caption, "Villarebuzno, 3 Enero de 1.991");
        // Indexed by page - 1: page 1 has no way back and page 7 no way on. Both walks read the
        // same tables, so the buttons must depend on the page and not on the direction it was
        // reached from.
        const bool anterior[] = {false, true, true, true, true, true, true};
        const bool siguiente[] = {true, true, true, true, true, true, false};
        // Starts at 2 because the press comes first: after it, p is the page on show.
        for (int p = 2; p <= 7; ++p) {
            PulsarSiguientePagina(d);
            EXPECT_EQ(d.Command3.visible, anterior[p - 1]) << p;
            EXPECT_EQ(d.Command2.visible, siguiente[p - 1]) << p;
            if (p == 6) {  // twelve lines before, ten now
                // Indices 10 and 11 are the eleventh and twelfth lines; a turn that wrote only the
                // lines the new page has would leave the previous page's text in them.
                EXPECT_EQ(d.Label2[10].caption, "");
                EXPECT_EQ(d.Label2[11].caption, "");
            }
        }
        // The handler is called directly, which a hidden button does not prevent, so it must
        // itself stop at page 7.
        PulsarSiguientePagina(d);  // hidden on the last page
        EXPECT_EQ(d.pagina, 7);
        for (int p = 6; p >= 1; --p) {
            PulsarAnteriorPagina(d);
            EXPECT_EQ(d.Command3.visible, anterior[p - 1]) << p;
            EXPECT_EQ(d.Command2.visible, siguiente[p - 1]) << p;
        }
        // Back on page 1, the label after the line at index 8 must be blank, whatever the pages in
        // between put there.
        EXPECT_EQ(d.Label2[8].caption, "loco ... Joé, tengo ganas de cagar ...");
        EXPECT_EQ(d.Label2[9].caption, "");
        PulsarYaLoHeLeido(b.p);
    });
    EXPECT_FALSE(b.tk.Visible(Ventana::LibroAbierto));
}

TEST(Diario, HidingKeepsThePageClosingForgetsIt) {
    for (bool conLaCruz : {false, true}) {
        Banco b;
        LibroAbierto& d = b.p.diario;
        leerDiario(b, [&] {
            // Three turns from page 1 reach page 4. PulsarYaLoHeLeido keeps it, so the second
            // reading opens there; after CerrarDiario it opens on page 1, without the button to go
            // back.
            for (int i = 0; i < 3; ++i) PulsarSiguientePagina(d);
            if (conLaCruz) CerrarDiario(b.p);
            else PulsarYaLoHeLeido(b.p);
        });
        leerDiario(b, [&] {
            EXPECT_EQ(d.pagina, conLaCruz ? 1 : 4);
            EXPECT_EQ(d.Command3.visible, !conLaCruz);
            EXPECT_TRUE(d.Command2.visible);
        });
        EXPECT_TRUE(b.j().resultado.visible);
        EXPECT_EQ(b.j().resultado.caption, "");
    }
}

// `primera` is pressed in a first showing that is left by `salida`; `segunda`, unless empty, goes
// into a second showing, to tell what the pad remembers between the two.
struct CasoCaja {
    const char* nombre;
    std::vector<Simbolo> primera;
    enum { NiPutaIdea, Cruz } salida;
    std::vector<Simbolo> segunda;
    bool abre;
};

TEST(Caja, Combinations) {
    using S = Simbolo;
    // The one order that opens the safe. A symbol too many, even a right one pressed twice, spoils
    // the attempt.
    const std::vector<S> buena{S::Antorcha, S::Sonrisa, S::DosLineas, S::Irreconocible, S::Huella};
    const CasoCaja casos[] = {
        {"right order", buena, CasoCaja::NiPutaIdea, {}, true},
        {"decoy in between", {S::Antorcha, S::Sonrisa, S::Hielo, S::DosLineas, S::Irreconocible, S::Huella},
         CasoCaja::NiPutaIdea, {}, false},
        {"torch twice", {S::Antorcha, S::Antorcha, S::Sonrisa, S::DosLineas, S::Irreconocible, S::Huella},
         CasoCaja::NiPutaIdea, {}, false},
        {"give up and go on", {S::Antorcha, S::Sonrisa, S::DosLineas}, CasoCaja::NiPutaIdea,
         {S::Irreconocible, S::Huella}, true},
        {"close box forgets", {S::Antorcha, S::Sonrisa, S::DosLineas}, CasoCaja::Cruz,
         {S::Irreconocible, S::Huella}, false},
        {"last first", {S::Huella}, CasoCaja::NiPutaIdea, {}, false},
        {"decoy tennis", {S::Antorcha, S::Sonrisa, S::Tenis, S::Irreconocible, S::Huella}, CasoCaja::NiPutaIdea,
         {}, false},
    };
    for (const CasoCaja& c : casos) {
        Banco b;
        Juego& j = b.j();
        j.pantalla = 11;
        j.acciones.caption = "Usar Caja Fuerte";
        auto pulsar = [&](const std::vector<S>& ss, bool salir, decltype(CasoCaja::salida) como) {
            b.tk.enModal = [&, ss, salir, como](Ventana) {
                for (S s : ss) PulsarSimbolo(b.p, s);
                // The symbols can take the pad down by themselves when the combination is
                // complete, so a way out is pressed only while the window is still showing.
                if (!salir || !b.tk.Visible(Ventana::CajaFuerte)) return;
                if (como == CasoCaja::Cruz) CerrarCaja(b.p);
                else NiPutaIdea(b.p);
            };
            EjecutarAccion(b.p);
        };
        pulsar(c.primera, true, c.salida);
        if (!c.segunda.empty()) pulsar(c.segunda, true, CasoCaja::NiPutaIdea);
        // -1 means the key has been taken, 0 that it has not. When the safe stays shut, the last
        // object is still the Biblia.
        EXPECT_EQ(j.CogiLaLlave, c.abre ? -1 : 0) << c.nombre;
        EXPECT_EQ(j.objetos.entries.back(), c.abre ? "Llave Principal" : "Biblia") << c.nombre;
        if (c.abre) {
            EXPECT_EQ(j.resultado.caption,
                      "Por fin la abrí. Sólo hay una llave, la cogeré y cerraré la caja fuerte.");
            // Counts the right symbols so far: giving up after three keeps them, and the next two
            // make 5, while CerrarCaja forgets them and the same two open nothing.
            EXPECT_EQ(b.p.caja.bien, 5);
            const size_t abiertas = b.tk.modales.size();
            EjecutarAccion(b.p);  // once open, the pad is not shown again
            EXPECT_EQ(b.tk.modales.size(), abiertas);
            EXPECT_EQ(j.resultado.caption, "Mejor no.");
        }
    }
}

TEST(Caja, TheKeyReplyWinsOverARefusal) {
    Banco b;
    b.j().objetos.AddItem("Llave Principal");  // only possible through a saved game
    CargarCaja(b.p.caja);
    // As if four right symbols had been pressed, so Huella alone completes the combination. The
    // count of 2 then shows that the key already held was not added again.
    b.p.caja.bien = 4;
    PulsarSimbolo(b.p, Simbolo::Huella);
    EXPECT_EQ(b.j().objetos.Count(), 2);
    EXPECT_TRUE(b.j().resultado.caption.starts_with("Por fin la abrí."));
}

TEST(Fin, BothWaysOutEndTheProgram) {
    // Both functions take the program alone, so one loop can run them, each on its own bench; the
    // toolkit must be told to end exactly once.
    for (auto salir : {&PulsarFin, &CerrarFin}) {
        Banco b;
        salir(b.p);
        EXPECT_TRUE(b.p.terminado);
        EXPECT_EQ(b.tk.terminaciones, 1);
    }
}

}  // namespace
}  // namespace garrofo::test
