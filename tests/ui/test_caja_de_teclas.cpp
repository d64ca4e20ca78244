// The keys box (F1) on the real windows: it fits the screen at every zoom and in full screen, its
// last section is reached with the keys, and each section is read as the player reaches it.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <functional>

#include "ayuda/teclado.h"
#include "programa/lista_de_teclas.h"
#include "vista/escala.h"
#include "ui/qt/teclas/caja_de_teclas.h"
#include "ui/qt/zoom.h"

namespace garrofo::qt::test {
namespace {

// Runs `pasos` on the keys box as soon as it is up; true when it came.
class ConLaCaja {
public:
    explicit ConLaCaja(std::function<void(QDialog&)> pasos) : pasos_(std::move(pasos)) {
        vigia_.setInterval(5);
        QObject::connect(&vigia_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d->objectName() != "Teclas" || !d->isActiveWindow()) return;
            vigia_.stop();
            hecho = true;
            pasos_(*d);
            if (d->isVisible()) {
                ADD_FAILURE() << "the keys box is still up";
                d->reject();
            }
        });
        vigia_.start();
    }
    bool hecho = false;

private:
    std::function<void(QDialog&)> pasos_;
    QTimer vigia_;
};

QLabel* enfocada() { return qobject_cast<QLabel*>(QApplication::focusWidget()); }

// Presses `tecla` until `meta` has the focus, at most `veces` times.
bool pulsarHasta(Qt::Key tecla, const QLabel* meta, int veces = 30) {
    for (int i = 0; i < veces && enfocada() != meta; ++i) Tecla(tecla);
    return enfocada() == meta;
}

struct Caso {
    const char* que;
    double zoom;  // 0: full screen
};
constexpr Caso kCasos[] = {{"1x", 1.0}, {"2x", 2.0}, {"3x", 3.0}, {"full screen", 0}};

TEST(CajaDeTeclas, FitsTheScreenAtEveryZoomAndTheKeysReachItsLastSection) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.que);
        Banco b;
        b.Jugar();
        if (c.zoom == 0)
            b.enlace.zoom().PonerPantallaCompleta(true);
        else
            b.enlace.zoom().PonerZoom(c.zoom);
        QCoreApplication::processEvents();
        const QRect pantalla = b.vj().screen()->availableGeometry();
        ConLaCaja caja([&](QDialog& d) {
            EXPECT_TRUE(pantalla.contains(d.frameGeometry())) << "box " << d.frameGeometry().width() << " x "
                                                              << d.frameGeometry().height();
            const auto secciones = d.findChildren<QLabel*>("seccion");
            ASSERT_EQ(static_cast<size_t>(secciones.size()), SeccionesDeTeclas().size());
            // At the zoom: the sections take the program's zoomed font, and the box's width grows with it.
            EXPECT_EQ(QFontInfo(secciones.front()->font()).pixelSize(), QFontInfo(qApp->font()).pixelSize());
            auto* area = d.findChild<QScrollArea*>();
            ASSERT_TRUE(area);
            EXPECT_GE(area->viewport()->width(), static_cast<int>(200 * Zoom()));
            QScrollBar* barra = area->verticalScrollBar();

            EXPECT_EQ(enfocada(), secciones.front());
            Tecla(Qt::Key_Down);
            EXPECT_EQ(enfocada(), secciones[1]);
            QLabel* ultima = secciones.back();
            ASSERT_TRUE(pulsarHasta(Qt::Key_PageDown, ultima));
            const QRect enVista(ultima->mapTo(area->viewport(), QPoint()), ultima->size());
            EXPECT_TRUE(area->viewport()->rect().contains(enVista))
                << "last section at " << enVista.y() << ", view " << area->viewport()->height();
            if (barra->maximum() > 0) {
                EXPECT_GT(barra->value(), 0);
            }
            ASSERT_TRUE(pulsarHasta(Qt::Key_PageUp, secciones.front()));
            EXPECT_EQ(barra->value(), 0);
            Tecla(Qt::Key_End);
            EXPECT_EQ(enfocada(), ultima);
            Tecla(Qt::Key_Home);
            EXPECT_EQ(enfocada(), secciones.front());
            Tecla(Qt::Key_Escape);
        });
        Tecla(Qt::Key_F1);
        EXPECT_TRUE(Llega(caja.hecho));
    }
}

// On a screen too short for the list (3x on a common desktop) it scrolls, and the box still fits.
TEST(CajaDeTeclas, ScrollsWhenTheListIsTallerThanTheScreen) {
    Banco b;
    b.Jugar();
    b.enlace.zoom().PonerZoom(3.0);
    bool cabe = true;
    ConLaCaja caja([&](QDialog& d) {
        auto* contenido = d.findChild<QScrollArea*>()->widget();
        cabe = contenido->height() <= d.findChild<QScrollArea*>()->viewport()->height();
        EXPECT_TRUE(b.vj().screen()->availableGeometry().contains(d.frameGeometry()));
        Tecla(Qt::Key_PageDown);  // to look at: a section focused below the first
        const QDir capturas(CARPETA_CAPTURAS);
        EXPECT_TRUE(capturas.mkpath(".") && d.grab().save(capturas.filePath("teclas-3x.png")));
        d.reject();
    });
    Tecla(Qt::Key_F1);
    ASSERT_TRUE(Llega(caja.hecho));
    const int alto = b.vj().screen()->availableGeometry().height();
    if (alto < 2000) {
        EXPECT_FALSE(cabe) << "at 3x the list needs more than a " << alto << " pixel screen";
    }
}

// Each section is read as the player reaches it, the first as the box opens.
TEST(CajaDeTeclas, ReadsEachSectionAsThePlayerReachesIt) {
    Banco b;
    b.enlace.Empezar();
    std::vector<std::string> leido;
    ConLaCaja caja([&](QDialog&) {
        Tecla(Qt::Key_Down);
        Tecla(Qt::Key_End);
        Tecla(Qt::Key_Up);
        Tecla(Qt::Key_Return);  // OK
    });
    MostrarTeclas(&b.enlace.primero(), b.vj(), [&](const std::string& t) { leido.push_back(t); }, Marca::Xbox, {});
    ASSERT_TRUE(Llega(caja.hecho));
    const auto s = SeccionesDeTeclas();
    const size_t n = s.size();
    EXPECT_EQ(leido, (std::vector<std::string>{SeccionParaDecir(s[0]), SeccionParaDecir(s[1]),
                                               SeccionParaDecir(s[n - 1]), SeccionParaDecir(s[n - 2])}));
}

}  // namespace
}  // namespace garrofo::qt::test
