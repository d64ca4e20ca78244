// Every control of the five windows at its pixel place and size, with its caption and look, and
// the windows' own frames, icons and places on the screen.
#include <QFontInfo>
#include <QFontMetrics>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ayuda/banco.h"
#include "side/diario.h"
#include "side/fin.h"

namespace garrofo::qt::test {
namespace {

// One expected row, looked up by window and control name. A null texto leaves the caption
// unchecked, whereas an empty string demands an empty caption: acciones must be blank, while
// Siguiente is checked for its place only.
struct Sitio {
    Ventana ventana;
    const char* control;
    // Given as x, y, width and height, already rounded to the nearest pixel: 980 twips / 15 = 65.3
    // gives 65, and 3520 / 15 = 234.7 gives 235.
    QRect rect;              // pixels in the window's client area
    const char* texto = nullptr;  // caption, byte for byte
};

// Pixels are the layout's twips divided by 15; pictures have their natural size.
const Sitio kSitios[] = {
    {Ventana::Juego, "objetos", {584, 80, 97, 186}},
    {Ventana::Juego, "pista", {56, 92, 489, 41}},
    {Ventana::Juego, "Fantasma", {376, 120, 100, 153}},
    {Ventana::Juego, "Virgen", {376, 168, 60, 158}},
    {Ventana::Juego, "PalMenu", {608, 272, 57, 29}},
    {Ventana::Juego, "PalPista", {626, 307, 20, 29}},
    {Ventana::Juego, "Siguiente", {264, 464, 110, 33}},
    {Ventana::Juego, "Resultado2", {56, 96, 481, 65}},
    {Ventana::Juego, "resultado", {56, 32, 489, 57}},
    {Ventana::Juego, "Label1", {600, 56, 65, 17}, "Objetos"},
    {Ventana::Juego, "coger", {400, 456, 127, 49}},
    {Ventana::Juego, "hablar", {264, 456, 128, 44}},
    {Ventana::Juego, "abrir", {8, 456, 110, 45}},
    {Ventana::Juego, "Mirar", {128, 456, 127, 56}},
    {Ventana::Juego, "usar", {528, 456, 116, 50}},
    {Ventana::Juego, "Image3", {65, 235, 60, 158}},  // a new game: 980, 3520 twips
    {Ventana::Juego, "acciones", {160, 424, 401, 25}, ""},
    {Ventana::Juego, "muestra", {8, 424, 145, 25}, ""},
    {Ventana::Juego, "Image1", {8, 8, 545, 397}},

    {Ventana::Primero, "Image1", {8, 8, 418, 134}},  // the banner and its border
    {Ventana::Primero, "Label1", {8, 144, 417, 17}, "Pelufrax Juegos, presenta: GARROFO 3"},
    {Ventana::Primero, "Label4", {96, 168, 217, 17}, "( DE VUELTA A LA TOLVERA )"},
    {Ventana::Primero, "jugar", {8, 232, 49, 25}, "Jugar"},
    {Ventana::Primero, "Command2", {64, 232, 49, 25}, "Historia"},
    {Ventana::Primero, "Command3", {120, 232, 49, 25}, "Salir"},
    {Ventana::Primero, "Guardar", {8, 264, 73, 25}, "Guardar"},
    {Ventana::Primero, "Cargar", {96, 264, 73, 25}, "Cargar"},
    {Ventana::Primero, "Label3", {240, 256, 121, 17}},
    {Ventana::Primero, "Label2", {240, 272, 185, 17}},

    {Ventana::LibroAbierto, "Image1", {-8, 0, 300, 461}},
    {Ventana::LibroAbierto, "Label1", {72, 24, 193, 17}, "Villarebuzno, 3 Enero de 1.991"},
    {Ventana::LibroAbierto, "Label2(0)", {72, 40, 201, 17}, "Algo pasa con 'La Tolvera'. Sus"},
    {Ventana::LibroAbierto, "Label2(13)", {72, 248, 201, 17}, ""},
    {Ventana::LibroAbierto, "Command1", {8, 360, 57, 33}, "Ya lo he leido todo"},
    {Ventana::LibroAbierto, "Command3", {152, 360, 57, 33}, "Anterior página"},
    {Ventana::LibroAbierto, "Command2", {216, 360, 57, 33}, "Siguiente página"},

    {Ventana::CajaFuerte, "Label1", {88, 8, 201, 33}, "Inicie la combinación"},
    {Ventana::CajaFuerte, "DosLineas", {96, 48, 65, 33}, "Lineas"},
    {Ventana::CajaFuerte, "Pistola", {176, 48, 65, 33}, "Pistola"},
    {Ventana::CajaFuerte, "Hielo", {96, 88, 65, 33}, "Hielo"},
    {Ventana::CajaFuerte, "Antorcha", {176, 88, 65, 33}, "Antorcha"},
    {Ventana::CajaFuerte, "Sonrisa", {96, 128, 65, 33}, "Sonrisa"},
    {Ventana::CajaFuerte, "Irreconocible", {176, 128, 65, 33}, "¿?"},
    {Ventana::CajaFuerte, "Huella", {96, 168, 65, 33}, "Huella"},
    {Ventana::CajaFuerte, "Zombi", {176, 168, 65, 33}, "Zombi"},
    {Ventana::CajaFuerte, "Planta", {96, 208, 65, 33}, "Panta"},
    {Ventana::CajaFuerte, "Tenis", {176, 208, 65, 33}, "Tenis"},
    {Ventana::CajaFuerte, "NiPutaIdea", {8, 264, 113, 25}, "Ni puta idea"},

    {Ventana::YasTa, "Image1", {8, 8, 60, 158}},
    {Ventana::YasTa, "Label1", {88, 8, 321, 25}, "¡Enhorabuena!. Te has pasado el juego"},
    {Ventana::YasTa, "Label2", {80, 40, 329, 65}},
    {Ventana::YasTa, "Label4", {80, 108, 329, 17}},
    {Ventana::YasTa, "Label3", {192, 128, 65, 17}, "FIN"},
    {Ventana::YasTa, "Command1", {352, 136, 73, 25}, "Fin"},
};

// Tries the widget as a label, then as a button; qobject_cast gives null when the type doesn't
// match. Other widgets yield an empty string, so an empty texto on a picture would pass without
// proving anything. The text comes back as UTF-8, which is what accented captions such as
// "Siguiente página" are compared with.
std::string textoDe(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text().toStdString();
    return {};
}

TEST(Disposicion, EveryControlAtItsPixelPlaceWithItsCaption) {
    Banco b;
    // The game has to be started first, because some rows, such as the place of Image3, hold for a
    // new game.
    b.Jugar();
    CargarDiario(b.p().diario);  // page 1, as its first opening shows it
    // The diary page was loaded into the game's state, so the windows are refreshed before their
    // captions are read.
    b.Refrescar();
    for (const Sitio& s : kSitios) {
        SCOPED_TRACE(s.control);
        QWidget* w = ControlesDe(b.enlace, s.ventana).De<QWidget>(s.control);
        // geometry() is relative to the parent widget and leaves out any window frame, so the
        // expected values don't depend on the desktop's decorations.
        EXPECT_EQ(w->geometry(), s.rect);
        if (s.texto) {
            EXPECT_EQ(textoDe(w), s.texto);
        }
    }
}

TEST(Disposicion, WindowsHaveTheirClientSizeTitleAndIcon) {
    struct Caso {
        Ventana v;
        QSize cliente;
        const char* titulo;
        bool redimensionable;
    };
    const Caso casos[] = {
        {Ventana::Primero, {432, 296}, "Garrofo 3", false},
        {Ventana::Juego, {703, 519}, "Garrofo 3", true},
        {Ventana::LibroAbierto, {291, 405}, "Diario de Mr. Davavezi", false},
        {Ventana::CajaFuerte, {363, 299}, "Combinación de la caja fuerte", false},
        {Ventana::YasTa, {433, 172}, "Fin del Juego", false},
    };
    Banco b;
    // The icon comes once a first window has been painted, and then to every window.
    b.enlace.primero().show();
    // qWaitFor keeps the event loop running, without which the window would not be painted and the
    // icon would not come. The test stops here after 5 seconds, as the icon checks below would
    // fail for every window.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        VentanaBase& w = b.enlace.ventana(c.v);
        // size() excludes the title bar and frame, so this is the client area.
        EXPECT_EQ(w.size(), c.cliente);
        EXPECT_EQ(w.windowTitle().toStdString(), c.titulo);
        // A window with no icon of its own reports the application's, so setting that one is
        // enough to satisfy this for all five.
        EXPECT_FALSE(w.windowIcon().isNull());
        const Qt::WindowFlags f = w.windowFlags();
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        // A window of fixed size has equal minimum and maximum sizes; a resizable one leaves a
        // range between them. Only the game window is expected to have that range.
        EXPECT_EQ(w.minimumSize() != w.maximumSize(), c.redimensionable);
    }
}

TEST(Disposicion, ResizingTheGameWindowMovesNothing) {
    Banco b;
    b.Jugar();
    // Much smaller than the 703 by 519 it opens with, so controls such as usar, at x 528, fall
    // outside the window and must still keep their places.
    b.vj().resize(300, 200);
    // Delivers pending events first, so that anything that would move the controls in answer to
    // the resize has had its chance.
    QCoreApplication::processEvents();
    EXPECT_EQ(b.Control("Image1")->geometry(), QRect(8, 8, 545, 397));
    EXPECT_EQ(b.Control("objetos")->geometry(), QRect(584, 80, 97, 186));
    EXPECT_EQ(b.Control("usar")->geometry(), QRect(528, 456, 116, 50));
}

TEST(Disposicion, TitleMenuAndGameWindowOpenCentredOnTheScreen) {
    Banco b;
    // The available area leaves out space reserved by the desktop, such as a task bar, so its
    // centre can differ from that of the whole screen.
    const QPoint centro = QGuiApplication::primaryScreen()->availableGeometry().center();
    b.Jugar();
    // The distance is |dx| + |dy|. Up to 2 pixels are allowed because centres are whole numbers
    // and halving an odd size loses half a pixel. The frame is included in the measurement.
    EXPECT_LE((b.vj().frameGeometry().center() - centro).manhattanLength(), 2);
    // The title menu is measured only after this click in the game window has brought it up.
    Clic(b.Control("PalMenu"));
    EXPECT_LE((b.enlace.primero().frameGeometry().center() - centro).manhattanLength(), 2);
}

// The expected look of one label. The font values are compared with what QFontInfo resolves and
// the colours with the label's palette.
struct Aspecto {
    Ventana ventana;
    const char* control;
    const char* familia;
    int pixeles;
    bool negrita, subrayada;
    QColor texto;
    // A default QColor is invalid. Such a row requires that the label does not fill its
    // background, and no colour is compared.
    QColor fondo;  // invalid: transparent, the window shows through
    bool borde;
};

// The acciones row, for example, needs bold black text of 13 pixels, a filled grey background and
// a frame wider than 0, while resultado needs red text with neither fill nor frame.
const Aspecto kAspectos[] = {
    {Ventana::Juego, "resultado", "DejaVu Sans", 13, true, false, QColor(255, 0, 0), {}, false},
    {Ventana::Juego, "Resultado2", "DejaVu Sans", 13, true, false, QColor(192, 0, 192), {}, false},
    {Ventana::Juego, "pista", "DejaVu Sans", 13, true, false, QColor(255, 214, 0), {}, false},
    {Ventana::Juego, "Label1", "Liberation Sans", 13, true, false, Qt::white, Qt::black, false},
    {Ventana::Juego, "acciones", "Liberation Sans", 13, true, false, Qt::black, QColor(0xC0, 0xC0, 0xC0), true},
    {Ventana::Juego, "muestra", "Liberation Sans", 13, true, false, Qt::black, Qt::white, true},
    {Ventana::Primero, "Label1", "Liberation Sans", 13, true, false, Qt::black, {}, false},
    {Ventana::Primero, "Label4", "Liberation Sans", 13, false, false, Qt::black, {}, false},
    {Ventana::Primero, "Label3", "Liberation Sans", 11, false, false, Qt::black, {}, false},
    {Ventana::LibroAbierto, "Label1", "Liberation Sans", 11, true, false, Qt::black, Qt::white, false},
    {Ventana::LibroAbierto, "Label2(5)", "Liberation Sans Narrow", 11, false, false, Qt::black, Qt::white, false},
    {Ventana::CajaFuerte, "Label1", "Liberation Sans", 16, true, true, Qt::black, {}, false},
    {Ventana::YasTa, "Label1", "Liberation Sans", 16, true, true, Qt::black, {}, false},
    {Ventana::YasTa, "Label2", "Liberation Sans", 11, false, false, Qt::black, {}, false},
    {Ventana::YasTa, "Label4", "Liberation Sans", 11, false, false, Qt::black, {}, false},
    {Ventana::YasTa, "Label3", "Liberation Sans", 16, true, false, Qt::black, {}, false},
};

TEST(Disposicion, LabelsHaveTheirFontsColoursAndBorders) {
    Banco b;
    for (const Aspecto& a : kAspectos) {
        SCOPED_TRACE(a.control);
        // Rows are fetched as QLabel, so only labels belong in this table.
        auto* l = ControlesDe(b.enlace, a.ventana).De<QLabel>(a.control);
        // The family that is really drawn: a font missing on the machine would show here.
        const QFontInfo info(l->font());
        EXPECT_EQ(info.family().toStdString(), a.familia);
        EXPECT_EQ(info.pixelSize(), a.pixeles);
        EXPECT_EQ(info.bold(), a.negrita);
        EXPECT_EQ(info.underline(), a.subrayada);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), a.texto);
        // Qt paints the palette's Window colour behind a label only when this flag is on, so the
        // flag is checked first and the colour only where one is expected.
        EXPECT_EQ(l->autoFillBackground(), a.fondo.isValid());
        if (a.fondo.isValid()) {
            EXPECT_EQ(l->palette().color(QPalette::Window), a.fondo);
        }
        // Just the presence of a border is compared, not its thickness.
        EXPECT_EQ(l->frameWidth() > 0, a.borde);
    }
}

TEST(Disposicion, EveryDiaryLineFitsOnItsLabel) {
    // A line too wide would wrap, and its last word would vanish below the label.
    Banco b;
    // The first line's label stands for all of them, which holds as long as the Label2 labels
    // share one font and width; the layout table above gives 201 pixels for both the first and the
    // last it lists.
    auto* etiqueta = b.enlace.diario().controles().De<QLabel>("Label2(0)");
    const QFontMetrics m(etiqueta->font());
    // Each line is measured in full against the width inside the label's frame. Its length is
    // passed along because a string_view need not end in a zero byte. A failure prints the line
    // that is too wide.
    for (const PaginaDiario& pagina : PaginasDelDiario())
        for (std::string_view linea : pagina.lineas)
            EXPECT_LE(m.horizontalAdvance(QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size()))),
                      etiqueta->contentsRect().width())
                << linea;
}

TEST(Disposicion, WindowBackgroundsKeepTheirContrast) {
    Banco b;
    // The red, yellow and purple replies have transparent labels, so this black is what they are
    // read against.
    EXPECT_EQ(b.vj().palette().color(QPalette::Window), QColor(Qt::black));
    // The palette colour alone is not enough for the check: this flag makes Qt fill the widget
    // with it before painting.
    EXPECT_TRUE(b.vj().autoFillBackground());
    EXPECT_EQ(b.enlace.primero().palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
}

TEST(Disposicion, ALongReplyWrapsAndIsCutAtTheLabelsHeight) {
    Banco b;
    b.Jugar();
    // The reply goes into the game's state, and the label is looked at only after the refresh
    // below.
    MostrarRespuesta(b.j(), "Una respuesta muy larga que sigue y sigue durante varias frases. Y otra frase "
                            "más. Y otra, y otra, y otra más que ya no cabe en las líneas que tiene la "
                            "etiqueta de las respuestas del monje. Y aún queda otra frase, y otra, y otra "
                            "más, porque este monje no se calla ni debajo del agua bendita.");
    b.Refrescar();
    auto* l = b.Control<QLabel>("resultado");
    EXPECT_TRUE(l->isVisible());
    EXPECT_TRUE(l->wordWrap());
    // heightForWidth tells how tall the wrapped text would be at the label's 489 pixels. It must
    // exceed the 57 available, or the text would be too short to test the cut.
    EXPECT_GT(l->heightForWidth(l->width()), l->height());  // more text than room
    EXPECT_EQ(l->geometry(), QRect(56, 32, 489, 57));       // and the label did not grow
}

}  // namespace
}  // namespace garrofo::qt::test
