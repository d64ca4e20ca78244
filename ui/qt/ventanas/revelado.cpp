/*
 * Paints the marks of the revealed targets over the scene picture. Poner stores what to show and
 * asks for a repaint only on a change; paintEvent then gets the frames, centres and label boxes
 * from Marcas, which leaves the layout to MarcasDelRevelado and lends it two callbacks, one for an
 * actor's place and one for a name's size. A filter on the scene widget keeps this one exactly
 * over it, so layout and painting share one set of coordinates.
 */
#include "ui/qt/ventanas/revelado.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/qt/ventanas/disposicion.h"
#include "vista/revelado.h"

namespace garrofo::qt {

namespace {

const QColor kAmarilloDeRevelado = Color(kAmarillo);

double z(double pixeles) { return pixeles * Zoom(); }

QFont fuenteDeRotulo() { return FuenteDe(Letra{Familia::PorDefecto, 8.25, true}); }

QRect enQt(const Rectangulo& r) { return {r.x, r.y, r.ancho, r.alto}; }

void dibujarMarcador(QPainter& p, QPoint c, bool salida, bool enfocada) {
    const qreal t = z(enfocada ? kCrecerEnfocada : 1.0);
    p.setPen(QPen(Qt::black, z(1.5)));
    p.setBrush(enfocada ? kAmarilloDeRevelado : QColor(Qt::white));
    if (!salida) {
        p.drawEllipse(QPointF(c), kRadioDePunto * t, kRadioDePunto * t);
        return;
    }
    // An arrow: the way out.
    QPainterPath flecha;
    // Points right, with `c` near its middle: x runs from -7 to 8 and y from -7 to 7, so at zoom 2
    // an unfocused arrow is 30 by 28 pixels, less its outline.
    flecha.moveTo(-7 * t, -3 * t);
    flecha.lineTo(1 * t, -3 * t);
    flecha.lineTo(1 * t, -7 * t);
    flecha.lineTo(8 * t, 0);
    flecha.lineTo(1 * t, 7 * t);
    flecha.lineTo(1 * t, 3 * t);
    flecha.lineTo(-7 * t, 3 * t);
    flecha.closeSubpath();
    p.drawPath(flecha.translated(QPointF(c)));
}

}  // namespace

Revelado::Revelado(QWidget* ventana, QWidget* escena, QWidget* virgen, QWidget* fantasma)
    : QWidget(ventana), escena_(escena), virgen_(virgen), fantasma_(fantasma) {
    setObjectName("Revelado");
    // Only a drawing: every press and move goes on to the controls under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    escena_->installEventFilter(this);
    ajustar();
    raise();
}

void Revelado::Poner(std::vector<Objetivo> objetivos, int enfocado, bool todos) {
    // Before the early return, so that the place is mended even when the targets are the same.
    ajustar();
    // Refreshed at every step of a walk: painted again only when it shows something new.
    if (objetivos == objetivos_ && enfocado == enfocado_ && todos == todos_) return;
    objetivos_ = std::move(objetivos);
    enfocado_ = enfocado;
    todos_ = todos;
    update();
}

bool Revelado::eventFilter(QObject* o, QEvent* e) {
    if (o == escena_ && (e->type() == QEvent::Resize || e->type() == QEvent::Move)) ajustar();
    return QWidget::eventFilter(o, e);
}

void Revelado::ajustar() {
    // Both geometries are in parent coordinates: the copy fits only while the scene and this
    // widget have the same parent.
    const QRect r = escena_->geometry();
    if (geometry() != r) setGeometry(r);
}

// From the parent's coordinates to this widget's: an actor at (130, 90) with this widget at (30,
// 40) gives (100, 50).
QPoint Revelado::origenDe(Actor a) const { return (a == Actor::Virgen ? virgen_ : fantasma_)->pos() - pos(); }

std::vector<Revelado::Marca> Revelado::Marcas() const {
    // The same font that paintEvent sets, or the names would not fit the boxes measured here.
    const QFontMetrics fm(fuenteDeRotulo());
    const auto medir = [&](std::string_view nombre) {
        const QSize t = fm.size(Qt::TextSingleLine, QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size())));
        return Tamano{t.width(), t.height()};
    };
    const auto origen = [&](Actor a) {
        const QPoint p = origenDe(a);
        return PuntoEnPixeles{p.x(), p.y()};
    };
    std::vector<Marca> marcas;
    for (const MarcaDeRevelado& m : MarcasDelRevelado(objetivos_, enfocado_, todos_, {width(), height()}, origen, medir))
        marcas.push_back({QString::fromStdString(m.nombre), enQt(m.rectangulo), QPoint(m.centro.x, m.centro.y), m.salida,
                          m.enfocada, enQt(m.rotulo)});
    return marcas;
}

void Revelado::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(fuenteDeRotulo());
    const auto marcas = Marcas();
    for (const Marca& m : marcas) {
        // Drawn inside the frame's rectangle, the dark edge under the light line.
        const double ancho = z(m.enfocada ? 1.5 * kMarcoDeRevelado : kMarcoDeRevelado);
        const QRectF r = QRectF(m.rectangulo).adjusted(ancho, ancho, -ancho, -ancho);
        p.setBrush(Qt::NoBrush);
        // With `ancho` 2 the dark pen covers the outer 4 pixels of the frame and the light one
        // pixels 1 to 3, leaving a dark edge on both sides.
        p.setPen(QPen(QColor(0, 0, 0, 190), 2 * ancho));
        p.drawRect(r);
        p.setPen(m.enfocada ? QPen(kAmarilloDeRevelado, ancho) : QPen(Qt::white, ancho, Qt::DashLine));
        p.drawRect(r);
    }
    // A second pass, so that no frame crosses a marker or a name.
    for (const Marca& m : marcas) {
        dibujarMarcador(p, m.centro, m.salida, m.enfocada);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 28, 215));
        p.drawRoundedRect(QRectF(m.rotulo), z(5), z(5));
        p.setPen(m.enfocada ? kAmarilloDeRevelado : QColor(Qt::white));
        p.drawText(m.rotulo, Qt::AlignCenter, m.nombre);
    }
}

}  // namespace garrofo::qt
