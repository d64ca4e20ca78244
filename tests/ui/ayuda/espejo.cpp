/*
 * Compares what the Qt widgets show with what the game's model says they should show, and puts the
 * differences into one line of text. DiferenciasConElModelo passes a single Comparacion through
 * the game window, the diary and the set of windows on show, so one call reports all the
 * mismatches found and not just the first. An empty result means agreement. The checks only read
 * widgets and model, so the windows must have been brought up to date with the model beforehand.
 */
#include "espejo.h"

#include <sstream>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "ui/qt/teclas/caja_de_teclas.h"
#include "ui/qt/ventanas/caja_de_mensaje.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "ui/qt/ventanas/ventana_caja.h"
#include "ui/qt/ventanas/ventana_diario.h"
#include "ui/qt/ventanas/ventana_fin.h"
#include "ui/qt/ventanas/ventana_juego.h"
#include "ui/qt/ventanas/velo.h"
#include "ui/qt/ventanas/ventana_de.h"
#include "ui/qt/ventanas/ventana_primero.h"

namespace garrofo::qt::test {

namespace {

// Gathers mismatches without stopping at the first; no text means that all checks held.
class Comparacion {
public:
    // The two sides may differ in type, as an int and an int16_t do, but must compare with == and
    // print to a stream. Booleans print as 1 and 0.
    template <class A, class B>
    void Igual(const std::string& que, const A& enPantalla, const B& enModelo) {
        if (enPantalla == enModelo) return;
        o_ << que << ": shows " << enPantalla << ", model " << enModelo << "; ";
    }
    void Exigir(bool ok, const std::string& que) {
        if (!ok) o_ << que << "; ";
    }
    std::string Texto() const { return o_.str(); }

private:
    std::ostringstream o_;
};

// Points are compared as text because Comparacion prints both sides and QPoint has no output to a
// standard stream.
std::string punto(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }
// Asks whether the control would show if its parent did, so the check also holds while the whole
// window is hidden; isVisible would then be false for all its controls.
bool visible(const QWidget* w) { return w->isVisibleTo(w->parentWidget()); }
std::string texto(const QLabel* l) { return l->text().toStdString(); }
// Names a picture by its file and its mirroring, so the right file facing the wrong way counts as
// a difference. No picture has a name too, and two missing pictures agree.
std::string archivo(const Dibujo* d) {
    if (!d) return "(none)";
    return std::string(d->archivo) + (d->espejo ? " mirrored" : "");
}

void compararJuego(Comparacion& c, const Controles& w, const Juego& j, const VentanaJuego& v, bool pulsando) {
    for (const auto& [nombre, e] : {std::pair{"acciones", &j.acciones}, std::pair{"muestra", &j.muestra},
                                    std::pair{"resultado", &j.resultado}, std::pair{"Resultado2", &j.Resultado2},
                                    std::pair{"pista", &j.pista}, std::pair{"Label1", &j.Label1}}) {
        const auto* l = w.De<QLabel>(nombre);
        c.Igual(std::string(nombre) + " caption", texto(l), e->caption);
        c.Igual(std::string(nombre) + " visible", visible(l), e->visible);
    }
    const std::pair<const char*, const Imagen*> imagenes[] = {
        {"Image1", &j.Image1}, {"Image3", &j.Image3}, {"Virgen", &j.Virgen},   {"Fantasma", &j.Fantasma},
        {"abrir", &j.abrir},   {"Mirar", &j.Mirar},   {"hablar", &j.hablar},   {"coger", &j.coger},
        {"usar", &j.usar},     {"Siguiente", &j.Siguiente}, {"PalMenu", &j.PalMenu}, {"PalPista", &j.PalPista},
    };
    for (const auto& [nombre, im] : imagenes) c.Igual(std::string(nombre) + " visible", visible(w.De<QWidget>(nombre)), im->visible);

    c.Igual("scene picture", archivo(w.De<ControlImagen>("Image1")->Mostrando()), archivo(DibujoDe(j.Image1.picture)));
    c.Igual("monk picture", archivo(w.De<ControlImagen>("Image3")->Mostrando()), archivo(DibujoDe(j.Image3.picture)));
    // The monk walks, so the layout does not tell where he is: the loop below skips him, and his
    // place is checked against the model's left and top.
    const QPoint prota = w.De<QWidget>("Image3")->pos();
    // Every other control where the layout puts it at the present zoom.
    for (const Control& fila : DisposicionJuego().controles)
        if (fila.nombre != "Image3")
            c.Igual(std::string(fila.nombre) + " place", punto(w.De<QWidget>(fila.nombre)->pos()),
                    punto(w.Origen() + EnPixeles(fila.sitio).topLeft()));
    // The model's coordinates become pixels at the present zoom and are then shifted by the origin
    // of the layout in the window, as for the other controls.
    c.Igual("monk x", prota.x(), w.Origen().x() + APixeles(j.Image3.left));
    c.Igual("monk y", prota.y(), w.Origen().y() + APixeles(j.Image3.top));
    // The order of the targets reads the actors' places from the game, so they must be the layout's.
    for (const auto& [nombre, im] : {std::pair{"Virgen", &j.Virgen}, std::pair{"Fantasma", &j.Fantasma}})
        c.Igual(std::string(nombre) + " place in the game", punto(w.De<QWidget>(nombre)->pos()),
                punto(w.Origen() + QPoint(APixeles(im->left), APixeles(im->top))));

    const auto* lista = w.De<QListWidget>("objetos");
    c.Igual("list entries", lista->count(), j.objetos.Count());
    // Stops at the shorter list, so neither is read past its end. With 3 entries shown and 4 in
    // the model, the count is reported above and entries 0 to 2 are still compared.
    for (int i = 0; i < std::min(lista->count(), j.objetos.Count()); ++i)
        c.Igual("list entry " + std::to_string(i), lista->item(i)->text().toStdString(), j.objetos.entries[i]);
    // The caller can leave the selection out, and only that, for moments when list and model may
    // rightly differ. With no row selected currentRow is -1, and the model must say the same.
    if (!pulsando) c.Igual("list selection", lista->currentRow(), j.objetos.selected);

    // The timers are found by object name under the game window. Only whether they run is
    // compared, not their interval.
    for (const auto& [nombre, t] : {std::pair{"Timer1", &j.Timer1}, std::pair{"TimerAndando", &j.TimerAndando},
                                    std::pair{"AndandoAtras", &j.AndandoAtras}})
        c.Igual(std::string(nombre) + " running", v.findChild<QTimer*>(nombre)->isActive(), t->enabled);
}

void compararDiario(Comparacion& c, const Controles& w, const LibroAbierto& d) {
    c.Igual("diary date", texto(w.De<QLabel>("Label1")), d.Label1.caption);
    // The labels are registered under indexed names: i = 2 looks up "Label2(2)".
    for (size_t i = 0; i < d.Label2.size(); ++i) {
        const std::string nombre = "Label2(" + std::to_string(i) + ")";
        c.Igual("diary " + nombre, texto(w.De<QLabel>(nombre)), d.Label2[i].caption);
    }
    for (const auto& [nombre, b] : {std::pair{"Command1", &d.Command1}, std::pair{"Command2", &d.Command2},
                                    std::pair{"Command3", &d.Command3}})
        c.Igual(std::string("diary ") + nombre + " visible", visible(w.De<QWidget>(nombre)), b->visible);
}

// Serves both as the words of a report and as the value compared, so a null widget needs a text of
// its own: "nothing" on both sides is agreement.
std::string nombre(const QWidget* w) {
    if (!w) return "nothing";
    if (auto* caja = qobject_cast<const QMessageBox*>(w)) return "box \"" + caja->text().toStdString() + "\"";
    return w->windowTitle().toStdString() + " (" + w->metaObject()->className() + ")";
}

void compararVentanas(Comparacion& c, Enlace& e) {
    const Ventanas& modelo = e.programa().ventanas;
    for (Ventana v : kTodasLasVentanas)
        c.Igual(e.ventana(v).windowTitle().toStdString() + " on show", e.ventana(v).isVisible(), modelo.Visible(v));
    // What blocks the rest on the screen is what the model says blocks: its first waiting box, the
    // keys list, the question before deleting, or its top modal window; or nothing.
    const QWidget* bloquea = QueBloqueaEnPantalla();
    // Empty when the model has nothing blocking; otherwise it tells which kind of thing blocks,
    // and each kind is recognised on the screen in its own way.
    const auto b = modelo.Encima();
    if (!b) {
        c.Igual("what blocks", nombre(bloquea), nombre(nullptr));
    } else if (b->que == Bloqueo::Que::Ventana) {
        c.Igual("what blocks", nombre(bloquea), nombre(&e.ventana(b->ventana)));
    } else if (b->que == Bloqueo::Que::Caja) {
        // The cast yields null for another kind of window and for no window at all, so both are
        // reported here. The text is then matched with the first box in the queue, the one that
        // should be showing.
        const auto* caja = dynamic_cast<const CajaDeMensaje*>(bloquea);
        c.Exigir(caja && caja->text().toStdString() == modelo.cajas.front().texto,
                 "the model's box \"" + modelo.cajas.front().texto + "\" not what blocks, " + nombre(bloquea) + " is");
    } else if (b->cuadro == Cuadro::Teclas) {
        c.Exigir(EsCajaDeTeclas(bloquea), "the model's keys list not what blocks, " + nombre(bloquea) + " is");
    } else {
        // The question is a plain QMessageBox. A CajaDeMensaje is one too, so it is ruled out
        // expressly, or a message with the same words would pass for the question.
        const auto* caja = qobject_cast<const QMessageBox*>(bloquea);
        c.Exigir(caja && !dynamic_cast<const CajaDeMensaje*>(caja) && caja->text().toStdString() == modelo.pregunta,
                 "the model's question \"" + modelo.pregunta + "\" not what blocks, " + nombre(bloquea) + " is");
    }
    // The game is in the title menu or in the game window, never in both or neither.
    c.Exigir(e.primero().isVisible() != e.juego().isVisible(), "title menu and game window both on show or both hidden");
    int laterales = 0;
    for (Ventana v : {Ventana::LibroAbierto, Ventana::CajaFuerte, Ventana::YasTa}) {
        QWidget& w = e.ventana(v);
        if (!w.isVisible()) continue;
        ++laterales;
        // A window, modal; or drawn inside the game window, over the cover that blocks the game. A
        // box may stand over it, owned by it: the keys box (F1), the voice's Aviso, or the keys box
        // over that Aviso.
        const QWidget* modal = QApplication::activeModalWidget();
        while (modal && modal != &w) modal = modal->parentWidget();
        // The climb goes from the active modal window through its owners. With the keys box over
        // an Aviso over the diary, two steps up reach the diary and it passes. A side window drawn
        // inside the game window is not a window to Qt and passes without being found.
        c.Exigir(modal == &w || !w.isWindow(), w.windowTitle().toStdString() + " on show but not modal");
    }
    c.Exigir(laterales <= 1, "two side windows on show");
}

}  // namespace

// A real modal window comes first, since it takes the input even from what is drawn inside the
// game window.
QWidget* QueBloqueaEnPantalla() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return LoDeDentro();
}

std::string DiferenciasConElModelo(Enlace& e, bool pulsando) {
    Programa& p = e.programa();
    // Once the program has ended its windows need not follow the model any more, so nothing is
    // compared.
    if (p.terminado) return "";
    Comparacion c;
    // The model's game is read only once it exists; before that, the diary and the windows are
    // still compared.
    if (p.JuegoCreado()) compararJuego(c, e.juego().controles(), p.juego(), e.juego(), pulsando);
    compararDiario(c, e.diario().controles(), p.diario);
    compararVentanas(c, e);
    return c.Texto();
}

}  // namespace garrofo::qt::test
