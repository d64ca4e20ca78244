// Marks a player can see at any size: the reveal's frames, dots and arrows grow with the zoom,
// every frame shows outside its dot, the names keep off the clue paintings; the focused button
// wears a thick mark from the start; a chosen and a focused entry of the list look apart.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPainter>

#include "ayuda/teclado.h"
#include "vista/escala.h"
#include "ui/qt/ventanas/boton.h"
#include "ui/qt/ventanas/revelado.h"
#include "ui/qt/zoom.h"

namespace garrofo::qt::test {
namespace {

const Revelado& revelado(Banco& b) { return b.vj().revelado(); }

Revelado::Marca marcaDe(Banco& b, const char* nombre) {
    for (const auto& m : revelado(b).Marcas())
        if (m.nombre == nombre) return m;
    ADD_FAILURE() << "no mark " << nombre;
    return {};
}

// The overlay alone, on nothing: what it paints is what is not transparent.
QImage soloElRevelado(Banco& b) {
    QImage im(revelado(b).size(), QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    const_cast<Revelado&>(revelado(b)).render(&im, QPoint(), QRegion(), QWidget::RenderFlags());
    return im;
}

bool pintado(const QImage& im, int x, int y) { return qAlpha(im.pixel(x, y)) > 0; }

// How many painted pixels in a row from (x, y) going by (dx, 0).
int tramo(const QImage& im, int x, int y, int dx) {
    int n = 0;
    while (x >= 0 && x < im.width() && pintado(im, x, y)) {
        ++n;
        x += dx;
    }
    return n;
}

struct Medidas {
    int marco, punto, flecha;
};

// In the Virgin's cemetery: the frame's left edge of "Tumba 1", the width of its dot, and the
// width of the arrow of the way out "Principal".
Medidas medir(Banco& b) {
    const QImage im = soloElRevelado(b);
    const auto tumba = marcaDe(b, "Tumba 1");
    const auto salida = marcaDe(b, "Principal");
    return {tramo(im, tumba.rectangulo.left(), tumba.rectangulo.center().y(), 1),
            tramo(im, tumba.centro.x(), tumba.centro.y(), 1) + tramo(im, tumba.centro.x(), tumba.centro.y(), -1) - 1,
            tramo(im, salida.centro.x(), salida.centro.y(), 1) + tramo(im, salida.centro.x(), salida.centro.y(), -1) - 1};
}

TEST(Marcas, TheRevealsFramesDotsAndArrowsGrowWithTheZoom) {
    Banco b;
    b.Jugar();
    Tecla(Qt::Key_Tab);
    EnEscena(b, 2);
    const Medidas a1x = medir(b);
    EXPECT_GE(a1x.marco, 3) << "a frame about 2 pixels with its dark edge";
    b.enlace.zoom().PonerZoom(3.0);
    EnEscena(b, 2);
    const Medidas a3x = medir(b);
    for (const auto& [que, uno, tres] : {std::tuple{"frame", a1x.marco, a3x.marco}, std::tuple{"dot", a1x.punto, a3x.punto},
                                         std::tuple{"arrow", a1x.flecha, a3x.flecha}}) {
        EXPECT_GT(uno, 0) << que;
        EXPECT_NEAR(tres, 3.0 * uno, 0.2 * 3 * uno + 2) << que << ": " << uno << " at 1x";
    }
}

// A small hotspot ("Tierra") keeps its frame clear of its dot, at 1x and 3x: between the
// frame's edge and the dot lies a gap of the picture (on its right: the Virgin's frame stands on
// its left). Every frame is at least a dot with room round it.
TEST(Marcas, EveryFrameShowsOutsideItsDot) {
    for (const double z : {1.0, 3.0}) {
        SCOPED_TRACE(z);
        Banco b;
        b.Jugar();
        b.enlace.zoom().PonerZoom(z);
        Tecla(Qt::Key_Tab);
        EnEscena(b, 2);
        const QImage im = soloElRevelado(b);
        const auto tierra = marcaDe(b, "Tierra");
        const QPoint c = tierra.centro;
        const int derecha = tramo(im, tierra.rectangulo.right(), c.y(), -1);
        const int punto = tramo(im, c.x(), c.y(), 1);
        EXPECT_GT(derecha, 0);
        EXPECT_GT(tierra.rectangulo.right() - derecha, c.x() + punto - 1) << "the frame runs into the dot";
        for (int16_t n = 1; n <= 12; ++n) {
            EnEscena(b, n);
            for (const auto& m : revelado(b).Marcas())
                EXPECT_GE(std::min(m.rectangulo.width(), m.rectangulo.height()), Escalar(20)) << n << " " << m.nombre.toStdString();
        }
    }
}

// The paintings of the hall (4) and the living room (10) are clues: no name lies over them.
TEST(Marcas, NamesKeepOffTheCluePaintings) {
    for (const double z : {1.0, 3.0}) {
        Banco b;
        b.Jugar();
        b.enlace.zoom().PonerZoom(z);
        Tecla(Qt::Key_Tab);
        for (const int16_t n : {4, 10}) {
            SCOPED_TRACE(testing::Message() << "scene " << n << " at " << z << "x");
            EnEscena(b, n);
            const auto marcas = revelado(b).Marcas();
            int cuadros = 0;
            for (const auto& cuadro : marcas) {
                if (!cuadro.nombre.startsWith("Cuadro")) continue;
                ++cuadros;
                for (const auto& m : marcas)
                    EXPECT_FALSE(m.rotulo.intersects(cuadro.rectangulo))
                        << m.nombre.toStdString() << " over " << cuadro.nombre.toStdString();
            }
            EXPECT_EQ(cuadros, 2);
            if (n == 4 && z == 3.0) {
                // To look at: the hall at 3x with a name focused.
                Tecla(Qt::Key_Right);
                const QDir capturas(CARPETA_CAPTURAS);
                ASSERT_TRUE(capturas.mkpath("."));
                EXPECT_TRUE(b.vj().grab().save(capturas.filePath("revelado-escena-04-3x.png")));
            }
        }
    }
}

// The focus mark: the button's edge black, a yellow ring inside it, both about 2 pixels times
// the zoom. None on a button without the focus.
bool conMarca(QWidget* boton) {
    const QImage im = boton->grab().toImage();
    const int g = std::max(1, Escalar(kMarcaDeFoco)), y = im.height() / 2;
    return QColor(im.pixel(g / 2, y)) == Qt::black && QColor(im.pixel(im.width() - 1 - g / 2, y)) == Qt::black &&
           QColor(im.pixel(g + g / 2, y)) == kAmarilloDeFoco && QColor(im.pixel(g / 2, g + g / 2 + 2)) == Qt::black;
}

TEST(Marcas, TheFocusedButtonShowsAThickMarkFromTheStart) {
    for (const double z : {1.0, 3.0}) {
        SCOPED_TRACE(z);
        Banco b;
        b.enlace.Empezar();
        b.enlace.zoom().PonerZoom(z);
        QCoreApplication::processEvents();
        const Controles& menu = b.enlace.primero().controles();
        QWidget* jugar = menu.De<QWidget>("jugar");
        ASSERT_TRUE(jugar->hasFocus());
        EXPECT_TRUE(conMarca(jugar)) << "\"Jugar\" has the focus before any Tab";
        EXPECT_FALSE(conMarca(menu.De<QWidget>("Command2")));
        Tecla(Qt::Key_Tab);
        EXPECT_TRUE(conMarca(menu.De<QWidget>("Command2")));
        EXPECT_FALSE(conMarca(jugar));
        if (z == 3.0) {
            const QDir capturas(CARPETA_CAPTURAS);
            ASSERT_TRUE(capturas.mkpath("."));
            EXPECT_TRUE(b.enlace.primero().grab().save(capturas.filePath("boton-enfocado-3x.png")));
        }
        // The diary's and the safe's buttons, each window shown and given the keys.
        for (Ventana v : {Ventana::LibroAbierto, Ventana::CajaFuerte}) {
            QWidget& w = b.enlace.ventana(v);
            w.show();
            w.activateWindow();
            QCoreApplication::processEvents();
            auto* foco = dynamic_cast<Boton*>(QApplication::focusWidget());
            ASSERT_TRUE(foco && foco->window() == &w) << w.windowTitle().toStdString();
            EXPECT_TRUE(conMarca(foco)) << foco->text().toStdString();
            Tecla(Qt::Key_Tab);
            EXPECT_FALSE(conMarca(foco)) << foco->text().toStdString();
            w.hide();
        }
    }
}

// The chosen entry (the game's pick) is filled; the focused one ringed and not filled. With both
// on one entry, it is both.
TEST(Marcas, ChosenAndFocusedEntriesLookApart) {
    Banco b;
    b.Jugar();
    CogerObjeto(b.j(), "Tarro");
    b.Refrescar();
    auto* lista = b.Control<QListWidget>("objetos");
    ClicEnLista(b, "Biblia");
    ASSERT_EQ(lista->currentRow(), 0);
    ASSERT_TRUE(Enfocar(b, "Tarro"));
    const QImage im = lista->viewport()->grab().toImage();
    im.save(QDir(CARPETA_CAPTURAS).filePath("lista-elegida-y-enfocada.png"));
    struct Vista {
        QColor relleno, borde, dentro;
    };
    auto ver = [&](int fila) {
        const QRect r = lista->visualItemRect(lista->item(fila));
        return Vista{im.pixel(r.right() - 3, r.center().y()), im.pixel(r.left(), r.center().y()),
                     im.pixel(r.left() + 1, r.center().y())};
    };
    const Vista elegida = ver(0), enfocada = ver(1);
    const QColor fondo = lista->palette().color(QPalette::Base);
    EXPECT_NE(elegida.relleno, fondo) << "the chosen entry is filled";
    EXPECT_EQ(enfocada.relleno, fondo) << "the focused entry is not";
    EXPECT_EQ(enfocada.borde, Qt::black);
    EXPECT_EQ(enfocada.dentro, kAmarilloDeFoco);
    EXPECT_NE(elegida.borde, Qt::black);
    EXPECT_NE(elegida.dentro, kAmarilloDeFoco);
    // Both on one entry.
    ClicEnLista(b, "Tarro");
    const QImage ambas = lista->viewport()->grab().toImage();
    const QRect r = lista->visualItemRect(lista->item(1));
    EXPECT_NE(QColor(ambas.pixel(r.right() - 3, r.center().y())), fondo);
    EXPECT_EQ(QColor(ambas.pixel(r.left(), r.center().y())), Qt::black);
    const QRect antes = lista->visualItemRect(lista->item(0));
    EXPECT_EQ(QColor(ambas.pixel(antes.right() - 3, antes.center().y())), fondo) << "the pick moved on";
}

}  // namespace
}  // namespace garrofo::qt::test
