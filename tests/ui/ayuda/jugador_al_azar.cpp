#include "jugador_al_azar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include "espejo.h"
#include "tests/core/invariantes.h"
#include "save/fichero.h"
#include "save/partida.h"
#include "scenes/hotspots.h"
#include "side/caja.h"
#include "story/filas.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "ui/qt/ventanas/ventana_caja.h"
#include "ui/qt/ventanas/ventana_diario.h"
#include "ui/qt/ventanas/ventana_fin.h"
#include "ui/qt/ventanas/ventana_juego.h"
#include "ui/qt/ventanas/ventana_primero.h"
#include "ui/qt/ventanas/velo.h"
#include "ui/qt/ventanas/ventana_de.h"
#include "vista/escala.h"

namespace garrofo::qt::test {

namespace {

struct VerboEnPantalla {
    const char* control;
    const char* prefijo;  // how the command line starts, upper-cased as the story's rows
};
constexpr VerboEnPantalla kVerbos[] = {
    {"abrir", "IR A "}, {"Mirar", "MIRAR "}, {"hablar", "HABLAR CON "}, {"coger", "COGER "}, {"usar", "USAR "},
};

// A game saved just before the end, with the brew in hand by the Virgin: "Cargar" then reaches
// the end window without a whole game of luck first.
void guardarPartidaDelFinal() {
    Partida p;
    p.objetos = {"Biblia", "Diario", "Brebaje Lunar"};
    p.Brebaje = 1;
    p.pantalla = 2;
    const auto bytes = EscribirPartida(p);
    if (!bytes || GuardarFichero(std::string(kFicheroPartida), *bytes)) ADD_FAILURE() << "could not write the saved game";
}

// The windows on show, a side window drawn inside the game window among them.
std::vector<QWidget*> ventanasVisibles() {
    std::vector<QWidget*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle()) v.push_back(w);
    if (QWidget* dentro = LoDeDentro()) v.push_back(dentro);
    return v;
}

// Where a point of `ventana` lies for the desktop: the window of its own, or the game window
// that one is drawn inside.
std::pair<QWindow*, QPoint> alEscritorio(QWidget* ventana, QPoint pt) {
    QWidget* marco = ventana->window();
    return {marco->windowHandle(), ventana->mapTo(marco, pt)};
}

// Every key of the game, in whatever window has the keyboard.
struct TeclaDelJuego {
    Qt::Key tecla;
    Qt::KeyboardModifiers mods = {};
};
const TeclaDelJuego kTeclas[] = {
    {Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}, {Qt::Key_4}, {Qt::Key_5},
    {Qt::Key_I}, {Qt::Key_M}, {Qt::Key_H}, {Qt::Key_C}, {Qt::Key_U},
    {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Left}, {Qt::Key_Up}, {Qt::Key_Right}, {Qt::Key_Left},
    {Qt::Key_Return}, {Qt::Key_Enter}, {Qt::Key_Return}, {Qt::Key_Tab}, {Qt::Key_Escape}, {Qt::Key_F1},
    {Qt::Key_Plus, Qt::ControlModifier}, {Qt::Key_Equal, Qt::ControlModifier}, {Qt::Key_Minus, Qt::ControlModifier},
    {Qt::Key_0, Qt::ControlModifier}, {Qt::Key_F11}, {Qt::Key_Return, Qt::AltModifier},
    {Qt::Key_L, Qt::ControlModifier},
};

std::string nombreDeTecla(const TeclaDelJuego& t) { return QKeySequence(t.mods | t.tecla).toString().toStdString(); }

// A window that a modal one blocks takes no input: not even its close box.
bool bloqueada(const QWidget* ventana) {
    const QWidget* modal = QueBloqueaEnPantalla();
    return modal && modal != ventana;
}

// Time passes for a timer that is running: it fires as if its interval had gone by.
void disparar(QTimer* t) {
    if (!t || !t->isActive()) return;
    QTimerEvent e(t->timerId());
    QCoreApplication::sendEvent(t, &e);
}

// A pixel of the 1x layout: the middle of where it lies at the present zoom.
QPoint alZoom(QPoint pt) {
    return QPoint(static_cast<int>((pt.x() + 0.5) * Zoom()), static_cast<int>((pt.y() + 0.5) * Zoom()));
}

std::string clase(const QWidget* w) {
    if (dynamic_cast<const VentanaDiario*>(w)) return "diary";
    if (dynamic_cast<const VentanaCaja*>(w)) return "safe";
    if (dynamic_cast<const VentanaFin*>(w)) return "end";
    if (qobject_cast<const QMessageBox*>(w)) return "message box";
    if (dynamic_cast<const VentanaJuego*>(w)) return "game";
    if (dynamic_cast<const VentanaPrimero*>(w)) return "menu";
    return w->objectName().toStdString();
}

}  // namespace

JugadorAlAzar::JugadorAlAzar(uint32_t semilla, int eventos, Reloj::time_point hasta)
    : semilla_(semilla), limite_(eventos), hasta_(hasta), rng_(semilla) {}

JugadorAlAzar::~JugadorAlAzar() {
    if (!vigilante_.joinable()) return;
    {
        std::lock_guard l(vigilancia_);
        acabado_ = true;
    }
    acabar_.notify_all();
    vigilante_.join();
}

// Runs beside the player: a minute without a finished event is a hang, however loaded the machine.
void JugadorAlAzar::vigilar() {
    constexpr auto kPaciencia = std::chrono::seconds(60);
    std::unique_lock l(vigilancia_);
    int visto = -1;
    while (!acabar_.wait_for(l, kPaciencia, [&] { return acabado_; })) {
        const int ahora = hechos_.load();
        if (ahora != visto) {
            visto = ahora;
            continue;
        }
        std::cerr << "FALLO: the random play hung: seed " << semilla_ << ", event " << ahora << " (" << enCurso_
                  << ") has not come back in " << kPaciencia.count() << " s\n" << std::flush;
        std::_Exit(1);
    }
}

std::set<std::string> JugadorAlAzar::TodasLasTeclas() {
    std::set<std::string> v;
    for (const TeclaDelJuego& t : kTeclas) v.insert(nombreDeTecla(t));
    return v;
}

std::string JugadorAlAzar::Jugar() {
    vigilante_ = std::thread([this] { vigilar(); });
    nuevoPrograma();
    while (fallo_.empty() && eventos_ < limite_) {
        if (Reloj::now() >= hasta_) {
            sinTiempo_ = true;
            break;
        }
        evento();
        if (enlace_->programa().terminado) nuevoPrograma();
    }
    return fallo_;
}

void JugadorAlAzar::nuevoPrograma() {
    if (enlace_) {
        // The program that ended asked once to leave, closed every window and stopped its walk.
        if (salidas_ != 1) fallar("the end asked to leave the process " + std::to_string(salidas_) + " times");
        for (Ventana v : {Ventana::Primero, Ventana::Juego, Ventana::LibroAbierto, Ventana::CajaFuerte, Ventana::YasTa})
            if (enlace_->ventana(v).isVisible()) fallar(enlace_->ventana(v).windowTitle().toStdString() + " still on show after the end");
        for (const QTimer* t : enlace_->juego().findChildren<QTimer*>())
            if (t->isActive()) fallar(t->objectName().toStdString() + " still running after the end");
    }
    plan_.clear();
    espacio_ = false;
    modalVisto_ = nullptr;
    enlace_.reset();
    salidas_ = 0;
    if (azar(50)) guardarPartidaDelFinal();
    enlace_ = std::make_unique<Enlace>([this] { ++salidas_; });
    // Ctrl+L must never start the machine's real speech here: an engine that does not exist
    // turns the voice off at once with its one Aviso, which the player answers like any box.
    enlace_->voz().motor = QStringLiteral("ninguno");
    enlace_->Empezar();
    // The walk goes by the player's clock (pasarTiempo), never by the machine's: a seed takes the
    // same path on a loaded machine as on a quiet one.
    for (QTimer* t : enlace_->juego().findChildren<QTimer*>()) t->setInterval(std::numeric_limits<int>::max());
    // And a refusal's reply by the seed and the event, not by the time of day.
    enlace_->toolkit().reloj = [this] { return static_cast<long>(semilla_) + eventos_; };
    ++programas;
    comprobar();
}

// One event, checked. The game's windows never wait in a loop of their own, but should anything
// run one (a popup of Qt's), the loop asks for more events through `dentro`, so the player goes on.
void JugadorAlAzar::evento() {
    const int nivel = ++profundidad_;
    const int bucle = QThread::currentThread()->loopLevel();
    QTimer dentro;
    dentro.setInterval(0);
    QObject::connect(&dentro, &QTimer::timeout, [&] {
        if (profundidad_ != nivel || QThread::currentThread()->loopLevel() <= bucle) return;
        // A popup's loop waits for a click this player would seldom make: it goes at once.
        if (QWidget* menu = QApplication::activePopupWidget()) {
            nota(std::to_string(eventos_) + " closes a popup");
            menu->close();
            return;
        }
        if (QueBloqueaEnPantalla()) evento();
    });
    dentro.start();
    enviarUno();
    ++eventos_;
    ++hechos_;
    comprobar();
    --profundidad_;
}

void JugadorAlAzar::enviarUno() {
    // Spent, or broken: only leave the modal windows, so every loop returns.
    if (!fallo_.empty() || eventos_ >= limite_) {
        if (QWidget* m = QueBloqueaEnPantalla()) m->close();
        return;
    }
    // The end window and the diary come seldom and may go at the first click: there this player's
    // first event is one of the window's own keys.
    if (QWidget* m = QueBloqueaEnPantalla();
        m && m->isVisible() && (clase(m) == "end" || clase(m) == "diary") && teclas[clase(m)].empty())
        return teclado(true);
    const int r = entre(0, 999);
    if (r < 40) {
        nota(std::to_string(eventos_) + " time passes");
        return pasarTiempo();
    }
    if (r < 50) {
        // What else the window thread has waiting (a finished autosave, a repaint) comes in; the
        // walk's timers do not: they go by this player's clock alone.
        nota(std::to_string(eventos_) + " events come in");
        return QApplication::processEvents();
    }
    if (r < 52) return cerrarAlguna();
    if (r < 200) return teclado();
    const auto visibles = ventanasVisibles();
    if (visibles.empty()) return;
    QWidget* modal = QueBloqueaEnPantalla();
    raton(modal && azar(90) ? modal : visibles[entre(0, static_cast<int>(visibles.size()) - 1)]);
}

void JugadorAlAzar::raton(QWidget* ventana) {
    if (boton_ != Qt::NoButton) {
        // A click of a planned sentence lets go where it pressed; any other press, mostly there.
        const bool planeado = std::exchange(clicPlaneado_, false);
        if (planeado || azar(60)) {
            const bool alli = ventanaPulsada_ && ventanaPulsada_->isVisible() && (planeado || azar(80));
            QWidget* donde = alli ? ventanaPulsada_.data() : ventana;
            const QPoint pt = alli && (planeado || azar(80)) ? puntoPulsado_ : punto(donde);
            const Qt::MouseButton b = boton_;
            boton_ = Qt::NoButton;
            anotar("release", donde, pt);
            const auto [w, p] = alEscritorio(donde, pt);
            QTest::mouseRelease(w, b, {}, p);
        } else {
            const QPoint pt = punto(ventana);
            anotar("drag", ventana, pt);
            const auto [w, p] = alEscritorio(ventana, pt);
            QTest::mouseMove(w, p);
        }
        return;
    }
    QWidget* juego = &enlace_->juego();
    if (ventana == juego && !plan_.empty() && !bloqueada(juego)) {
        const Destino d = plan_.front();
        plan_.pop_front();
        if (const auto pt = d()) {
            boton_ = Qt::LeftButton;
            clicPlaneado_ = true;
            ventanaPulsada_ = juego;
            puntoPulsado_ = *pt;
            anotar("planned press", juego, *pt);
            QTest::mousePress(juego->windowHandle(), boton_, {}, *pt);
            return;
        }
        plan_.clear();
    }
    if (ventana == juego && plan_.empty() && azar(6)) planearFrase();
    const QPoint pt = punto(ventana);
    if (azar(3)) {
        anotar("release without press", ventana, pt);
        const auto [w, p] = alEscritorio(ventana, pt);
        return QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    }
    if (azar(45)) {
        anotar("move", ventana, pt);
        const auto [w, p] = alEscritorio(ventana, pt);
        return QTest::mouseMove(w, p);
    }
    // The state is noted before the press: the press may open a modal window, where the
    // player goes on and may well release the button.
    boton_ = azar(90) ? Qt::LeftButton : Qt::RightButton;
    ventanaPulsada_ = ventana;
    puntoPulsado_ = pt;
    anotar(boton_ == Qt::LeftButton ? "press" : "right press", ventana, pt);
    const auto [w, p] = alEscritorio(ventana, pt);
    QTest::mousePress(w, boton_, {}, p);
}

// A key goes where a real one would: the focused control, else the active window. Space is
// also held down for a while, and let go later.
void JugadorAlAzar::teclado(bool sinModificadores) {
    QApplication::processEvents();
    QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!w || !w->isVisible()) return nota(std::to_string(eventos_) + " key: no window has the keyboard");
    if (espacio_ || azar(8)) {
        espacio_ = !espacio_;
        anotar(espacio_ ? "Space down" : "Space up", VentanaDe(w), {0, 0});
        return espacio_ ? QTest::keyPress(w, Qt::Key_Space) : QTest::keyRelease(w, Qt::Key_Space);
    }
    const TeclaDelJuego* t = &kTeclas[entre(0, static_cast<int>(std::size(kTeclas)) - 1)];
    while (sinModificadores && t->mods != Qt::NoModifier) t = &kTeclas[entre(0, static_cast<int>(std::size(kTeclas)) - 1)];
    const std::string nombre = nombreDeTecla(*t);
    teclas[clase(VentanaDe(w))].insert(nombre);
    anotar(("key " + nombre).c_str(), VentanaDe(w), {0, 0});
    QTest::keyClick(w, t->tecla, t->mods);
    zooms.insert(Zoom());
}

QPoint JugadorAlAzar::punto(QWidget* ventana) {
    const auto dentroDe = [](QWidget* ventana, QPoint pt) {
        return QPoint(std::clamp(pt.x(), 1, ventana->width() - 1), std::clamp(pt.y(), 1, ventana->height() - 1));
    };
    if (ventana == &enlace_->juego() && azar(45)) return dentroDe(ventana, puntoEnElJuego());
    // Back to the game, mostly: the menu's small window is otherwise a quick way out of it.
    if (ventana == &enlace_->primero() && azar(50)) return enlace_->primero().controles().De<QWidget>("jugar")->geometry().center();
    if (ventana == &enlace_->caja() && azar(50)) {
        // Lean towards the next right symbol, so the safe does get opened.
        for (const BotonSimbolo& b : BotonesDeLaCaja())
            if (b.paso == enlace_->programa().caja.bien + 1) {
                const QWidget* boton = enlace_->caja().controles().De<QWidget>(b.control);
                return boton->geometry().center();
            }
    }
    if (auto* m = qobject_cast<QMessageBox*>(ventana); m && azar(40))
        if (const QWidget* ok = m->button(QMessageBox::Ok)) return dentroDe(ventana, ok->mapTo(m, ok->rect().center()));
    if (azar(60)) {
        std::vector<QWidget*> controles;
        for (QWidget* c : ventana->findChildren<QWidget*>())
            if (c->isVisible() && !c->isWindow()) controles.push_back(c);
        if (!controles.empty()) {
            QWidget* c = controles[entre(0, static_cast<int>(controles.size()) - 1)];
            const QPoint pt(entre(0, std::max(0, c->width() - 1)), entre(0, std::max(0, c->height() - 1)));
            return dentroDe(ventana, c->mapTo(ventana, pt));
        }
    }
    return {entre(1, ventana->width() - 1), entre(1, ventana->height() - 1)};
}

QPoint JugadorAlAzar::puntoEnElJuego() {
    VentanaJuego& v = enlace_->juego();
    const Programa& p = enlace_->programa();
    const int r = entre(0, 9);
    if (r < 6 && p.JuegoCreado()) {
        // Somewhere in a press rectangle of the scene, where a player aims.
        std::vector<const Hotspot*> aqui;
        for (const Hotspot& h : Hotspots())
            if (h.escena == enlace_->programa().juego().pantalla && h.EnClic()) aqui.push_back(&h);
        if (!aqui.empty()) {
            const Hotspot& h = *aqui[entre(0, static_cast<int>(aqui.size()) - 1)];
            auto* escena = v.controles().De<QWidget>("Image1");
            const int x1 = static_cast<int>(h.x1 / 15) + 1, y1 = static_cast<int>(h.y1 / 15) + 1;
            const QPoint pt(entre(x1, std::max(x1, static_cast<int>(h.x2 / 15))), entre(y1, std::max(y1, static_cast<int>(h.y2 / 15))));
            return escena->mapTo(&v, alZoom(pt));
        }
    }
    if (r < 8) {
        auto* lista = v.controles().De<QListWidget>("objetos");
        if (lista->count() > 0) {
            const QRect item = lista->visualItemRect(lista->item(entre(0, lista->count() - 1)));
            if (lista->viewport()->rect().contains(item.center())) return lista->viewport()->mapTo(&v, item.center());
        }
    }
    for (const char* actor : {"Virgen", "Fantasma"}) {
        const QWidget* a = v.controles().De<QWidget>(actor);
        if (a->isVisible()) return a->geometry().center();
    }
    return {entre(1, v.width() - 1), entre(1, v.height() - 1)};
}

// The clicks of a sentence that a row of the story knows, the verb and then each name, so the
// player gets deep into the story. Like a player it tries a few and goes for one whose names
// are all at hand.
void JugadorAlAzar::planearFrase() {
    if (!enlace_->programa().JuegoCreado()) return;
    const Juego& j = enlace_->programa().juego();
    // The diary and the end window open on one sentence each, which the story's rows seldom draw:
    // until this player has seen each once, it says that sentence whenever it can.
    const auto tiene = [&](const char* objeto) {
        return std::find(j.objetos.entries.begin(), j.objetos.entries.end(), objeto) != j.objetos.entries.end();
    };
    if (modales["end"] == 0 && tiene("Brebaje Lunar") && planear("USAR BREBAJE LUNAR CON VIRGEN")) return;
    if (modales["diary"] == 0 && tiene("Diario") && planear("MIRAR DIARIO")) return;
    for (int intento = 0; intento < 5; ++intento) {
        const auto filas = entre(0, 2) == 0 ? FilasComunes() : FilasDeEscena(j.pantalla);
        if (filas.empty()) continue;
        const Fila& fila = filas[entre(0, static_cast<int>(filas.size()) - 1)];
        if (planear(std::string(fila.frases[entre(0, static_cast<int>(fila.frases.size()) - 1)]))) return;
    }
}

// The clicks of `frase`: its verb, then each name where it is on show. False when a name is not.
bool JugadorAlAzar::planear(const std::string& frase) {
    for (const VerboEnPantalla& v : kVerbos) {
        const std::string prefijo = v.prefijo;
        if (!frase.starts_with(prefijo)) continue;
        std::vector<std::string> nombres;
        const std::string resto = frase.substr(prefijo.size());
        const size_t con = prefijo == "USAR " ? resto.find(" CON ") : std::string::npos;
        nombres.push_back(resto.substr(0, con));
        if (con != std::string::npos) nombres.push_back(resto.substr(con + 5));
        if (!std::all_of(nombres.begin(), nombres.end(), [&](const std::string& n) { return puntoDeNombre(n); }))
            return false;
        const char* control = v.control;
        plan_.push_back([this, control]() -> std::optional<QPoint> {
            const QWidget* verbo = enlace_->juego().controles().De<QWidget>(control);
            if (!verbo->isVisible()) return std::nullopt;
            return verbo->geometry().center();
        });
        for (const std::string& n : nombres) plan_.push_back([this, n] { return puntoDeNombre(n); });
        return true;
    }
    return false;
}

std::optional<QPoint> JugadorAlAzar::puntoDeNombre(const std::string& nombre) {
    VentanaJuego& v = enlace_->juego();
    const Juego& j = enlace_->programa().juego();
    for (const Hotspot& h : Hotspots()) {
        if (h.escena == j.pantalla && h.EnClic() && Mayusculas(h.nombre) == nombre) {
            const QPoint centro(static_cast<int>((h.x1 + h.x2) / 30), static_cast<int>((h.y1 + h.y2) / 30));
            return v.controles().De<QWidget>("Image1")->mapTo(&v, alZoom(centro));
        }
    }
    for (const char* actor : {"Virgen", "Fantasma"}) {
        const QWidget* a = v.controles().De<QWidget>(actor);
        if (nombre == Mayusculas(actor) && a->isVisible()) return a->geometry().center();
    }
    auto* lista = v.controles().De<QListWidget>("objetos");
    for (int i = 0; i < lista->count(); ++i) {
        if (Mayusculas(lista->item(i)->text().toStdString()) != nombre) continue;
        lista->scrollToItem(lista->item(i));  // as a player scrolls to it first
        return lista->viewport()->mapTo(&v, lista->visualItemRect(lista->item(i)).center());
    }
    return std::nullopt;
}

void JugadorAlAzar::pasarTiempo() {
    VentanaJuego& v = enlace_->juego();
    // Sixty walk steps a second, six frame changes: a frame for about every sixth step.
    for (int n = entre(1, 40); n > 0 && !enlace_->programa().terminado; --n) {
        disparar(v.findChild<QTimer*>("Timer1"));
        if (entre(0, 5) == 0) disparar(v.findChild<QTimer*>("TimerAndando"));
        if (entre(0, 5) == 0) disparar(v.findChild<QTimer*>("AndandoAtras"));
    }
}

void JugadorAlAzar::cerrarAlguna() {
    const auto visibles = ventanasVisibles();
    if (visibles.empty()) return;
    QWidget* w = visibles[entre(0, static_cast<int>(visibles.size()) - 1)];
    nota(std::to_string(eventos_) + " close box of " + clase(w));
    if (!bloqueada(w)) w->close();
}

void JugadorAlAzar::comprobar() {
    if (!fallo_.empty()) return;
    const QWidget* modal = QueBloqueaEnPantalla();
    if (modal && modal != modalVisto_) ++modales[clase(modal)];
    modalVisto_ = modal;
    Programa& p = enlace_->programa();
    if (p.terminado) return;  // checked once the stack is back at the top, in nuevoPrograma
    std::string rotas;
    if (p.JuegoCreado()) {
        rotas = garrofo::test::InvariantesRotas(p.juego());
        escenas.insert(p.juego().pantalla);
    }
    rotas += DiferenciasConElModelo(*enlace_, boton_ != Qt::NoButton);
    if (!rotas.empty()) fallar(rotas);
}

void JugadorAlAzar::fallar(const std::string& que) {
    if (!fallo_.empty()) return;
    const QWidget* arriba = QueBloqueaEnPantalla();
    fallo_ = "seed " + std::to_string(semilla_) + ", event " + std::to_string(eventos_) + ": " + que + "\n" +
             (arriba ? "in " + clase(arriba) : std::string("no window blocks")) + ", " +
             std::to_string(std::max(0, profundidad_ - 1)) + " events deep in modal loops\nlast events:";
    for (const std::string& e : ultimos_) fallo_ += "\n  " + e;
}

void JugadorAlAzar::anotar(const char* que, QWidget* ventana, QPoint pt) {
    const QWidget* control = ventana->childAt(pt);
    std::string s = std::to_string(eventos_) + " " + que + " " + clase(ventana) + " " + std::to_string(pt.x()) + "," +
                    std::to_string(pt.y()) + (control ? " on " + control->objectName().toStdString() : "");
    nota(std::move(s));
}

void JugadorAlAzar::nota(std::string s) {
    {
        std::string enFrente;
        if (const QWidget* m = QueBloqueaEnPantalla()) enFrente = ", " + clase(m) + " blocks the rest";
        std::lock_guard l(vigilancia_);
        enCurso_ = s + enFrente;
    }
    ultimos_.push_back(std::move(s));
    if (ultimos_.size() > 12) ultimos_.pop_front();
}

}  // namespace garrofo::qt::test
