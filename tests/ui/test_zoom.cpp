// The game at any zoom: every control at its 1x place times the factor, fonts and pictures
// redrawn at the new size, and the pointer divided back, so the game sees what it sees at 1x.
#include <QFontInfo>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>

#include "ayuda/banco.h"
#include "ayuda/nitidez.h"
#include "scenes/hotspots.h"
#include "side/diario.h"
#include "ui/qt/zoom.h"
#include "ui/qt/dibujo/dibujos.h"
#include "ui/qt/dibujo/dibujos_de_antemano.h"
#include "ui/qt/opciones.h"
#include "ui/qt/preferencias.h"
#include "ui/qt/ventanas/nota_breve.h"
#include "vista/escala.h"

namespace garrofo::qt::test {
namespace {

struct VentanaYTabla {
    Ventana ventana;
    const Disposicion& (*tabla)();
};
constexpr VentanaYTabla kVentanas[] = {
    {Ventana::Primero, DisposicionPrimero}, {Ventana::Juego, DisposicionJuego},
    {Ventana::LibroAbierto, DisposicionDiario}, {Ventana::CajaFuerte, DisposicionCaja},
    {Ventana::YasTa, DisposicionFin},
};

struct Medida {
    QRect sitio;
    int letra;    // pixels
    int marco;    // border width
    QSize dibujo;  // the picture's logical size, if it shows one
};

// Every control of the five windows, by window and name, and each window's client size.
std::map<std::string, Medida> medir(Banco& b) {
    std::map<std::string, Medida> m;
    for (const VentanaYTabla& v : kVentanas) {
        QWidget& ventana = b.enlace.ventana(v.ventana);
        m[ventana.windowTitle().toStdString()] = {QRect(QPoint(), ventana.size()), 0, 0, {}};
        for (const Control& c : v.tabla().controles) {
            QWidget* w = ControlesDe(b.enlace, v.ventana).De<QWidget>(c.nombre);
            // Fonts of the controls that show text; a picture's is the application's.
            const bool conTexto = c.tipo != Tipo::Imagen;
            Medida medida{w->geometry(), conTexto ? QFontInfo(w->font()).pixelSize() : 0, 0, {}};
            // Borders the table asks for; the list's frame is the style's own.
            if (auto* f = qobject_cast<QFrame*>(w); f && c.borde == Borde::Simple) medida.marco = f->frameWidth();
            if (auto* im = dynamic_cast<ControlImagen*>(w); im && im->Mostrando()) {
                medida.dibujo = im->contentsRect().size();
                // Drawn for that size and the screen's density, not scaled from another drawing.
                const QImage dibujo = Dibujar(*im->Mostrando(), medida.dibujo);
                EXPECT_EQ(dibujo.size(), medida.dibujo * qApp->devicePixelRatio()) << c.nombre;
                EXPECT_LE(std::abs(medida.dibujo.width() - im->Mostrando()->ancho * Zoom()), 1.0) << c.nombre;
                EXPECT_LE(std::abs(medida.dibujo.height() - im->Mostrando()->alto * Zoom()), 1.0) << c.nombre;
            }
            m[ventana.windowTitle().toStdString() + " / " + std::string(c.nombre)] = medida;
        }
    }
    return m;
}

void esperarCerca(double real, double esperado, double margen, const std::string& que) {
    EXPECT_LE(std::abs(real - esperado), margen) << que << ": " << real << " against " << esperado;
}

// Every control of `aZ` where it is in `a1x`, times `z`.
void esperarPorElZoom(const std::map<std::string, Medida>& a1x, const std::map<std::string, Medida>& aZ, double z) {
    for (const auto& [nombre, m] : a1x) {
        SCOPED_TRACE(nombre);
        const Medida& n = aZ.at(nombre);
        esperarCerca(n.sitio.left(), m.sitio.left() * z, 1, "left");
        esperarCerca(n.sitio.top(), m.sitio.top() * z, 1, "top");
        esperarCerca(n.sitio.width(), m.sitio.width() * z, 1, "width");
        esperarCerca(n.sitio.height(), m.sitio.height() * z, 1, "height");
        if (m.letra > 0) esperarCerca(n.letra, m.letra * z, 1, "font");
        if (m.marco > 0) {
            EXPECT_GT(n.marco, m.marco) << "border";
        }
    }
}

class Geometria : public ::testing::TestWithParam<double> {};

TEST_P(Geometria, EveryControlAtItsPlaceTimesTheZoomAndBackAt1x) {
    const double z = GetParam();
    Banco b;
    b.Jugar();
    CargarDiario(b.p().diario);
    b.Refrescar();
    const auto a1x = medir(b);
    b.enlace.zoom().PonerZoom(z);
    ASSERT_EQ(Zoom(), z);
    esperarPorElZoom(a1x, medir(b), z);
    // Live both ways: back at 1x every control is where it started.
    b.enlace.zoom().PonerZoom(1.0);
    const auto otraVez = medir(b);
    for (const auto& [nombre, m] : a1x) {
        EXPECT_EQ(otraVez.at(nombre).sitio, m.sitio) << nombre;
        EXPECT_EQ(otraVez.at(nombre).letra, m.letra) << nombre;
        EXPECT_EQ(otraVez.at(nombre).marco, m.marco) << nombre;
    }
}

INSTANTIATE_TEST_SUITE_P(Zoom, Geometria, ::testing::Values(2.0, 1.75));

// The windows besides the title menu are made once it is painted, at the zoom the run started
// with: laid out as the windows made at 1x, times the zoom.
TEST(Zoom, TheWindowsMadeAfterTheTitleMenuIsPaintedTakeTheZoomOfTheRun) {
    std::map<std::string, Medida> a1x;
    {
        Banco b;
        b.enlace.Empezar(Opciones{});
        a1x = medir(b);
    }
    Banco b;
    Opciones o;
    o.zoom = 2.0;
    b.enlace.Empezar(o);
    ASSERT_EQ(Zoom(), 2.0);
    EXPECT_EQ(b.enlace.VentanasHechas().size(), 1u) << "windows made before the title menu was painted";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.enlace.primero()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.enlace.VentanasHechas().size() == std::size(kTodasLasVentanas); }));
    esperarPorElZoom(a1x, medir(b), 2.0);
}

// What a sentence and a press do: the command line and where the monk is sent.
struct Resultado {
    std::string acciones;
    int pos;
    bool operator==(const Resultado&) const = default;
};

std::vector<Resultado> pulsarCadaSitio(double z) {
    std::vector<Resultado> r;
    Banco b;
    b.Jugar();
    b.enlace.zoom().PonerZoom(z);
    for (int16_t escena : {1, 5, 8}) {
        std::set<std::string_view> vistos;
        for (const Hotspot& h : Hotspots()) {
            if (h.escena != escena || !h.EnClic() || !vistos.insert(h.nombre).second) continue;
            // The same start for every press: the monk at his place, no reply on show.
            IrAPantalla(b.j(), escena, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Ocultar);
            b.Refrescar();
            Clic(b.Control("Mirar"));
            const QPoint pt = PuntoLibre(b, h.nombre);
            Clic(b.Control("Image1"), pt);
            r.push_back({b.j().acciones.caption, b.j().Pos});
            EXPECT_EQ(b.j().acciones.caption, "Mirar " + std::string(h.nombre)) << "at zoom " << z;
        }
    }
    // A walk to the far corner stops where the scene's limits stop it.
    IrAPantalla(b.j(), 1, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Ocultar);
    b.Refrescar();
    Clic(b.Control("Image1"), QPoint(static_cast<int>(540 * z), static_cast<int>(390 * z)));
    EXPECT_TRUE(b.j().Timer1.enabled);
    AcabarCamino(b);
    r.push_back({"walked to " + std::to_string(b.j().Image3.left) + "," + std::to_string(b.j().Image3.top), b.j().Pos});
    EXPECT_EQ(b.Control("Image3")->pos(), QPoint(APixeles(b.j().Image3.left), APixeles(b.j().Image3.top)));
    // A press on the monk reaches nothing.
    Clic(b.Control("abrir"));
    const int antes = b.j().Pos;
    Clic(b.Control("Image3"));
    r.push_back({b.j().acciones.caption, b.j().Pos - antes});
    return r;
}

TEST(Zoom, APressPicksWhatItPicksAt1x) {
    const auto a1x = pulsarCadaSitio(1.0);
    ASSERT_GT(a1x.size(), 10u);
    EXPECT_EQ(a1x.back().acciones, "Ir a ");  // the press on the monk
    EXPECT_EQ(a1x.back().pos, 0);
    for (double z : {2.0, 2.5}) {
        SCOPED_TRACE(z);
        const auto aZ = pulsarCadaSitio(z);
        ASSERT_EQ(aZ.size(), a1x.size());
        for (size_t i = 0; i < a1x.size(); ++i) {
            EXPECT_EQ(aZ[i].acciones, a1x[i].acciones) << i;
            EXPECT_EQ(aZ[i].pos, a1x[i].pos) << a1x[i].acciones;
        }
    }
}

TEST(Zoom, MessageBoxesTakeTheZoomedFont) {
    Banco b;
    b.enlace.Empezar();
    const int a1x = QFontInfo(qApp->font()).pixelSize();
    b.enlace.zoom().PonerZoom(2.0);
    int vista = 0;
    bool respondida = false;
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m || !m->isVisible()) return;
        if (auto* texto = m->findChild<QLabel*>("qt_msgbox_label")) vista = QFontInfo(texto->font()).pixelSize();
        Clic(m->button(QMessageBox::Ok));
        respondida = true;
    });
    vigia.start();
    Clic(b.enlace.primero().controles().De<QWidget>("Command2"));  // "Historia"
    ASSERT_TRUE(Llega(respondida));
    EXPECT_EQ(vista, 2 * a1x);
}

// "Historia" at 1x and 3x: the box is about three times as wide and as tall, its warning icon,
// margins and button three times as large, and its text wrapped at three times the width rather
// than squeezed into Qt's 500 pixels.
TEST(Zoom, MessageBoxesGrowWithTheZoomIconIncluded) {
    struct Vista {
        QSize caja, icono, boton;
        int margen = 0;  // from the box's left edge to its icon
        bool cabe = false;
    };
    auto ver = [](double z) {
        Banco b;
        b.enlace.Empezar();
        b.enlace.zoom().PonerZoom(z);
        Vista v;
        bool respondida = false;
        QTimer vigia;
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible()) return;
            v.caja = m->size();
            auto* icono = m->findChild<QLabel*>("qt_msgboxex_icon_label");
            v.icono = icono->pixmap().deviceIndependentSize().toSize();
            v.margen = icono->mapTo(m, QPoint(0, 0)).x();
            v.boton = m->button(QMessageBox::Ok)->size();
            auto* texto = m->findChild<QLabel*>("qt_msgbox_label");
            v.cabe = texto->heightForWidth(texto->width()) <= texto->height() &&
                     m->screen()->availableGeometry().contains(m->frameGeometry());
            if (z == 3.0) m->grab().save(QDir(CARPETA_CAPTURAS).filePath("historia-3x.png"));  // to look at
            Clic(m->button(QMessageBox::Ok));
            respondida = true;
        });
        vigia.start();
        Clic(b.enlace.primero().controles().De<QWidget>("Command2"));  // "Historia"
        EXPECT_TRUE(Llega(respondida));
        return v;
    };
    const Vista a1x = ver(1.0), a3x = ver(3.0);
    EXPECT_TRUE(a1x.cabe);
    EXPECT_TRUE(a3x.cabe) << "the text is cut off, or the box leaves the screen";
    EXPECT_GE(a3x.caja.width(), 2.5 * a1x.caja.width()) << a1x.caja.width() << " at 1x";
    EXPECT_GE(a3x.caja.height(), 2.5 * a1x.caja.height()) << a1x.caja.height() << " at 1x";
    ASSERT_FALSE(a1x.icono.isEmpty());
    EXPECT_EQ(a3x.icono, a1x.icono * 3);
    ASSERT_GT(a1x.margen, 0);
    EXPECT_NEAR(a3x.margen, 3 * a1x.margen, 2) << a1x.margen << " at 1x";
    EXPECT_GE(a3x.boton.width(), 2.5 * a1x.boton.width()) << a1x.boton.width() << " at 1x";
    EXPECT_GE(a3x.boton.height(), 2.5 * a1x.boton.height()) << a1x.boton.height() << " at 1x";
}

TEST(Zoom, TheSceneIsDrawnAgainNotBlownUp) {
    Banco b;
    b.Jugar();
    const QImage a1x = b.Control("Image1")->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    b.enlace.zoom().PonerZoom(2.0);
    const QImage a2x = b.Control("Image1")->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(a2x.size(), a1x.size() * 2);
    const double fino = DetalleFino(a2x);
    for (const Qt::TransformationMode modo : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const double ampliada = DetalleFino(a1x.scaled(a2x.size(), Qt::IgnoreAspectRatio, modo));
        EXPECT_GE(fino, 3 * ampliada) << (modo == Qt::FastTransformation ? "doubled pixels" : "smoothed");
    }
}

// The new backing store is made before the painting: every pixel of it must be painted again.
TEST(Zoom, AfterAChangeTheWholeWindowIsPaintedAtTheNewSize) {
    Banco b;
    b.Jugar();
    for (const double z : {2.0, 3.0, 1.5, 1.0}) {
        b.enlace.zoom().PonerZoom(z);
        const QImage pantalla = EnPantalla(b.vj());
        ASSERT_FALSE(pantalla.isNull());
        const QImage esperada = b.vj().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(pantalla.size(), esperada.size()) << z;
        EXPECT_TRUE(pantalla == esperada) << "zoom " << z;
    }
}

TEST(Zoom, PicturesOfAnOldZoomAreLetGo) {
    Banco b;
    b.Jugar();
    b.enlace.dibujosDeAntemano().Esperar();
    const long long a1x = BytesDeDibujos();
    b.enlace.zoom().PonerZoom(3.0);
    b.enlace.dibujosDeAntemano().Esperar();
    const long long a3x = BytesDeDibujos();
    b.enlace.zoom().PonerZoom(1.0);
    b.enlace.dibujosDeAntemano().Esperar();
    // Nothing of 3x is kept; the title menu's picture waits until the menu is shown again.
    EXPECT_LE(BytesDeDibujos(), a1x);
    EXPECT_GT(BytesDeDibujos(), a1x / 2);
    // At 3x: the scene, its neighbours and the figures, well under every picture at 3x.
    long long todos = 0;
    for (const Dibujo& d : TodosLosDibujos()) todos += 4LL * 9 * d.ancho * d.alto;
    EXPECT_GT(a3x, 4 * a1x);
    EXPECT_LT(a3x, todos / 2);
}

// Keys in any window, and the preferences they leave behind.
class TeclasDeZoom : public EnDirectorioVacio {
protected:
    static void pulsar(QWidget& w, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(w.windowHandle(), k, m); }
    // The largest step at which the game window fits the screen.
    static double mayorPaso() {
        const QSize zona = QGuiApplication::primaryScreen()->availableGeometry().size();
        double mayor = 1.0;
        for (double paso : kPasosDeZoom)
            if (703 * paso <= zona.width() && 519 * paso <= zona.height()) mayor = paso;
        return mayor;
    }
    static bool haySettings() { return QFile::exists(QSettings("Pelufrax Juegos", "Garrofo 3").fileName()); }
};

TEST_F(TeclasDeZoom, ZoomStepsUpToWhatTheScreenHoldsAndDown) {
    Banco b;
    b.Jugar();
    const QSize zona = b.vj().screen()->availableGeometry().size();
    const double mayor = mayorPaso();
    ASSERT_GT(mayor, 1.0) << "a screen this small holds no step";

    for (int i = 0; i < 6; ++i) pulsar(b.vj(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), mayor);
    EXPECT_LE(b.vj().frameGeometry().width(), zona.width());
    EXPECT_LE(b.vj().frameGeometry().height(), zona.height());
    pulsar(b.vj(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), mayor - 0.5);
    pulsar(b.vj(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 1.0);
    EXPECT_EQ(b.vj().size(), QSize(703, 519));
    // "+" as a keyboard gives it, with Shift, and from the title menu.
    Clic(b.Control("PalMenu"));
    pulsar(b.enlace.primero(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Zoom(), 1.5);
    EXPECT_EQ(b.enlace.primero().size(), QSize(648, 444));
    pulsar(b.enlace.primero(), Qt::Key_Minus, Qt::ControlModifier);
    pulsar(b.enlace.primero(), Qt::Key_Minus, Qt::ControlModifier);  // no step below 1
    EXPECT_EQ(Zoom(), 1.0);
}

TEST_F(TeclasDeZoom, AZoomRememberedFromALargerScreenComesBackAsLargeAsThisOneAllows) {
    GuardarZoom(4.0);
    Banco b;
    b.enlace.Empezar();
    const QSize zona = QGuiApplication::primaryScreen()->availableGeometry().size();
    const bool cabe = 703 * 4 <= zona.width() && 519 * 4 <= zona.height();  // a 4K screen holds it
    EXPECT_EQ(Zoom(), cabe ? 4.0 : mayorPaso());
    EXPECT_EQ(LeerPreferencias().zoom, 4.0);  // still remembered for the larger screen
}

TEST_F(TeclasDeZoom, TheChosenZoomAndFullScreenAreRememberedAndNothingElse) {
    {
        Banco b;
        b.Jugar();
        Clic(b.Control("Mirar"));
        EXPECT_FALSE(haySettings()) << "a run that changes no setting writes none";
        pulsar(b.vj(), Qt::Key_Equal, Qt::ControlModifier);
    }
    EXPECT_EQ(LeerPreferencias().zoom, 1.5);
    {
        Banco b;
        b.enlace.Empezar();
        EXPECT_EQ(Zoom(), 1.5);
        EXPECT_EQ(b.enlace.primero().size(), QSize(648, 444));
    }
    {
        // The command line's zoom is for one run, and is not remembered...
        Banco b;
        Opciones o;
        o.zoom = 2.0;
        b.enlace.Empezar(o);
        EXPECT_EQ(Zoom(), 2.0);
        EXPECT_EQ(LeerPreferencias().zoom, 1.5);
        // ...but the player's own change during that run is.
        pulsar(b.enlace.primero(), Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(Zoom(), 1.5);
        pulsar(b.enlace.primero(), Qt::Key_F11, Qt::NoModifier);
    }
    EXPECT_TRUE(LeerPreferencias().pantallaCompleta);
    {
        Banco b;
        b.Jugar();
        EXPECT_TRUE(b.vj().isFullScreen());
        pulsar(b.vj(), Qt::Key_Return, Qt::AltModifier);
        EXPECT_FALSE(b.vj().isFullScreen());
        EXPECT_EQ(Zoom(), 1.5);
    }
    EXPECT_FALSE(LeerPreferencias().pantallaCompleta);
    // Nothing of it in the working directory.
    EXPECT_TRUE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// The first start on a large screen, and what every zoom key tells the player. On the tests' own
// 3840 x 2160 screen.
class PrimerZoom : public EnDirectorioVacio {
protected:
    static bool cuatroK() { return QGuiApplication::primaryScreen()->availableGeometry().height() >= 2160; }
};

TEST_F(PrimerZoom, AFirstStartTakesTheLargestStepWithinTwoThirdsOfTheScreenAndAChoiceIsKept) {
    if (!cuatroK()) GTEST_SKIP() << "needs the 3840 x 2160 screen";
    struct Caso {
        std::optional<double> guardado;  // the zoom the player chose in an earlier run
        double zoom;
    };
    // 2.5x: a game window 1298 pixels high, within 1440; 3x would be 1557.
    for (const Caso& c : {Caso{std::nullopt, 2.5}, Caso{1.0, 1.0}, Caso{1.5, 1.5}}) {
        SCOPED_TRACE(c.guardado.value_or(0));
        QFile::remove(QSettings("Pelufrax Juegos", "Garrofo 3").fileName());
        if (c.guardado) GuardarZoom(*c.guardado);
        {
            Banco b;
            b.enlace.zoomSegunPantalla = true;
            b.Jugar();
            EXPECT_EQ(Zoom(), c.zoom);
            if (!c.guardado) {
                const int alto = QGuiApplication::primaryScreen()->availableGeometry().height();
                EXPECT_LE(b.vj().frameGeometry().height(), alto * 2 / 3);
                EXPECT_GT(519 * 3.0, alto * 2 / 3) << "the next step would pass two thirds";
            }
        }
        if (!c.guardado) {
            EXPECT_FALSE(QFile::exists(QSettings("Pelufrax Juegos", "Garrofo 3").fileName()))
                << "a choice the game made is not the player's: nothing written";
        }
    }
}

TEST_F(PrimerZoom, EveryZoomKeyShowsAShortNoticeThatGoesAway) {
    if (!cuatroK()) GTEST_SKIP() << "needs the 3840 x 2160 screen";
    Banco b;
    b.Jugar();
    auto nota = [&]() -> std::string {
        const QLabel* l = b.enlace.nota().EnPantalla();
        return l ? l->text().toStdString() : "";
    };
    struct Paso {
        Qt::Key tecla;
        const char* nota;
    };
    const Paso pasos[] = {
        {Qt::Key_Minus, "Zoom mínimo"}, {Qt::Key_Equal, "Zoom 1,5×"}, {Qt::Key_Equal, "Zoom 2×"},
        {Qt::Key_Equal, "Zoom 2,5×"},   {Qt::Key_Equal, "Zoom 3×"},   {Qt::Key_Equal, "Zoom máximo"},
        {Qt::Key_0, "Zoom 1×"},
    };
    for (const Paso& p : pasos) {
        QTest::keyClick(b.vj().windowHandle(), p.tecla, Qt::ControlModifier);
        EXPECT_EQ(nota(), p.nota);
        const QLabel* l = b.enlace.nota().EnPantalla();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->window(), &b.vj());
        EXPECT_TRUE(b.vj().rect().contains(l->geometry())) << "on the window, whole";
    }
    // In the title menu too.
    Clic(b.Control("PalMenu"));
    QTest::keyClick(b.enlace.primero().windowHandle(), Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_NE(b.enlace.nota().EnPantalla(), nullptr);
    EXPECT_EQ(b.enlace.nota().EnPantalla()->window(), &b.enlace.primero());
    QDir().mkpath(CARPETA_CAPTURAS);
    b.enlace.primero().grab().save(QString(CARPETA_CAPTURAS) + "/aviso-de-zoom.png");
    EXPECT_TRUE(QTest::qWaitFor([&] { return nota().empty(); }, 3000)) << "the notice stays";
}

}  // namespace
}  // namespace garrofo::qt::test
