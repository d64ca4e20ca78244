/*
 * Puts a framed label over a window and hides it when a single-shot timer runs out. One label is
 * kept and reused while the window stays the same; each showing styles, sizes and places it
 * afresh, then starts the timer again.
 */
#include "ui/qt/ventanas/nota_breve.h"

#include "ui/qt/ventanas/disposicion.h"

namespace garrofo::qt {

namespace {
constexpr int kMilisegundos = 1500;
}  // namespace

NotaBreve::NotaBreve() {
    reloj_.setSingleShot(true);
    reloj_.setInterval(kMilisegundos);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
        if (etiqueta_) etiqueta_->hide();
    });
}

void NotaBreve::Mostrar(QWidget& ventana, const QString& texto) {
    // The window owns the label as its parent, so the QPointer turns null if the window is
    // destroyed first; deleting a null one does nothing.
    if (!etiqueta_ || etiqueta_->parentWidget() != &ventana) {
        delete etiqueta_;
        etiqueta_ = new QLabel(&ventana);
        etiqueta_->setObjectName("notaBreve");
        etiqueta_->setAttribute(Qt::WA_TransparentForMouseEvents);
        etiqueta_->setAlignment(Qt::AlignCenter);
    }
    // Laid out now, at the zoom just set: white on black, in a thick yellow frame.
    etiqueta_->setFont(FuenteDe(Letra{Familia::MsSansSerif, 14, true}));
    etiqueta_->setStyleSheet(QStringLiteral("QLabel { color: white; background: black; border: %1px solid %4; "
                                            "padding: %2px %3px; }")
                                 .arg(Escalar(2))
                                 .arg(Escalar(4))
                                 .arg(Escalar(10))
                                 .arg(Color(kAmarillo).name()));
    etiqueta_->setText(texto);
    // Needs the font, frame and text already set, and the centring below needs the width it gives.
    etiqueta_->adjustSize();
    etiqueta_->move((ventana.width() - etiqueta_->width()) / 2, Escalar(12));
    etiqueta_->raise();
    etiqueta_->show();
    // Starting a running timer restarts it: a second notice after 1000 ms stays its full 1500.
    reloj_.start();
}

const QLabel* NotaBreve::EnPantalla() const { return etiqueta_ && etiqueta_->isVisible() ? etiqueta_.data() : nullptr; }

}  // namespace garrofo::qt
