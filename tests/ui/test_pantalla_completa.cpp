// Full screen: the game window fills the screen, its layout at the largest factor that fits,
// centred on black; the title menu and the side windows use that factor meanwhile.
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ayuda/banco.h"
#include "ui/qt/zoom.h"
#include "vista/escala.h"

namespace garrofo::qt::test {
namespace {

void pulsar(QWidget& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w.windowHandle(), k, m); }

bool todoNegro(const QImage& im, QRect zona) {
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
}

class PantallaCompleta : public EnDirectorioVacio {};

TEST_F(PantallaCompleta, TheLayoutFillsTheScreenCentredOnBlackAndPressesStillMeanTheSame) {
    Banco b;
    b.Jugar();
    const QRect enVentana = b.vj().geometry();
    pulsar(b.vj(), Qt::Key_F11);
    QCoreApplication::processEvents();
    const QRect pantalla = b.vj().screen()->geometry();
    ASSERT_TRUE(b.vj().isFullScreen());
    EXPECT_EQ(b.vj().geometry(), pantalla);
    const double f = std::min(pantalla.width() / 703.0, pantalla.height() / 519.0);
    EXPECT_DOUBLE_EQ(Zoom(), std::max(1.0, f));

    // Centred: equal margins each side, within a pixel.
    const QSize disposicion(Escalar(703), Escalar(519));
    const QPoint origen((pantalla.width() - disposicion.width()) / 2, (pantalla.height() - disposicion.height()) / 2);
    EXPECT_EQ(b.Control("Image1")->pos(), origen + QPoint(Escalar(8), Escalar(8)));
    EXPECT_EQ(b.Control("usar")->pos(), origen + QPoint(Escalar(528), Escalar(456)));
    EXPECT_EQ(b.Control("Image3")->pos(), origen + QPoint(APixeles(b.j().Image3.left), APixeles(b.j().Image3.top)));
    const QImage im = b.vj().grab().toImage();
    if (origen.x() > 0) {
        EXPECT_TRUE(todoNegro(im, QRect(0, 0, origen.x(), pantalla.height())));
        EXPECT_TRUE(todoNegro(im, QRect(origen.x() + disposicion.width(), 0, origen.x(), pantalla.height())));
    }
    if (origen.y() > 0) {
        EXPECT_TRUE(todoNegro(im, QRect(0, 0, pantalla.width(), origen.y())));
    }

    // The pointer reaches the game in 1x twips, wherever the layout sits.
    Clic(b.Control("abrir"));
    Mover(b.Control("Image1"), QPoint(static_cast<int>(200.5 * Zoom()), static_cast<int>(100.5 * Zoom())));
    EXPECT_EQ(b.Control<QLabel>("muestra")->text(), "Luna");
    Clic(&b.vj(), b.Control("Image1")->mapTo(&b.vj(), QPoint(static_cast<int>(100.5 * Zoom()), static_cast<int>(200.5 * Zoom()))));
    EXPECT_EQ(b.j().Pos, 1500);
    EXPECT_EQ(b.j().acciones.caption, "Ir a ");

    // The title menu takes the same factor, and "Jugar" comes back full screen.
    Clic(b.Control("PalMenu"));
    ASSERT_TRUE(b.enlace.primero().isVisible());
    EXPECT_EQ(b.enlace.primero().size(), QSize(Escalar(432), Escalar(296)));
    EXPECT_EQ(b.enlace.diario().size(), QSize(Escalar(291), Escalar(405)));
    Clic(b.enlace.primero().controles().De<QWidget>("jugar"));
    EXPECT_TRUE(b.vj().isFullScreen());
    EXPECT_EQ(b.vj().geometry(), pantalla);
    EXPECT_EQ(b.Control("Image1")->pos(), origen + QPoint(Escalar(8), Escalar(8)));

    // And back to the window as it was, where it was.
    pulsar(b.vj(), Qt::Key_Enter, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.vj().isFullScreen());
    EXPECT_EQ(Zoom(), 1.0);
    EXPECT_EQ(b.vj().geometry(), enVentana);
    EXPECT_EQ(b.Control("Image1")->pos(), QPoint(8, 8));
    EXPECT_EQ(b.Control("Image3")->pos(), QPoint(APixeles(b.j().Image3.left), APixeles(b.j().Image3.top)));
}

TEST_F(PantallaCompleta, TheSafeTheDiaryAndTheEndWorkOverIt) {
    Banco b;
    b.Jugar();
    pulsar(b.vj(), Qt::Key_F11);
    IrAPantalla(b.j(), 11, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Ocultar);
    b.Refrescar();
    AlAbrirse caja(b.enlace.caja(), [&] {
        EXPECT_EQ(b.enlace.caja().size(), QSize(Escalar(363), Escalar(299)));
        for (const char* s : {"Antorcha", "Sonrisa", "DosLineas", "Irreconocible", "Huella"})
            Clic(b.enlace.caja().controles().De<QWidget>(s));
    });
    Hacer(b, "usar", "Caja Fuerte");
    EXPECT_TRUE(caja.Hecho());
    const auto& o = b.j().objetos.entries;
    EXPECT_NE(std::find(o.begin(), o.end(), "Llave Principal"), o.end());
    EXPECT_TRUE(b.vj().isFullScreen());

    b.j().objetos.AddItem("Diario");
    b.Refrescar();
    AlAbrirse diario(b.enlace.diario(), [&] {
        EXPECT_EQ(b.enlace.diario().size(), QSize(Escalar(291), Escalar(405)));
        const int antes = b.p().diario.pagina;
        Clic(b.enlace.diario().controles().De<QWidget>("Command2"));
        EXPECT_EQ(b.p().diario.pagina, antes + 1);
        Clic(b.enlace.diario().controles().De<QWidget>("Command1"));
    });
    Clic(b.Control("Mirar"));
    ClicEnLista(b, "Diario");
    EXPECT_TRUE(diario.Hecho());

    IrAPantalla(b.j(), 2, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Mostrar);
    b.j().objetos.AddItem("Brebaje Lunar");
    b.Refrescar();
    TirarElBrebaje(b, [&] {
        EXPECT_TRUE(b.vj().isFullScreen());
        EXPECT_EQ(b.enlace.fin().size(), QSize(Escalar(433), Escalar(172)));
    });
}

// What a window manager does on its own, told to the game window as its window would be told:
// its maximise button, its full-screen key, and dropping full screen from a hidden window.
TEST_F(PantallaCompleta, FollowsTheWindowManager) {
    Banco b;
    b.Jugar();
    QWindow* ventana = b.vj().windowHandle();
    const QRect pantalla = b.vj().screen()->geometry();

    // Maximised: the layout at its zoom, centred on black as in full screen.
    ventana->setWindowStates(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    ASSERT_TRUE(b.vj().isMaximized());
    EXPECT_EQ(Zoom(), 1.0);
    const QPoint centrado((b.vj().width() - 703) / 2, (b.vj().height() - 519) / 2);
    EXPECT_GT(centrado.x(), 0);
    EXPECT_EQ(b.Control("Image1")->pos(), centrado + QPoint(8, 8));
    // F11 from the maximised window, and F11 again: maximised as it was, not the windowed size.
    pulsar(b.vj(), Qt::Key_F11);
    ASSERT_TRUE(b.vj().isFullScreen());
    pulsar(b.vj(), Qt::Key_F11);
    EXPECT_TRUE(b.vj().isMaximized());
    EXPECT_EQ(Zoom(), 1.0);
    EXPECT_EQ(b.Control("Image1")->pos(), centrado + QPoint(8, 8));
    ventana->setWindowStates(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(b.vj().size(), QSize(703, 519));
    EXPECT_EQ(b.Control("Image1")->pos(), QPoint(8, 8));

    // Its full-screen key: the game takes the factor that fills the screen, and leaves it.
    ventana->setWindowStates(Qt::WindowFullScreen);
    QCoreApplication::processEvents();
    EXPECT_TRUE(b.enlace.zoom().PantallaCompleta());
    EXPECT_DOUBLE_EQ(Zoom(), std::max(1.0, std::min(pantalla.width() / 703.0, pantalla.height() / 519.0)));
    ventana->setWindowStates(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.enlace.zoom().PantallaCompleta());
    EXPECT_EQ(Zoom(), 1.0);
    EXPECT_EQ(b.vj().size(), QSize(703, 519));

    // F11, "Menú", the manager drops full screen from the hidden window, "Jugar": full screen.
    pulsar(b.vj(), Qt::Key_F11);
    Clic(b.Control("PalMenu"));
    ASSERT_FALSE(b.vj().isVisible());
    ventana->setWindowStates(Qt::WindowNoState);
    QCoreApplication::processEvents();
    Clic(b.enlace.primero().controles().De<QWidget>("jugar"));
    EXPECT_TRUE(b.enlace.zoom().PantallaCompleta());
    EXPECT_TRUE(b.vj().isFullScreen());
    EXPECT_EQ(b.vj().geometry(), pantalla);
}

}  // namespace
}  // namespace garrofo::qt::test
