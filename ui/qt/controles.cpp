#include "ui/qt/controles.h"

#include <QListWidget>
#include <ranges>

#include "ui/qt/boton.h"
#include "ui/qt/control_imagen.h"
#include "ui/qt/etiqueta_contorno.h"

namespace garrofo::qt {

namespace {

QColor color(Rgb c) { return QColor(c.r, c.g, c.b); }
QString texto(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QWidget* crear(QWidget* ventana, const Control& c) {
    const QRect r = EnPixeles(c.sitio);
    switch (c.tipo) {
        case Tipo::Imagen: {
            auto* im = new ControlImagen(ventana, r.size());
            if (c.borde == Borde::Simple) {
                im->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                im->setLineWidth(2);
            }
            im->move(r.topLeft());
            return im;
        }
        case Tipo::Etiqueta: {
            // Text over a picture gets an outline of its own, so that it reads over any of them.
            QLabel* l = c.borde == Borde::Contorno ? new EtiquetaConContorno(texto(c.texto), ventana)
                                                   : new QLabel(texto(c.texto), ventana);
            l->setGeometry(r);
            // Labels keep their size: a caption wraps at blanks and what does not fit is cut off.
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setFont(FuenteDe(c.letra));
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, color(c.colorTexto));
            if (c.fondo) {
                pal.setColor(QPalette::Window, color(*c.fondo));
                l->setAutoFillBackground(true);
            }
            l->setPalette(pal);
            if (c.borde == Borde::Simple) {
                l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                l->setLineWidth(1);
            }
            return l;
        }
        case Tipo::Lista: {
            auto* lista = new QListWidget(ventana);
            lista->setGeometry(r);
            lista->setFont(FuenteDe(c.letra));
            lista->setSelectionMode(QAbstractItemView::SingleSelection);
            lista->setSortingEnabled(false);
            // The game is played with the mouse: a selection made with the keys would pick nothing.
            lista->setFocusPolicy(Qt::NoFocus);
            QPalette pal = lista->palette();
            if (c.fondo) pal.setColor(QPalette::Base, color(*c.fondo));
            pal.setColor(QPalette::Text, color(c.colorTexto));
            lista->setPalette(pal);
            return lista;
        }
        case Tipo::Boton: {
            auto* b = new Boton(texto(c.texto), ventana);
            b->setGeometry(r);
            b->setFont(FuenteDe(c.letra));
            return b;
        }
    }
    return nullptr;
}

}  // namespace

Controles::Controles(QWidget* ventana, const Disposicion& d) {
    // Created from the lowest up, and raised in that order too, so the stacking does not rest on
    // creation order alone.
    for (const Control& c : std::views::reverse(d.controles)) {
        QWidget* w = crear(ventana, c);
        w->setObjectName(texto(c.nombre));
        w->raise();
        porNombre_[std::string(c.nombre)] = w;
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
