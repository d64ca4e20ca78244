/*
 * Plays the program as a user would: a control and a point in it become mouse events on the native
 * window that holds it, and helpers such as Hacer and TirarElBrebaje chain these into moves of the
 * game. What a click brings up may show only later, from the event loop, so AlAbrirse and
 * ResponderMensajes look for it with a 5 ms timer and act from inside that loop. They work only
 * while the loop runs, which Hecho and Vistos see to for up to 20 seconds. AcabarCamino instead
 * fires the game's timers itself, without waiting.
 */
#include "banco.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QApplication>
#include <QBackingStore>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimerEvent>

#include "scenes/hotspots.h"
#include "scenes/objetivos.h"
#include "vista/escala.h"
#include "ui/qt/ventanas/ventana_partidas.h"
#include "ui/qt/ventanas/ventana_de.h"

namespace garrofo::qt::test {

namespace {

// A hidden window fails the test but does not stop it. The handle is null for a window never made
// native, so callers check it before sending anything.
QWindow* ventanaDe(QWidget* control) {
    QWidget* top = control->window();
    EXPECT_TRUE(top->isVisible()) << top->objectName().toStdString() << " is not on show";
    return top->windowHandle();
}

// The pair (-1, -1) stands for the centre of the control; any other point is in the control's own
// pixels.
QPoint enVentana(QWidget* control, QPoint punto) {
    if (punto == QPoint(-1, -1)) punto = control->rect().center();
    return control->mapTo(control->window(), punto);
}

}  // namespace

void Banco::Jugar() {
    enlace.Empezar();
    Clic(enlace.primero().controles().De<QWidget>("jugar"));
}

void EnEscena(Banco& b, int16_t n) {
    Juego& j = b.j();
    IrAPantalla(j, n, 3000, Holder::Prota1, n == 8 ? Cambio::Mostrar : Cambio::Ocultar,
                n == 2 ? Cambio::Mostrar : Cambio::Ocultar);
    // These changes come after the move to the scene, which could otherwise undo them, and before
    // Refrescar, which carries the model to the windows.
    BorrarAmbasRespuestas(j);
    j.Image3.visible = false;
    b.Refrescar();
}

const Controles& ControlesDe(Enlace& e, Ventana v) {
    switch (v) {
        case Ventana::Primero: return e.primero().controles();
        case Ventana::Juego: return e.juego().controles();
        case Ventana::LibroAbierto: return e.diario().controles();
        case Ventana::CajaFuerte: return e.caja().controles();
        case Ventana::YasTa: return e.fin().controles();
        case Ventana::Partidas: return e.partidas().controles();
    }
    // Reached only by a value that matches no case above.
    return e.juego().controles();
}

void AcabarCamino(Banco& b) {
    // The cap of 5000 passes keeps a walk that never ends from hanging the test.
    for (int paso = 0; paso < 5000 && b.j().Timer1.enabled; ++paso) {
        for (const char* nombre : {"Timer1", "TimerAndando", "AndandoAtras"}) {
            QTimer* t = b.vj().findChild<QTimer*>(nombre);
            // A walk step every pass, a frame every sixth, whatever interval the test gave them.
            if (!t->isActive() || (paso % 6 != 0 && std::string_view(nombre) != "Timer1")) continue;
            // Sent straight to the timer, the event runs its handlers before sendEvent returns,
            // with no interval to wait for. It must carry the timer's present id, since QTimer
            // ignores other ids; hence the check that it is active.
            QTimerEvent e(t->timerId());
            QCoreApplication::sendEvent(t, &e);
        }
    }
}

void Clic(QWidget* control, QPoint punto) {
    if (QWindow* w = ventanaDe(control)) QTest::mouseClick(w, Qt::LeftButton, {}, enVentana(control, punto));
}

void Pulsar(QWidget* control, QPoint punto) {
    if (QWindow* w = ventanaDe(control)) {
        QTest::mousePress(w, Qt::LeftButton, {}, enVentana(control, punto));
        // The point is mapped again after the press, so if the press moved the control the release
        // still falls on the same place of it. Clic maps only once.
        QTest::mouseRelease(w, Qt::LeftButton, {}, enVentana(control, punto));
    }
}

void Mover(QWidget* control, QPoint punto) {
    if (QWindow* w = ventanaDe(control)) QTest::mouseMove(w, enVentana(control, punto));
}

QWidget* ControlEn(QWidget* ventana, QPoint punto) {
    // childAt gives the innermost child, such as a list's viewport; climbing to the direct child
    // of the window gives the control itself. On bare window the result is null.
    QWidget* w = ventana->childAt(punto);
    while (w && w->parentWidget() != ventana) w = w->parentWidget();
    return w;
}

void ClicEnLista(Banco& b, const std::string& texto) {
    auto* lista = b.Control<QListWidget>("objetos");
    const auto items = lista->findItems(QString::fromStdString(texto), Qt::MatchExactly);
    // No match and several matches both fail. ASSERT leaves only this function, so the caller's
    // next steps still run.
    ASSERT_EQ(items.size(), 1) << texto << " is not in the inventory list";
    // visualItemRect is in the viewport's coordinates, so the click is aimed at the viewport and
    // not at the list with its frame.
    Clic(lista->viewport(), lista->visualItemRect(items[0]).center());
}

QPoint PuntoLibre(Banco& b, std::string_view nombre) {
    QWidget* imagen = b.Control("Image1");
    // A point of the 1x layout's pixels, pressed at the middle of that pixel at the present zoom.
    const double z = Zoom();
    // Pixel 10 at zoom 3 covers 30 to 32 and gives 10.5 * 3 = 31.5, cut to 31, its middle; at zoom
    // 1 it gives 10 again.
    auto alZoom = [z](Punto p) {
        return QPoint(static_cast<int>((p.x / kTwipsPorPixel + 0.5) * z), static_cast<int>((p.y / kTwipsPorPixel + 0.5) * z));
    };
    const std::optional<Punto> p = PuntoQueElige(b.j(), nombre, [&](Punto p) {
        return ControlEn(&b.vj(), imagen->mapTo(&b.vj(), alZoom(p))) == imagen;
    });
    if (p) return alZoom(*p);
    ADD_FAILURE() << "no free point on " << nombre << " in scene " << b.j().pantalla;
    // Clic would take this pair as the centre of the control, so a caller must test it before
    // clicking, as Hacer does.
    return {-1, -1};
}

void Hacer(Banco& b, const char* verbo, std::string_view nombre) {
    Clic(b.Control(verbo));
    const QPoint pt = PuntoLibre(b, nombre);
    if (pt.x() >= 0) Clic(b.Control("Image1"), pt);
}

void TirarElBrebaje(Banco& b, const std::function<void()>& antes) {
    AlAbrirse fin(b.enlace.fin(), [&] {
        antes();
        Clic(b.enlace.fin().controles().De<QWidget>("Command1"));
    });
    Clic(b.Control("usar"));
    ClicEnLista(b, "Brebaje Lunar");
    Clic(b.Control("Virgen"));
    EXPECT_TRUE(fin.Hecho());
    // The count runs from the creation of the Banco, so this holds only if nothing asked to leave
    // before.
    EXPECT_EQ(b.salidas, 1);
}

AlAbrirse::AlAbrirse(QWidget& ventana, std::function<void()> pasos) : ventana_(ventana), pasos_(std::move(pasos)) {
    vigia_.setInterval(5);
    QObject::connect(&vigia_, &QTimer::timeout, [this] {
        if (!ventana_.isVisible() || hecho_) return;
        // Stopped and marked before the steps run: their clicks can process events, and a further
        // tick would start the steps a second time.
        vigia_.stop();
        hecho_ = true;
        pasos_();
        if (ventana_.isVisible()) {
            ADD_FAILURE() << ventana_.objectName().toStdString() << " still on show after the steps";
            ventana_.hide();
        }
    });
    vigia_.start();
}

// Reads the flag afresh each pass, as handlers run by the loop change it. A flag already set
// returns at once, without processing events.
bool Llega(const bool& hecho) {
    QDeadlineTimer plazo(20000);
    while (!hecho && !plazo.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return hecho;
}

bool AlAbrirse::Hecho() { return Llega(hecho_); }

QImage EnPantalla(QWidget& ventana) {
    // Several rounds, because handling one event can post another, a repaint among them.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QPaintDevice* d = ventana.backingStore()->paintDevice();
    if (!d || d->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(d)->convertToFormat(QImage::Format_RGB32);
}

ResponderMensajes::ResponderMensajes() {
    vigia_.setInterval(5);
    QObject::connect(&vigia_, &QTimer::timeout, [this] {
        QWidget* arriba = VentanaQueBloquea();
        // The keys box: its sections, one after the other.
        if (auto* d = qobject_cast<QDialog*>(arriba);
            d && d->isVisible() && d->objectName() == "Teclas" && !qobject_cast<QMessageBox*>(d)) {
            std::string texto;
            for (const QLabel* l : d->findChildren<QLabel*>("seccion")) texto += l->text().toStdString() + "\n";
            QAbstractButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            // Noted before the click, which may close the box and leave nothing to read.
            vistos_.push_back({d->windowTitle().toStdString(), texto, QMessageBox::NoIcon, 1,
                              ok->text().remove('&').toStdString()});
            Clic(ok);
            return;
        }
        // One box is answered per tick; another that was under it or follows it waits for the
        // next. The box must have an OK button.
        auto* m = qobject_cast<QMessageBox*>(arriba);
        if (!m || !m->isVisible()) return;
        vistos_.push_back({m->windowTitle().toStdString(), m->text().toStdString(), m->icon(),
                          static_cast<int>(m->buttons().size()),
                          m->button(QMessageBox::Ok)->text().remove('&').toStdString()});
        Clic(m->button(QMessageBox::Ok));
    });
    vigia_.start();
}

const std::vector<ResponderMensajes::Visto>& ResponderMensajes::Vistos() {
    // A box shows once the event that asked for it is over; the loop runs until none is left.
    QDeadlineTimer plazo(20000);
    // Ends after 50 ms without a box, and each sighting starts that count again: a box last seen
    // at 30 ms keeps the loop going until about 80 ms. The longer limit stops boxes that keep
    // coming.
    QDeadlineTimer calma(50);
    while (!plazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QWidget* arriba = VentanaQueBloquea();
        // Must recognise the same boxes as the timer's handler, or the loop could end with one
        // still unanswered.
        const bool caja = arriba && arriba->isVisible() && (qobject_cast<const QMessageBox*>(arriba) || arriba->objectName() == "Teclas");
        if (caja) calma.setRemainingTime(50);
        else if (calma.hasExpired()) break;
    }
    // This is the live list, which grows as later boxes are answered; copy it to keep a moment's
    // state.
    return vistos_;
}

}  // namespace garrofo::qt::test
