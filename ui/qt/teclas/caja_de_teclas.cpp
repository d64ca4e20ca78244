#include "ui/qt/teclas/caja_de_teclas.h"

#include <algorithm>
#include <vector>

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "programa/lista_de_teclas.h"

#include "vista/escala.h"
#include "ui/qt/ventanas/colocar.h"
#include "ui/qt/ventanas/velo.h"

namespace garrofo::qt {

namespace {

using Leer = std::function<void(const std::string&)>;

QString html(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())).toHtmlEscaped(); }

// Keys, the pad's buttons, what they do.
QString enHtml(const SeccionDeTeclas& s, Marca marca) {
    QString t = QString("<b>%1</b><table cellspacing='0' cellpadding='2'>").arg(html(TituloDe(s.ambito)));
    for (const Accion* a : s.acciones)
        t += QString("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td><i>%2</i>&nbsp;&nbsp;</td><td>%3</td></tr>")
                 .arg(html(a->teclas), html(BotonesDe(*a, marca)), html(a->que));
    return t + "</table>";
}

class CajaDeTeclas : public QDialog {
public:
    CajaDeTeclas(QWidget* dueno, Leer leer, Marca marca) : QDialog(dueno), leer_(std::move(leer)) {
        setObjectName("Teclas");
        setWindowTitle("Teclas");
        contenido_ = new QWidget;
        auto* columna = new QVBoxLayout(contenido_);
        for (const SeccionDeTeclas& s : SeccionesDeTeclas()) {
            auto* l = new QLabel(enHtml(s, marca), contenido_);
            l->setObjectName("seccion");
            l->setTextFormat(Qt::RichText);
            l->setWordWrap(true);
            // The player moves through the sections: each takes the focus in turn.
            l->setFocusPolicy(Qt::StrongFocus);
            l->installEventFilter(this);
            columna->addWidget(l);
            secciones_.push_back({l, SeccionParaDecir(s)});
        }
        columna->addStretch();
        area_ = new QScrollArea(this);
        area_->setWidgetResizable(true);
        area_->setWidget(contenido_);
        area_->setFocusPolicy(Qt::NoFocus);
        botones_ = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        // Enter closes the box from any section.
        botones_->button(QDialogButtonBox::Ok)->setDefault(true);
        connect(botones_, &QDialogButtonBox::accepted, this, &QDialog::accept);
        auto* todo = new QVBoxLayout(this);
        todo->setContentsMargins(MargenesDeVentana(*this));
        todo->addWidget(area_);
        todo->addWidget(botones_);
        ajustar();
        secciones_.front().etiqueta->setFocus();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Drawn inside the game window: full screen left or taken while it is up.
        if (o == parentWidget() && !isWindow() && e->type() == QEvent::Resize) ajustar();
        const int i = indiceDe(o);
        if (i < 0) return QDialog::eventFilter(o, e);
        if (e->type() == QEvent::FocusIn) {
            // With the margin round it: the first and last sections take the list to its ends.
            area_->ensureWidgetVisible(secciones_[static_cast<size_t>(i)].etiqueta, 0,
                                       contenido_->layout()->contentsMargins().top());
            // The window coming back (after a box over it) hands the same section the focus again:
            // said once.
            if (i != leida_) leer_(secciones_[static_cast<size_t>(i)].dicha);
            leida_ = i;
            // Enter presses "Aceptar" again once it has had the focus and lost it: Qt does that for
            // a dialog that is a window, not for one drawn inside the game window.
            botones_->button(QDialogButtonBox::Ok)->setDefault(true);
        }
        return QDialog::eventFilter(o, e);
    }

public:
    // From the section with the focus, or the one last reached when "Aceptar" has it.
    void Mover(Orden o) {
        const int i = std::max(0, indiceDe(focusWidget()) >= 0 ? indiceDe(focusWidget()) : leida_);
        switch (o) {
            case Orden::SeccionAnterior: ir(i - 1); break;
            case Orden::SeccionSiguiente: ir(i + 1); break;
            case Orden::PrimeraSeccion: ir(0); break;
            case Orden::UltimaSeccion: ir(static_cast<int>(secciones_.size()) - 1); break;
            case Orden::PaginaArriba: pagina(i, -1); break;
            case Orden::PaginaAbajo: pagina(i, 1); break;
            default: break;
        }
    }

protected:

    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        // Over the window it belongs to, as the window manager will frame it, and on the screen even
        // over a window larger than the screen (full screen, or a large zoom).
        if (!e->spontaneous()) CentrarSobre(*this, parentWidget() ? parentWidget()->window() : nullptr);
    }

    void changeEvent(QEvent* e) override {
        QDialog::changeEvent(e);
        // A zoom key while the box is up: it fits the screen again once every child has the new font.
        if (e->type() == QEvent::FontChange) QTimer::singleShot(0, this, [this] { ajustar(); });
        // Drawn inside the game window, it fits that window instead, as large as that is.
        if (e->type() == QEvent::ParentChange && !isWindow()) {
            parentWidget()->installEventFilter(this);
            ajustar();
        }
    }

private:
    struct Seccion {
        QLabel* etiqueta;
        std::string dicha;
    };

    int indiceDe(const QObject* o) const {
        for (size_t i = 0; i < secciones_.size(); ++i)
            if (secciones_[i].etiqueta == o) return static_cast<int>(i);
        return -1;
    }

    void ir(int i) {
        i = std::clamp(i, 0, static_cast<int>(secciones_.size()) - 1);
        secciones_[static_cast<size_t>(i)].etiqueta->setFocus(Qt::OtherFocusReason);
    }

    // A page on: the section a page below (or above) the top of this one; a section taller than
    // the page scrolls within itself first.
    void pagina(int i, int sentido) {
        QScrollBar* barra = area_->verticalScrollBar();
        const int alto = area_->viewport()->height();
        const int arriba = barra->value(), abajo = arriba + alto;
        const QLabel* esta = secciones_[static_cast<size_t>(i)].etiqueta;
        const bool dentro = sentido > 0 ? esta->geometry().bottom() > abajo : esta->y() < arriba;
        if (dentro) {
            barra->setValue(arriba + sentido * barra->pageStep());
            return;
        }
        const int meta = esta->y() + sentido * alto;
        int j = i + sentido;
        while (j + sentido >= 0 && j + sentido < static_cast<int>(secciones_.size()) &&
               (sentido > 0 ? secciones_[static_cast<size_t>(j + sentido)].etiqueta->y() <= meta
                            : secciones_[static_cast<size_t>(j)].etiqueta->y() > meta))
            j += sentido;
        ir(j);
    }

    // As wide as the widest section, as tall as all of them, and never beyond nine tenths of the
    // screen (or of the game window it is drawn inside): what does not fit scrolls.
    void ajustar() {
        const int marca = std::max(2, Escalar(3));
        setStyleSheet(QString("QLabel#seccion { border: %1px solid transparent; padding: %2px; }"
                              "QLabel#seccion:focus { border-color: black; background-color: rgb(255, 236, 140); }")
                          .arg(marca)
                          .arg(Escalar(4)));
        const QRect zona = Cabida(*this);
        int natural = 0;
        for (const Seccion& s : secciones_) {
            s.etiqueta->ensurePolished();
            s.etiqueta->setWordWrap(false);
            natural = std::max(natural, s.etiqueta->sizeHint().width());
            s.etiqueta->setWordWrap(true);
        }
        const QMargins dentro = contenido_->layout()->contentsMargins();
        const QMargins fuera = layout()->contentsMargins();
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2 * area_->frameWidth();
        const int ancho = std::min(natural + dentro.left() + dentro.right(),
                                   zona.width() * 9 / 10 - fuera.left() - fuera.right() - barra);
        const int todo = contenido_->layout()->totalHeightForWidth(ancho) + 2 * area_->frameWidth();
        const int resto = fuera.top() + fuera.bottom() + layout()->spacing() + botones_->sizeHint().height();
        area_->setFixedSize(ancho + barra, std::min(todo, zona.height() * 85 / 100 - resto));
        adjustSize();
        if (isVisible()) MeterEnPantalla(*this);
    }

    Leer leer_;
    QWidget* contenido_;
    QScrollArea* area_;
    QDialogButtonBox* botones_;
    std::vector<Seccion> secciones_;
    int leida_ = -1;  // the section said last
};

}  // namespace

bool EsCajaDeTeclas(const QWidget* ventana) { return dynamic_cast<const CajaDeTeclas*>(ventana) != nullptr; }

void MoverEnTeclas(QWidget* ventana, Orden o) {
    if (auto* caja = dynamic_cast<CajaDeTeclas*>(ventana)) caja->Mover(o);
}

QDialog* MostrarTeclas(QWidget* dueno, QWidget& juego, const Leer& leer, Marca marca, std::function<void()> alCerrar) {
    auto* caja = new CajaDeTeclas(dueno, leer, marca);
    MostrarCaja(caja, &juego, [alCerrar = std::move(alCerrar)](int) {
        if (alCerrar) alCerrar();
    });
    return caja;
}

}  // namespace garrofo::qt
