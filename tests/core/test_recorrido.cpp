// The whole solution, from a new game to the end window, played only through what a player can
// click.
#include <gtest/gtest.h>

#include "jugador.h"
#include "story/filas.h"
#include "side/caja.h"
#include "side/diario.h"
#include "side/fin.h"
#include "programa/primero.h"

namespace garrofo::test {
namespace {

using V = garrofo::Verbo;
using Inventario = std::vector<std::string>;

TEST(Recorrido, FromANewGameToTheEnd) {
    Banco b;
    Jugador yo{b};
    PulsarJugar(b.p);
    Juego& j = b.j();
    ASSERT_TRUE(b.tk.Visible(Ventana::Juego));

    auto hito = [&](int16_t pantalla, const Inventario& inv, int16_t brebaje, int16_t llave) {
        EXPECT_EQ(j.pantalla, pantalla);
        EXPECT_EQ(j.objetos.entries, inv);
        EXPECT_EQ(j.Brebaje, brebaje);
        EXPECT_EQ(j.CogiLaLlave, llave);
    };

    yo.Hacer(V::Abrir, "Cementerio");
    hito(2, {"Biblia"}, 0, 0);
    EXPECT_TRUE(j.Virgen.visible);
    yo.Hacer(V::Coger, "Tierra");
    hito(2, {"Biblia", "Gusano"}, 1, 0);
    yo.Hacer(V::Abrir, "Principal");
    EXPECT_FALSE(j.Virgen.visible);
    yo.Hacer(V::Abrir, "Casa");
    yo.Hacer(V::Abrir, "Pasillo");
    yo.Hacer(V::Abrir, "Puerta Izquierda");
    hito(6, {"Biblia", "Gusano"}, 1, 0);
    yo.Hacer(V::Mirar, "Nevera");
    yo.Hacer(V::Coger, "Sofá");
    hito(6, {"Biblia", "Gusano", "Tarro", "Llave Pequeña"}, 2, 0);
    yo.Hacer(V::Abrir, "Puerta");
    yo.Hacer(V::Abrir, "Pasillo");
    yo.Hacer(V::Abrir, "Puerta Derecha");
    hito(8, {"Biblia", "Gusano", "Tarro", "Llave Pequeña"}, 2, 0);
    EXPECT_TRUE(j.Fantasma.visible);
    yo.Hacer(V::Mirar, "Botiquín");
    hito(8, {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta"}, 3, 0);

    yo.Verbo(V::Hablar);
    yo.Actor(garrofo::Actor::Fantasma);
    EXPECT_EQ(j.HablarConFantasma, 1);
    EXPECT_FALSE(j.hablar.visible);
    for (int i = 0; i < 9; ++i) PulsarSiguiente(j);
    EXPECT_EQ(j.HablarConFantasma, 0);
    EXPECT_TRUE(j.hablar.visible);
    yo.Esperar();

    yo.Hacer(V::Abrir, "Puerta");
    EXPECT_FALSE(j.Fantasma.visible);
    yo.Hacer(V::Abrir, "Puerta Izquierda");
    yo.Verbo(V::Usar);
    yo.Escena("Armario");
    hito(9, {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario"}, 4, 0);

    // The diary, paged to the recipe and put away with its own button.
    b.tk.enModal = [&](Ventana v) {
        ASSERT_EQ(v, Ventana::LibroAbierto);
        for (int i = 0; i < 5; ++i) PulsarSiguientePagina(b.p.diario);
        EXPECT_EQ(b.p.diario.Label2[4].caption, "El brabaje tenía estos ingredientes:");
        PulsarYaLoHeLeido(b.p);
    };
    yo.Verbo(V::Mirar);
    yo.Lista("Diario");
    EXPECT_EQ(b.tk.modales.back(), Ventana::LibroAbierto);
    EXPECT_TRUE(j.resultado.visible);
    EXPECT_EQ(j.resultado.caption, "");

    yo.Hacer(V::Abrir, "Puerta");
    yo.Hacer(V::Abrir, "Pasillo");
    yo.Hacer(V::Abrir, "Puerta Derecha");
    hito(10, {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario"}, 4, 0);
    yo.Hacer(V::Coger, "Sofá");
    yo.Hacer(V::Abrir, "Pasillo");
    hito(11, {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas"}, 5, 0);

    b.tk.enModal = [&](Ventana v) {
        ASSERT_EQ(v, Ventana::CajaFuerte);
        for (Simbolo s : {Simbolo::Antorcha, Simbolo::Sonrisa, Simbolo::DosLineas, Simbolo::Irreconocible,
                          Simbolo::Huella})
            PulsarSimbolo(b.p, s);
        EXPECT_FALSE(b.tk.Visible(Ventana::CajaFuerte));
    };
    yo.Verbo(V::Usar);
    yo.Escena("Caja Fuerte");
    hito(11, {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas", "Llave Principal"},
         5, -1);

    yo.Hacer(V::Abrir, "Pasillo");
    yo.Hacer(V::Abrir, "Escaleras");
    yo.Hacer(V::Abrir, "Principal");
    hito(4, j.objetos.entries, 5, -1);
    yo.Verbo(V::Usar);
    yo.Escena("Puerta");
    yo.Lista("Llave Principal");
    hito(1, j.objetos.entries, 5, -1);
    yo.Hacer(V::Abrir, "Jardin");
    yo.Verbo(V::Usar);
    yo.Escena("Sótano");
    yo.Lista("Llave Pequeña");
    hito(12, j.objetos.entries, 5, -1);
    yo.Hacer(V::Coger, "Charco");
    hito(12,
         {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas", "Llave Principal", "Agua",
          "Brebaje"},
         1, -1);
    EXPECT_EQ(j.resultado.caption, std::string(kTodosLosIngredientes));

    yo.Hacer(V::Abrir, "Puerta");
    yo.Hacer(V::Abrir, "Principal");
    yo.Verbo(V::Usar);
    yo.Escena("Luna");
    yo.Lista("Brebaje");
    hito(1,
         {"Biblia", "Gusano", "Tarro", "Llave Pequeña", "Rata Muerta", "Diario", "Migas", "Llave Principal", "Agua",
          "Brebaje Lunar"},
         1, -1);
    yo.Hacer(V::Abrir, "Cementerio");

    // The winning throw opens the end window; "Fin" ends the program there and then.
    Juego antes;
    b.tk.enModal = [&](Ventana v) {
        ASSERT_EQ(v, Ventana::YasTa);
        antes = j;
        PulsarFin(b.p);
    };
    yo.Verbo(V::Usar);
    yo.Lista("Brebaje Lunar");
    yo.Actor(garrofo::Actor::Virgen);
    EXPECT_EQ(b.tk.modales.back(), Ventana::YasTa);
    EXPECT_EQ(b.tk.terminaciones, 1);
    EXPECT_TRUE(b.p.terminado);
    EXPECT_EQ(j.acciones.caption, antes.acciones.caption);
    EXPECT_EQ(j.resultado.caption, antes.resultado.caption);
    EXPECT_EQ(j.objetos.entries, antes.objetos.entries);
}

}  // namespace
}  // namespace garrofo::test
