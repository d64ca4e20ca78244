#include "ui/qt/ventanas/revelado.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/qt/ventanas/disposicion.h"

namespace garrofo::qt {

namespace {

constexpr QColor kAmarillo{255, 214, 0};
constexpr int kHolgura = 4;  // pixels between a label's edge and its text
constexpr int kBajoLaMarca = 9;

QFont fuenteDeRotulo() { return FuenteDe(Letra{Familia::PorDefecto, 8.25, true}); }

// Moves a label into `dentro`, as far as it fits.
QRect meter(QRect r, const QRect& dentro) {
    r.moveLeft(std::clamp(r.left(), dentro.left(), std::max(dentro.left(), dentro.right() - r.width() + 1)));
    r.moveTop(std::clamp(r.top(), dentro.top(), std::max(dentro.top(), dentro.bottom() - r.height() + 1)));
    return r;
}

// The labels, in the order of the targets: each where it wants to be if that is free, else the
// nearest free place a label's height up or down, then sideways. Always the same for the same
// targets.
void colocar(std::vector<Revelado::Marca>& marcas, const QRect& dentro) {
    std::vector<QRect> puestos;
    for (Revelado::Marca& m : marcas) {
        const QRect deseado = m.rotulo;
        const int alto = deseado.height() + 2, ancho = deseado.width() / 2 + 2;
        auto libre = [&](const QRect& r) {
            return std::none_of(puestos.begin(), puestos.end(), [&](const QRect& p) { return p.intersects(r); });
        };
        QRect elegido = meter(deseado, dentro);
        for (int paso = 1; !libre(elegido) && paso <= 40; ++paso) {
            const int k = (paso + 1) / 2 * (paso % 2 ? 1 : -1);  // 1, -1, 2, -2, ...
            for (int dx : {0, ancho * k, -ancho * k}) {
                const QRect r = meter(deseado.translated(dx, alto * k), dentro);
                if (libre(r)) {
                    elegido = r;
                    break;
                }
            }
        }
        m.rotulo = elegido;
        puestos.push_back(elegido);
    }
}

void dibujarMarcador(QPainter& p, QPoint c, bool salida, bool enfocada) {
    const qreal t = enfocada ? 1.5 : 1.0;
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(enfocada ? kAmarillo : QColor(Qt::white));
    if (!salida) {
        p.drawEllipse(QPointF(c), 4 * t, 4 * t);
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
        const QRect r = QRect(QPoint(APixeles(o.x1), APixeles(o.y1)), QPoint(APixeles(o.x2), APixeles(o.y2))).translated(origen);
        const QPoint centro = r.center();
        const QString nombre = QString::fromStdString(o.nombre);
        const QSize texto = fm.size(Qt::TextSingleLine, nombre) + QSize(2 * kHolgura, kHolgura);
        QRect rotulo(QPoint(centro.x() - texto.width() / 2, centro.y() + kBajoLaMarca), texto);
        marcas.push_back({nombre, r, centro, o.salida, enfocada, rotulo});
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
        const QRectF r = QRectF(m.rectangulo).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 170), m.enfocada ? 4 : 3));
        p.drawRect(r);
        p.setPen(m.enfocada ? QPen(kAmarillo, 2.5) : QPen(Qt::white, 1.5, Qt::DashLine));
        p.drawRect(r);
    }
    for (const Marca& m : marcas) {
        dibujarMarcador(p, m.centro, m.salida, m.enfocada);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 28, 215));
        p.drawRoundedRect(QRectF(m.rotulo), 5, 5);
        p.setPen(m.enfocada ? kAmarillo : QColor(Qt::white));
        p.drawText(m.rotulo, Qt::AlignCenter, m.nombre);
    }
}

}  // namespace garrofo::qt
