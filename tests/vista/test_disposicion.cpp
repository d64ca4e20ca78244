// The layout tables hold together: whole pixels at 1x, and every name a row refers to is a
// control of the same table.
#include <gtest/gtest.h>

#include <string>

#include "vista/disposicion.h"
#include "vista/escala.h"

namespace garrofo {
namespace {

struct Tabla {
    const char* nombre;
    const Disposicion& (*disposicion)();
};
constexpr Tabla kTablas[] = {{"juego", DisposicionJuego}, {"primero", DisposicionPrimero},
                             {"diario", DisposicionDiario}, {"caja", DisposicionCaja},
                             {"fin", DisposicionFin},       {"partidas", DisposicionPartidas}};

bool pixelesEnteros(const Sitio& s) {
    return s.left % 15 == 0 && s.top % 15 == 0 && s.width % 15 == 0 && s.height % 15 == 0;
}

TEST(Disposiciones, EveryPlaceIsWholePixelsAt1x) {
    for (const Tabla& t : kTablas) {
        const Disposicion& d = t.disposicion();
        EXPECT_TRUE(pixelesEnteros(d.cliente)) << t.nombre;
        for (const Control& c : d.controles) EXPECT_TRUE(pixelesEnteros(c.sitio)) << t.nombre << " " << c.nombre;
    }
    EXPECT_TRUE(pixelesEnteros(kMiniatura));
    EXPECT_EQ(TamanoSinZoom(DisposicionJuego().cliente), (Tamano{703, 519}));
}

TEST(Disposiciones, EveryNameARowGivesIsAControlOfItsWindow) {
    for (const Tabla& t : kTablas) {
        const Disposicion& d = t.disposicion();
        for (const Accesible& a : d.accesibles) EXPECT_NO_THROW(ControlDe(d, a.control)) << t.nombre << " " << a.control;
        for (std::string_view f : d.primerFoco) EXPECT_NO_THROW(ControlDe(d, f)) << t.nombre << " " << f;
    }
}

TEST(Disposiciones, TheFocusStartsOnTheFirstOfItsControlsOnShow) {
    const Disposicion& menu = DisposicionPrimero();
    EXPECT_EQ(PrimerFoco(menu, [](std::string_view) { return true; }), "Continuar");
    EXPECT_EQ(PrimerFoco(menu, [](std::string_view c) { return c != "Continuar"; }), "jugar");
    EXPECT_EQ(PrimerFoco(menu, [](std::string_view) { return false; }), "");
    // The diary never starts on "Ya lo he leido todo", which would close it.
    EXPECT_EQ(PrimerFoco(DisposicionDiario(), [](std::string_view c) { return c != "Command2"; }), "Command3");
    EXPECT_EQ(PrimerFoco(DisposicionJuego(), [](std::string_view) { return true; }), "");
}

}  // namespace
}  // namespace garrofo
