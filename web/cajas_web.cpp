/*
 * Builds the page's boxes once, hidden, and from then on shows, fills and raises them as the
 * caller's model asks. The setters are meant to be called again and again with the same state, so
 * they compare it with what is on show and move the keyboard's focus just when a box comes up or
 * the message changes. The buttons get no listener here; they are known by their names. The keys
 * list is filled at each opening, and moving through it focuses a section and has it read.
 */
#include "web/cajas_web.h"

#include <algorithm>

#include "programa/acciones.h"
#include "programa/lista_de_teclas.h"

namespace garrofo::web {

namespace {

val caja(val escenario, const char* id, const char* rol, const std::string& titulo) {
    val c = Crear("div", escenario, id);
    c.set("className", "caja");
    c.call<void>("setAttribute", std::string("role"), std::string(rol));
    c.call<void>("setAttribute", std::string("aria-modal"), std::string("true"));
    c.set("hidden", true);
    // Above the windows from the start; the setter that shows the box replaces this with its layer
    // in the pile.
    c["style"].set("zIndex", kCapaDeCajas + 1);
    if (!titulo.empty()) {
        val t = Crear("div", c);
        t.set("className", "titulo");
        t.set("textContent", titulo);
    }
    return c;
}

val boton(val padre, const char* id, const char* texto) {
    val b = Crear("button", padre, id);
    b.set("type", "button");
    b.set("textContent", std::string(texto));
    // These are the names EnlaceWeb::Evento compares a press with, so a button renamed here must
    // be renamed there.
    b["dataset"].set("control", std::string(id));
    return b;
}

}  // namespace

CajasDeLaPagina::CajasDeLaPagina(val escenario, std::function<void(const std::string&)> leer) : leer_(std::move(leer)) {
    val velo = Crear("div", escenario, "velo");
    velo_ = Elemento(velo);
    velo_.Visible(false);

    val m = caja(escenario, "mensaje", "alertdialog", "");
    mensaje_ = Elemento(m);
    val titulo = Crear("div", m, "mensaje-titulo");
    titulo.set("className", "titulo");
    mensajeTitulo_ = Elemento(titulo);
    mensajeTexto_ = Elemento(Crear("p", m, "mensaje-texto"));
    // Both attributes refer to elements by id: the ids given to the title and the text above must
    // stay equal to these, or a screen reader opens the box without its words.
    m.call<void>("setAttribute", std::string("aria-labelledby"), std::string("mensaje-titulo"));
    m.call<void>("setAttribute", std::string("aria-describedby"), std::string("mensaje-texto"));
    boton(Crear("div", m), "Aceptar", "Aceptar");
    mensaje_.Visible(false);

    val p = caja(escenario, "pregunta", "alertdialog", "Borrar");
    pregunta_ = Elemento(p);
    preguntaTexto_ = Elemento(Crear("p", p, "pregunta-texto"));
    val botones = Crear("div", p);
    boton(botones, "Si", "Sí");
    boton(botones, "No", "No");
    pregunta_.Visible(false);

    val t = caja(escenario, "teclas", "dialog", "Teclas");
    teclas_ = Elemento(t);
    lista_ = Crear("div", t, "secciones");
    boton(Crear("div", t), "CerrarTeclas", "Cerrar");
    teclas_.Visible(false);

    val nota = Crear("div", escenario, "nota");
    // A status region is read out by a screen reader when its text changes, without taking the
    // focus from the game.
    nota.call<void>("setAttribute", std::string("role"), std::string("status"));
    nota.set("hidden", true);
    nota_ = Elemento(nota);

    val fin = Crear("div", escenario, "terminado");
    fin.set("textContent", std::string("Se acabó. Vuelve a cargar la página para jugar otra vez."));
    fin_ = Elemento(fin);
    fin_.Visible(false);
}

void CajasDeLaPagina::Velo(std::optional<int> z) {
    velo_.Visible(z.has_value());
    // Layers are two apart, which leaves a free one for the cover: for a box at 1004 it lies at
    // 1003, over another box at 1002.
    if (z) velo_.el()["style"].set("zIndex", *z - 1);
}

void CajasDeLaPagina::Mensaje(const Caja* c, int z) {
    // Asked before Visible changes the answer; afterwards a box just come up could not be told
    // from one already there.
    const bool sale = c && !mensaje_.visible();
    mensaje_.Visible(c != nullptr);
    if (!c) return;
    mensaje_.el()["style"].set("zIndex", z);
    mensajeTitulo_.Texto(c->titulo);
    mensajeTexto_.Texto(c->texto);
    mensaje_.el()["classList"].call<void>("toggle", std::string("aviso"), c->icono == Icono::Aviso);
    // The second condition serves a box that follows another with no gap between them. Taking the
    // focus at every call would pull it back from wherever the player had moved it.
    if (sale || !(mostrada_ == *c)) Documento().call<val>("getElementById", std::string("Aceptar")).call<void>("focus");
    mostrada_ = *c;
}

void CajasDeLaPagina::Pregunta(const std::string* pregunta, int z) {
    const bool sale = pregunta && !pregunta_.visible();
    pregunta_.Visible(pregunta != nullptr);
    if (!pregunta) return;
    pregunta_.el()["style"].set("zIndex", z);
    preguntaTexto_.Texto(*pregunta);
    // "No" is the default: a slip of Enter deletes nothing.
    if (sale) Documento().call<val>("getElementById", std::string("No")).call<void>("focus");
}

void CajasDeLaPagina::Teclas(bool abiertas, Marca marca, int z) {
    const bool sale = abiertas && !teclas_.visible();
    teclas_.Visible(abiertas);
    if (!abiertas) return;
    teclas_.el()["style"].set("zIndex", z);
    // While the list stays open only its layer is set, so a refresh keeps the section and the
    // focus the player has.
    if (!sale) return;
    lista_.set("textContent", "");
    // `secciones_` and `paraDecir_` go together, one entry for each section in the same order, as
    // `seccion_` indexes both.
    secciones_.clear();
    paraDecir_.clear();
    for (const SeccionDeTeclas& s : SeccionesDeTeclas()) {
        val sec = Crear("section", lista_);
        // A section is not focusable by itself; without this the focus call in MoverEnTeclas would
        // do nothing.
        sec.set("tabIndex", 0);
        Crear("h2", sec).set("textContent", std::string(TituloDe(s.ambito)));
        val tabla = Crear("table", sec);
        for (const Accion* a : s.acciones) {
            val fila = Crear("tr", tabla);
            Crear("th", fila).set("textContent", std::string(a->teclas));
            Crear("td", fila).set("textContent", BotonesDe(*a, marca));
            Crear("td", fila).set("textContent", std::string(a->que));
        }
        secciones_.push_back(sec);
        paraDecir_.push_back(SeccionParaDecir(s));
    }
    seccion_ = 0;
    MoverEnTeclas(0, false);
}

void CajasDeLaPagina::MoverEnTeclas(int paso, bool alExtremo) {
    if (secciones_.empty()) return;
    const int ultima = static_cast<int>(secciones_.size()) - 1;
    // To an end only the sign of `paso` counts; otherwise the move stops at the ends: with four
    // sections, 3 down from the second stops at the last.
    seccion_ = alExtremo ? (paso < 0 ? 0 : ultima) : std::clamp(seccion_ + paso, 0, ultima);
    secciones_[static_cast<size_t>(seccion_)].call<void>("focus");
    leer_(paraDecir_[static_cast<size_t>(seccion_)]);
}

void CajasDeLaPagina::Avisar(const std::string& texto) {
    // The page's script hides it after a while: both are set every time.
    nota_.el().set("textContent", texto);
    nota_.el().set("hidden", false);
    val::global("garrofoPagina").call<void>("apagarNota");
}

void CajasDeLaPagina::Terminado() { fin_.Visible(true); }

}  // namespace garrofo::web
