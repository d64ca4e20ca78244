#include "ui/qt/ventanas/revelado.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/qt/dibujo/escala.h"
#include "ui/qt/ventanas/disposicion.h"

namespace garrofo::qt {

namespace {

constexpr QColor kAmarillo{255, 214, 0};

// Sizes of the 1x layout, in pixels; each painting takes them at the present zoom.
constexpr double kHolgura = 4;         // between a label's edge and its text
constexpr double kHueco = 3;           // between a frame and its label
constexpr double kRadioDePunto = 4;    // a hotspot's dot; the focused one is half as large again
constexpr double kCrecerEnfocada = 1.5;
constexpr double kMarco = 2;           // a frame's light line; its dark edge is twice as wide

double z(double pixeles) { return pixeles * Zoom(); }

QFont fuenteDeRotulo() { return FuenteDe(Letra{Familia::PorDefecto, 8.25, true}); }

// Moves a label into `dentro`, as far as it fits.
QRect meter(QRect r, const QRect& dentro) {
    r.moveLeft(std::clamp(r.left(), dentro.left(), std::max(dentro.left(), dentro.right() - r.width() + 1)));
    r.moveTop(std::clamp(r.top(), dentro.top(), std::max(dentro.top(), dentro.bottom() - r.height() + 1)));
    return r;
}

// Where a label of `tamano` wants to be: below its frame, else above it, else beside it, so that
// it covers nothing the frame holds (a painting that is a clue); inside it only when the
// picture has no room round it.
QRect deseado(const QRect& marco, QSize tamano, const QRect& dentro) {
    const int hueco = static_cast<int>(std::lround(z(kHueco)));
    const int x = marco.center().x() - tamano.width() / 2, y = marco.center().y() - tamano.height() / 2;
    const QRect opciones[] = {
        {QPoint(x, marco.bottom() + 1 + hueco), tamano},
        {QPoint(x, marco.top() - hueco - tamano.height()), tamano},
        {QPoint(marco.right() + 1 + hueco, y), tamano},
        {QPoint(marco.left() - hueco - tamano.width(), y), tamano},
    };
    for (const QRect& r : opciones)
        if (dentro.contains(meter(r, dentro)) && !meter(r, dentro).intersects(marco)) return meter(r, dentro);
    return meter(QRect(QPoint(x, marco.center().y() + static_cast<int>(z(2 * kRadioDePunto * kCrecerEnfocada))), tamano),
                 dentro);
}

// The labels, in the order of the targets: each where it wants to be if that is free, else the
// nearest free place a label's height up or down, then sideways. Free means clear of the labels
// placed before it and, where the picture has room, of every frame. Always the same for the
// same targets.
void colocar(std::vector<Revelado::Marca>& marcas, const QRect& dentro) {
    std::vector<QRect> puestos;
    for (Revelado::Marca& m : marcas) {
        const QRect quiere = m.rotulo;
        const int alto = quiere.height() + 2, ancho = quiere.width() / 2 + 2;
        auto buscar = [&](bool tambienMarcos) -> std::optional<QRect> {
            auto libre = [&](const QRect& r) {
                auto choca = [&](const QRect& p) { return p.intersects(r); };
                if (std::any_of(puestos.begin(), puestos.end(), choca)) return false;
                return !tambienMarcos || std::none_of(marcas.begin(), marcas.end(),
                                                      [&](const Revelado::Marca& o) { return choca(o.rectangulo); });
            };
            if (libre(quiere)) return quiere;
            for (int paso = 1; paso <= 40; ++paso) {
                const int k = (paso + 1) / 2 * (paso % 2 ? 1 : -1);  // 1, -1, 2, -2, ...
                for (int dx : {0, ancho * k, -ancho * k}) {
                    const QRect r = meter(quiere.translated(dx, alto * k), dentro);
                    if (libre(r)) return r;
                }
            }
            return std::nullopt;
        };
        // A label inside its own frame (no room round it) may lie over frames.
        const bool fuera = !quiere.intersects(m.rectangulo);
        m.rotulo = (fuera ? buscar(true) : std::nullopt).value_or(buscar(false).value_or(quiere));
        puestos.push_back(m.rotulo);
    }
}

void dibujarMarcador(QPainter& p, QPoint c, bool salida, bool enfocada) {
    const qreal t = z(enfocada ? kCrecerEnfocada : 1.0);
    p.setPen(QPen(Qt::black, z(1.5)));
    p.setBrush(enfocada ? kAmarillo : QColor(Qt::white));
    if (!salida) {
        p.drawEllipse(QPointF(c), kRadioDePunto * t, kRadioDePunto * t);
        return;
    }
    // An arrow: the way out.
    QPainterPath flecha;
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

// A frame never smaller than its marker with room round it, so that a small hotspot's frame
// shows outside its dot; kept inside the picture.
QRect marcoVisible(QRect r, bool salida, const QRect& dentro) {
    const int minimo = static_cast<int>(std::lround(z((salida ? 8 : kRadioDePunto) * kCrecerEnfocada * 2 + 4 * kMarco + 4)));
    const QPoint centro = r.center();
    if (r.width() < minimo) r = QRect(centro.x() - minimo / 2, r.top(), minimo, r.height());
    if (r.height() < minimo) r = QRect(r.left(), centro.y() - minimo / 2, r.width(), minimo);
    return meter(r, dentro);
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
    const QRect r = escena_->geometry();
    if (geometry() != r) setGeometry(r);
}

QPoint Revelado::origenDe(const Objetivo& o) const {
    if (o.clase != ClaseObjetivo::Actor) return {0, 0};
    const QWidget* actor = o.actor == Actor::Virgen ? virgen_ : fantasma_;
    return actor->pos() - pos();
}

std::vector<Revelado::Marca> Revelado::Marcas() const {
    std::vector<Marca> marcas;
    const QFontMetrics fm(fuenteDeRotulo());
    for (size_t i = 0; i < objetivos_.size(); ++i) {
        const Objetivo& o = objetivos_[i];
        const bool enfocada = static_cast<int>(i) == enfocado_;
        if (o.clase == ClaseObjetivo::Entrada || !(todos_ || enfocada)) continue;
        const QPoint origen = origenDe(o);
        const QRect objetivo =
            QRect(QPoint(APixeles(o.x1), APixeles(o.y1)), QPoint(APixeles(o.x2), APixeles(o.y2))).translated(origen);
        const QPoint centro = objetivo.center();
        const QRect r = marcoVisible(objetivo, o.salida, rect());
        const QString nombre = QString::fromStdString(o.nombre);
        const QSize texto = fm.size(Qt::TextSingleLine, nombre) + QSize(Escalar(2 * kHolgura), Escalar(kHolgura));
        marcas.push_back({nombre, r, centro, o.salida, enfocada, deseado(r, texto, rect())});
    }
    colocar(marcas, rect());
    return marcas;
}

void Revelado::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(fuenteDeRotulo());
    const auto marcas = Marcas();
    for (const Marca& m : marcas) {
        // Drawn inside the frame's rectangle, the dark edge under the light line.
        const double ancho = z(m.enfocada ? 1.5 * kMarco : kMarco);
        const QRectF r = QRectF(m.rectangulo).adjusted(ancho, ancho, -ancho, -ancho);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 190), 2 * ancho));
        p.drawRect(r);
        p.setPen(m.enfocada ? QPen(kAmarillo, ancho) : QPen(Qt::white, ancho, Qt::DashLine));
        p.drawRect(r);
    }
    for (const Marca& m : marcas) {
        dibujarMarcador(p, m.centro, m.salida, m.enfocada);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 28, 215));
        p.drawRoundedRect(QRectF(m.rotulo), z(5), z(5));
        p.setPen(m.enfocada ? kAmarillo : QColor(Qt::white));
        p.drawText(m.rotulo, Qt::AlignCenter, m.nombre);
    }
}

}  // namespace garrofo::qt
