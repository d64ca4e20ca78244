/*
 * Ties the side windows to the program: each constructor lays out a VentanaWeb and binds its
 * button names, and most presses hand a handler to atender instead of touching the program
 * directly. Exportar, Importar and Borrar go to callbacks the caller supplies. State comes back
 * through the Refrescar methods, which write the model into the page's elements. PartidasWeb also
 * keeps the entries and the chosen row it last drew, and its list events and arrows work from that
 * copy, so a Refrescar must follow a change before they see it.
 */
#include "web/laterales_web.h"

#include <algorithm>

#include "programa/autoguardar.h"
#include "programa/guardar_cargar.h"
#include "programa/partidas.h"
#include "programa/primero.h"
#include "programa/ventanas_laterales.h"
#include "scenes/catalogo.h"
#include "side/fin.h"
#include "vista/escala.h"
#include "vista/partidas.h"

namespace garrofo::web {

namespace {

void ponerDibujo(Elemento& e, const Dibujo& d) { e.Dibujo(std::string(d.archivo), d.ancho, d.alto, d.espejo); }

}  // namespace

PrimeroWeb::PrimeroWeb(val escenario, Atender atender, std::function<void()> exportar, std::function<void()> importar)
    : v_(Ventana::Primero, DisposicionPrimero(), escenario) {
    for (const Control& c : BotonesDelNavegador()) v_.AnadirControl(c);
    ponerDibujo(v_["Image1"], DibujoDe(Figura::Titulo));
    using Manejador = void (*)(Programa&);
    const std::pair<const char*, Manejador> botones[] = {
        {"jugar", PulsarJugar},       {"Command2", PulsarHistoria}, {"Command3", PulsarSalir},
        {"Guardar", PulsarGuardar},   {"Cargar", PulsarCargar},     {"Continuar", PulsarContinuar},
        {"Partidas", PulsarPartidas}, {"cerrar", CerrarPrimero},
    };
    // The init capture is needed because a C++17 lambda cannot capture a structured binding by
    // name; it copies the function pointer, so the handler does not depend on the local table.
    for (const auto& [boton, m] : botones) v_.AlPulsar(boton, [atender, m = m] { atender(m); });
    v_.AlPulsar("Exportar", std::move(exportar));
    v_.AlPulsar("Importar", std::move(importar));
}

void PrimeroWeb::Refrescar(Programa& p) {
    v_["Continuar"].Visible(HayContinuar(p));
    v_["Partidas"].Visible(HayPartidas(p));
}

DiarioWeb::DiarioWeb(val escenario, Atender atender) : v_(Ventana::LibroAbierto, DisposicionDiario(), escenario) {
    ponerDibujo(v_["Image1"], DibujoDe(Figura::PaginaDiario));
    v_.AlPulsar("Command1", [atender] { atender(PulsarYaLoHeLeido); });
    v_.AlPulsar("Command2", [atender] { atender([](Programa& p) { PulsarSiguientePagina(p.diario); }); });
    v_.AlPulsar("Command3", [atender] { atender([](Programa& p) { PulsarAnteriorPagina(p.diario); }); });
    v_.AlPulsar("cerrar", [atender] { atender(CerrarDiario); });
}

void DiarioWeb::Refrescar(const LibroAbierto& d) {
    // mostrado_ starts empty and so differs from any diary: the first call writes everything,
    // later ones only a changed model.
    if (mostrado_ == d) return;
    mostrado_ = d;
    v_["Label1"].Texto(d.Label1.caption);
    // The index is part of the control's name, as in "Label2(0)"; each one needs its element in
    // the window, whose lookup throws on an unknown name.
    for (size_t i = 0; i < d.Label2.size(); ++i) v_["Label2(" + std::to_string(i) + ")"].Texto(d.Label2[i].caption);
    v_["Command1"].Visible(d.Command1.visible);
    v_["Command2"].Visible(d.Command2.visible);
    v_["Command3"].Visible(d.Command3.visible);
}

CajaWeb::CajaWeb(val escenario, Atender atender) : v_(Ventana::CajaFuerte, DisposicionCaja(), escenario) {
    for (const BotonSimbolo& b : BotonesDeLaCaja()) {
        // Copied out so that the handlers, which run long after this loop, hold the symbol itself
        // and not a reference to the row.
        const Simbolo s = b.simbolo;
        v_.AlPulsar(b.control, [atender, s] { atender([s](Programa& p) { PulsarSimbolo(p, s); }); });
    }
    v_.AlPulsar("NiPutaIdea", [atender] { atender(NiPutaIdea); });
    v_.AlPulsar("cerrar", [atender] { atender(CerrarCaja); });
}

FinWeb::FinWeb(val escenario, Atender atender) : v_(Ventana::YasTa, DisposicionFin(), escenario) {
    // This lookup gives a pointer, so Prota1 must have a drawing in the catalogue.
    ponerDibujo(v_["Image1"], *DibujoDe(Holder::Prota1));
    v_.AlPulsar("Command1", [atender] { atender(PulsarFin); });
    v_.AlPulsar("cerrar", [atender] { atender(CerrarFin); });
}

void FinWeb::Refrescar(int pistasPedidas) { v_["Label4"].Texto(LineaDePistas(pistasPedidas)); }

PartidasWeb::PartidasWeb(val escenario, Atender atender, std::function<void()> borrar,
                         std::function<void(const std::string&)> decir)
    : v_(Ventana::Partidas, DisposicionPartidas(), escenario), atender_(std::move(atender)), decir_(std::move(decir)) {
    v_["lista"].el().set("tabIndex", 0);
    // These handlers hold this, so the object must stay where it was built for as long as its
    // window can be pressed.
    v_.AlPulsar("Cargar", [this] { atender_(CargarElegida); });
    v_.AlPulsar("Borrar", std::move(borrar));
    v_.AlPulsar("Cerrar", [this] { atender_(CerrarPartidas); });
    v_.AlPulsar("cerrar", [this] { atender_(CerrarPartidas); });
}

namespace {
bool iguales(const EntradaDePartida& a, const EntradaDePartida& b) {
    return a.ruta == b.ruta && a.cuando == b.cuando && a.partida == b.partida && a.motivo == b.motivo;
}
}  // namespace

void PartidasWeb::Refrescar(const ListaDePartidas& l) {
    // The four-iterator form also compares lengths, so an added or removed entry counts as a
    // change. Unchanged lists keep their elements, and with them the scroll position.
    const bool mismas = std::equal(mostradas_.begin(), mostradas_.end(), l.entradas.begin(), l.entradas.end(), iguales);
    if (!mismas) {
        mostradas_ = l.entradas;
        val lista = v_["lista"].el();
        lista.set("textContent", "");
        filas_.clear();
        const Tamano t = TamanoSinZoom(kMiniatura);
        for (size_t i = 0; i < mostradas_.size(); ++i) {
            const EntradaDePartida& e = mostradas_[i];
            val li = Crear("li", lista);
            li.call<void>("setAttribute", std::string("role"), std::string("option"));
            li["dataset"].set("indice", static_cast<int>(i));
            li.set("title", e.ruta);
            val im = Crear("img", li);
            im.set("alt", "");
            im["style"].set("width", std::to_string(t.ancho) + "px");
            im["style"].set("height", std::to_string(t.alto) + "px");
            // The scene drawn small from its own drawing, or a blank for a file that does not read.
            if (const Dibujo* d = e.partida ? DibujoDe(HolderDeEscena(e.partida->pantalla)) : nullptr)
                im.set("src", "art/" + std::string(d->archivo));
            val texto = Crear("span", li);
            // One text for both parts; the newline shows as a break only where the page's style
            // preserves white space.
            texto.set("textContent", TituloDeEntrada(e) + "\n" + DetalleDeEntrada(e));
            filas_.emplace_back(li);
        }
        // The new rows carry no aria-selected yet. Forgetting the old choice makes the block below
        // mark them even when the same row number is still chosen.
        elegida_ = -2;
    }
    if (l.elegida != elegida_) {
        elegida_ = l.elegida;
        for (size_t i = 0; i < filas_.size(); ++i)
            filas_[i].Atributo("aria-selected", static_cast<int>(i) == elegida_ ? "true" : "false");
        if (elegida_ >= 0 && elegida_ < static_cast<int>(filas_.size()))
            filas_[static_cast<size_t>(elegida_)].el().call<void>("scrollIntoView", val::object());
    }
    const EntradaDePartida* e = EntradaEn(l.entradas, l.elegida);
    // A chosen entry whose file did not read has no partida and cannot be loaded, but if it is an
    // autosave it can still be deleted.
    v_["Cargar"].el().set("disabled", !(e && e->partida));
    v_["Borrar"].el().set("disabled", !(e && e->autoguardado));
}

bool PartidasWeb::EventoDeLista(const std::string& tipo, int indice) {
    if (indice < 0) return false;
    if (tipo == "clic") {
        atender_([indice](Programa& p) { ElegirPartida(p, indice); });
        if (const EntradaDePartida* e = EntradaEn(mostradas_, indice)) decir_(TextoDeEntrada(*e));
    } else if (tipo == "doble") {
        // The row number is not used here: what loads is the model's chosen entry, so a "clic"
        // must have picked it first.
        atender_(CargarElegida);
    } else {
        return false;
    }
    return true;
}

void PartidasWeb::Mover(int paso) {
    if (mostradas_.empty()) return;
    // With five rows and the last (4) chosen, a step of 1 gives 5 and is held at 4; with none
    // chosen, a step either way lands on row 0. The empty list has to return earlier, as the upper
    // bound would be -1, below the lower one.
    const int fila = std::clamp(elegida_ + paso, 0, static_cast<int>(mostradas_.size()) - 1);
    EventoDeLista("clic", fila);
}

}  // namespace garrofo::web
