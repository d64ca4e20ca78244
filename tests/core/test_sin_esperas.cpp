// Nothing waits: a side window or a message box is recorded in the program's model and the event
// returns; what comes while it is open (a tick of the walk, a finished autosave) is an event of its
// own, handled once, after the event that opened the window has run to its end.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fake_toolkit.h"
#include "programa/autoguardar.h"
#include "programa/escritor.h"
#include "programa/primero.h"
#include "programa/ventanas_laterales.h"

namespace garrofo::test {
namespace {

// Keeps each job until the test finishes it; its answer comes back as an event, as the desktop's
// worker thread sends it.
class EscritorEnEspera : public Escritor {
public:
    void Encargar(Trabajo t, Hecho h) override { cola.push_back({std::move(t), std::move(h)}); }
    void Esperar() override {}
    void AcabarConFallo(Sesion& s, const std::string& fallo) {
        for (auto& [t, h] : cola) s.Atender([h = h, fallo](Programa& p) { h(p, fallo); });
        cola.clear();
    }
    std::vector<std::pair<Trabajo, Hecho>> cola;
};

struct Apertura {
    const char* que;
    std::function<void(Banco&)> abrir;
    std::optional<Ventana> ventana;  // none: a message box
    const char* dicho;               // in the last text said when it opens
    std::function<void(Banco&)> cerrar;
};

TEST(SinEsperas, WhatComesWhileAWindowOrABoxIsOpenIsHandledOnceAfterTheEventThatOpenedIt) {
    const Apertura aperturas[] = {
        {"diary",
         [](Banco& b) {
             CogerObjeto(b.j(), "Diario");
             b.j().acciones.caption = "Mirar Diario";
             b.s.Atender(EjecutarAccion);
         },
         Ventana::LibroAbierto, "Villarebuzno, 3 Enero", [](Banco& b) { b.s.Atender(PulsarYaLoHeLeido); }},
        {"safe",
         [](Banco& b) {
             IrAPantalla(b.j(), 11, 6000, Holder::Prota3, Cambio::Igual, Cambio::Igual);
             b.j().acciones.caption = "Usar Caja Fuerte";
             b.s.Atender(EjecutarAccion);
         },
         Ventana::CajaFuerte, "Caja fuerte.", [](Banco& b) { b.s.Atender(NiPutaIdea); }},
        {"message box", [](Banco& b) { b.s.Atender(PulsarHistoria); }, std::nullopt, "Tendrás que investigar",
         [](Banco& b) { b.s.Atender(ContestarCaja); }},
    };
    for (const Apertura& a : aperturas) {
        SCOPED_TRACE(a.que);
        Banco b;
        b.tk.despues = true;
        EscritorEnEspera escritor;
        EmpezarAutoguardados(b.p, escritor, "/nonexistent/garrofo3/autoguardados");
        b.s.Atender([](Programa& p) { p.Mostrar(Ventana::Juego); });
        // A walk under way, and an autosave on its way to a folder that cannot be written.
        EmpezarCamino(b.j(), 7000);
        b.j().Brebaje = 2;
        b.s.Atender(Autoguardar);
        ASSERT_EQ(escritor.cola.size(), 1u);
        b.s.EncenderVoz();

        a.abrir(b);
        // The event returned with the window in the model, and its text said already.
        if (a.ventana) {
            EXPECT_EQ(b.p.ventanas.QueBloquea(), a.ventana);
        } else {
            ASSERT_EQ(b.p.ventanas.cajas.size(), 1u);
            EXPECT_EQ(b.p.ventanas.cajas.front().titulo, "Historia");
        }
        const auto dichoAlAbrir = b.voz.dicho;
        ASSERT_FALSE(dichoAlAbrir.empty());
        EXPECT_NE(dichoAlAbrir.back().find(a.dicho), std::string::npos) << dichoAlAbrir.back();

        const float antes = b.j().Image3.left;
        b.s.Atender([](Programa& p) { PasoDeCamino(p.juego()); });
        Juego solo = b.j();
        solo.Image3.left = antes;
        PasoDeCamino(solo);
        EXPECT_EQ(b.j().Image3.left, solo.Image3.left) << "one tick, one step";
        EXPECT_NE(b.j().Image3.left, antes);

        escritor.AcabarConFallo(b.s, "Permiso denegado");
        EXPECT_EQ(b.tk.mensajes.size(), a.ventana ? 1u : 2u);
        EXPECT_EQ(b.p.ventanas.cajas.size(), a.ventana ? 1u : 2u) << "the autosave's Aviso waits its turn";
        EXPECT_EQ(b.tk.mensajes.back().titulo, "Aviso");
        EXPECT_EQ(std::vector(b.voz.dicho.begin(), b.voz.dicho.begin() + static_cast<long>(dichoAlAbrir.size())), dichoAlAbrir);
        if (a.ventana) {
            EXPECT_EQ(b.p.ventanas.QueBloquea(), a.ventana) << "still open under the box";
        }

        a.cerrar(b);
        if (a.ventana) {
            EXPECT_FALSE(b.p.ventanas.Visible(*a.ventana));
        }
        while (!b.p.ventanas.cajas.empty()) b.s.Atender(ContestarCaja);
        EXPECT_EQ(b.p.ventanas.EnFrente(), Ventana::Juego);
    }
}

}  // namespace
}  // namespace garrofo::test
