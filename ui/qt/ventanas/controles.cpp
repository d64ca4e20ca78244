#include "ui/qt/ventanas/controles.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>
#include <vector>

#include <QListWidget>

#include "ui/qt/ventanas/accesible.h"
#include "ui/qt/ventanas/boton.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "ui/qt/ventanas/etiqueta_contorno.h"

namespace garrofo::qt {

namespace {

QString texto(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Border widths of the 1x layout.
constexpr int kMarcoDeImagen = 2;
constexpr int kMarcoDeEtiqueta = 1;

// Everything but the place, size, font and border width, which `Colocar` sets.
QWidget* crear(QWidget* ventana, const Control& c) {
    switch (c.tipo) {
        case Tipo::Imagen: {
            const Tamano t = TamanoSinZoom(c.sitio);
            const QSize sinDibujo(t.ancho, t.alto);
            return new ControlImagen(ventana, sinDibujo, c.borde == Borde::Simple ? kMarcoDeImagen : 0);
        }
        case Tipo::Etiqueta: {
            // Text over a picture gets an outline of its own, so that it reads over any of them.
            QLabel* l = c.borde == Borde::Contorno ? new EtiquetaConContorno(texto(c.texto), ventana)
                                                   : new QLabel(texto(c.texto), ventana);
            // Labels keep their size: a caption wraps at blanks and what does not fit is cut off.
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, Color(c.colorTexto));
            if (c.fondo) {
                pal.setColor(QPalette::Window, Color(*c.fondo));
                l->setAutoFillBackground(true);
            }
            l->setPalette(pal);
            if (c.borde == Borde::Simple) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            return l;
        }
        case Tipo::Lista: {
            auto* lista = new QListWidget(ventana);
            lista->setSelectionMode(QAbstractItemView::SingleSelection);
            lista->setSortingEnabled(false);
            // The game is played with the mouse: a selection made with the keys would pick nothing.
            lista->setFocusPolicy(Qt::NoFocus);
            QPalette pal = lista->palette();
            if (c.fondo) pal.setColor(QPalette::Base, Color(*c.fondo));
            pal.setColor(QPalette::Text, Color(c.colorTexto));
            lista->setPalette(pal);
            return lista;
        }
        case Tipo::Boton: return new Boton(texto(c.texto), ventana);
    }
    return nullptr;
}

}  // namespace

Controles::Controles(QWidget* ventana, const Disposicion& d) : d_(d) {
    // Created from the lowest up, and raised in that order too, so the stacking does not rest on
    // creation order alone.
    for (const Control& c : std::views::reverse(d.controles)) {
        QWidget* w = crear(ventana, c);
        w->setObjectName(texto(c.nombre));
        w->raise();
        porNombre_[std::string(c.nombre)] = w;
    }
    // What a screen reader is told of the pictures.
    InstalarAccesibilidad();
    for (const Accesible& a : d.accesibles) {
        auto* w = De<QWidget>(a.control);
        if (auto* im = qobject_cast<ControlImagen*>(w)) im->rolAccesible = RolDe(a.rol);
        if (!a.nombre.empty()) w->setAccessibleName(texto(a.nombre));
    }
    // Tab goes through the buttons in reading order: row by row, each left to right.
    std::vector<const Control*> botones;
    for (const Control& c : d.controles)
        if (c.tipo == Tipo::Boton) botones.push_back(&c);
    std::stable_sort(botones.begin(), botones.end(), [](const Control* a, const Control* b) {
        return std::pair(a->sitio.top, a->sitio.left) < std::pair(b->sitio.top, b->sitio.left);
    });
    for (size_t i = 0; i + 1 < botones.size(); ++i)
        QWidget::setTabOrder(De<QWidget>(botones[i]->nombre), De<QWidget>(botones[i + 1]->nombre));
    Colocar();
}

void Controles::Colocar(QPoint origen) const {
    origen_ = origen;
    for (const Control& c : d_.controles) {
        QWidget* w = porNombre_.at(std::string(c.nombre));
        const QRect r = EnPixeles(c.sitio).translated(origen);
        if (auto* im = dynamic_cast<ControlImagen*>(w)) {
            // An image takes its picture's size; only its place comes from the table.
            im->Ajustar();
            im->move(r.topLeft());
            continue;
        }
        // Any label, list or button, and any kind of them a window may use.
        w->setGeometry(r);
        w->setFont(FuenteDe(c.letra));
        if (auto* marco = qobject_cast<QFrame*>(w); marco && c.borde == Borde::Simple)
            marco->setLineWidth(std::max(1, Escalar(kMarcoDeEtiqueta)));
        w->update();
    }
}

void PonerTexto(QLabel* l, const std::string& t) {
    const QString nuevo = QString::fromStdString(t);
    if (l->text() != nuevo) l->setText(nuevo);
}

void PonerVisible(QWidget* w, bool visible) {
    if (w->isVisibleTo(w->parentWidget()) != visible) w->setVisible(visible);
}

}  // namespace garrofo::qt
