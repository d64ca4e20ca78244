#include "ui/qt/aplicacion.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include "ui/qt/ventanas/colores.h"
#include "ui/qt/dibujo/dibujos.h"
#include "ui/qt/ventanas/disposicion.h"

namespace garrofo::qt {

namespace {
QColor color(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

void PrepararAplicacion(QApplication& app) {
    // One style everywhere, so buttons and lists look and measure the same on every desktop.
    app.setStyle(QStyleFactory::create("Fusion"));
    QPalette pal = app.style()->standardPalette();
    pal.setColor(QPalette::ButtonText, color(kTextoDeBoton));
    pal.setColor(QPalette::WindowText, color(kTextoDeVentana));
    pal.setColor(QPalette::HighlightedText, color(kTextoResaltado));
    pal.setColor(QPalette::Base, color(kFondoDeVentana));
    app.setPalette(pal);
    app.setFont(FuenteDe(Letra{}));
    app.setWindowIcon(IconoDelJuego());
    // The program ends only through the game's own way out, never because a window closed.
    app.setQuitOnLastWindowClosed(false);
}

QIcon IconoDelJuego() {
    const Dibujo& d = DibujoDe(Figura::Icono);
    return QIcon(QPixmap::fromImage(Dibujar(d, QSize(d.ancho, d.alto))));
}

}  // namespace garrofo::qt
