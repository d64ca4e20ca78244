// Hints on the game window: "P" and the "?" show them apart from the replies, not in a dialogue;
// every hint fits its label; the end window counts them. Pictures of a hint over scenes 1 and 4
// go to the screenshots folder, to be looked at.
#include <QDir>
#include <QFontMetrics>
#include <QLabel>

#include "ayuda/banco.h"
#include "ayuda/teclado.h"
#include "side/fin.h"
#include "story/pistas.h"

namespace garrofo::qt::test {
namespace {

QLabel* Pista(Banco& b) { return b.Control<QLabel>("pista"); }
std::string Texto(QLabel* l) { return l->isVisible() ? l->text().toStdString() : std::string(); }
std::string ConLaEntrada(std::string_view t) { return std::string(kPista) + std::string(t); }

void Guardar(QWidget& w, const char* nombre) {
    const QDir capturas(CARPETA_CAPTURAS);
    ASSERT_TRUE(capturas.mkpath("."));
    EXPECT_TRUE(w.grab().save(capturas.filePath(nombre)));
}

TEST(Pistas, TheKeyAndTheSignShowTheHintInItsOwnColourBesideTheReply) {
    Banco b;
    b.Jugar();
    Juego& j = b.j();
    const FilaDePista* f = FilaDelMomento(j, b.p().pistas.hechos);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(b.Control("PalPista")->isVisible());
    EXPECT_FALSE(Pista(b)->isVisible());

    Tecla(Qt::Key_P);
    EXPECT_EQ(Texto(Pista(b)), ConLaEntrada(f->empujon));
    Clic(b.Control("PalPista"));
    EXPECT_EQ(Texto(Pista(b)), ConLaEntrada(f->indicacion));
    const QColor color = Pista(b)->palette().color(QPalette::WindowText);
    EXPECT_EQ(color, QColor(255, 214, 0));
    EXPECT_NE(color, b.Control<QLabel>("resultado")->palette().color(QPalette::WindowText));
    // Set apart from the reply: both read at once.
    EXPECT_FALSE(Pista(b)->geometry().intersects(b.Control("resultado")->geometry()));
    Guardar(b.vj(), "pista-escena-01.png");

    // The hall with a reply on show and the hint's answer under it.
    IrAPantalla(j, 4, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Ocultar);
    b.Refrescar();
    Hacer(b, "Mirar", "Cuadro Izquierdo");
    AcabarCamino(b);
    const std::string respuesta = b.Control<QLabel>("resultado")->text().toStdString();
    ASSERT_NE(respuesta, "");
    for (int n = 0; n < 3; ++n) Tecla(Qt::Key_P);
    f = FilaDelMomento(j, b.p().pistas.hechos);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Texto(Pista(b)), ConLaEntrada(RespuestaDesde(*f, 4).texto));
    EXPECT_EQ(Texto(b.Control<QLabel>("resultado")), respuesta);
    Guardar(b.vj(), "pista-escena-04.png");
}

TEST(Pistas, NoHintInADialogue) {
    Banco b;
    b.Jugar();
    Juego& j = b.j();
    IrAPantalla(j, 8, 3000, Holder::Prota1, Cambio::Mostrar, Cambio::Ocultar);
    b.Refrescar();
    Tecla(Qt::Key_P);
    ASSERT_TRUE(Pista(b)->isVisible());
    Clic(b.Control("hablar"));
    Clic(b.Control("Fantasma"));
    ASSERT_TRUE(b.Control("Siguiente")->isVisible());
    EXPECT_FALSE(b.Control("PalPista")->isVisible());
    EXPECT_FALSE(Pista(b)->isVisible()) << "the dialogue's first line puts away the hint";
    const int pedidas = b.p().pistas.pedidas;
    Tecla(Qt::Key_P);
    EXPECT_FALSE(Pista(b)->isVisible());
    EXPECT_EQ(b.p().pistas.pedidas, pedidas);
    while (b.Control("Siguiente")->isVisible()) Clic(b.Control("Siguiente"));
    EXPECT_TRUE(b.Control("PalPista")->isVisible());
    Tecla(Qt::Key_P);
    EXPECT_TRUE(Pista(b)->isVisible());
}

// Every text of every objective, and the answer's first step from every scene, in at most two
// lines of the label, at the label's own font and width.
TEST(Pistas, EveryHintFitsTwoLines) {
    Banco b;
    QLabel* l = Pista(b);
    const QFontMetrics m(l->font());
    auto alto = [&](const QString& t) {
        return m.boundingRect(QRect(0, 0, l->width(), 1000), Qt::AlignLeft | Qt::TextWordWrap, t).height();
    };
    const int dosLineas = alto("A\nA");
    ASSERT_LE(dosLineas, l->height());
    auto medir = [&](const std::string& t) {
        EXPECT_LE(alto(QString::fromStdString(ConLaEntrada(t))), dosLineas) << t;
    };
    for (const FilaDePista& f : FilasDePistas()) {
        medir(std::string(f.empujon));
        medir(std::string(f.indicacion));
        for (int16_t escena = 1; escena <= 12; ++escena) medir(RespuestaDesde(f, escena).texto);
    }
}

TEST(Pistas, TheEndWindowCountsTheHintsUnderItsText) {
    Banco b;
    b.Jugar();
    Juego& j = b.j();
    IrAPantalla(j, 2, 3000, Holder::Prota1, Cambio::Ocultar, Cambio::Mostrar);
    j.objetos.AddItem("Brebaje Lunar");
    b.Refrescar();
    for (int n = 0; n < 2; ++n) Tecla(Qt::Key_P);
    TirarElBrebaje(b, [&] {
        const Controles& c = b.enlace.fin().controles();
        auto* linea = c.De<QLabel>("Label4");
        EXPECT_TRUE(linea->isVisible());
        EXPECT_EQ(linea->text().toStdString(), LineaDePistas(2));
        EXPECT_EQ(c.De<QLabel>("Label2")->text().toStdString(), kTextoFin);
        EXPECT_GE(linea->geometry().top(), c.De<QWidget>("Label2")->geometry().bottom());
        const QFontMetrics m(linea->font());
        EXPECT_LE(m.horizontalAdvance(linea->text()), linea->width());
        Guardar(b.enlace.fin(), "fin-con-pistas.png");
    });
}

}  // namespace
}  // namespace garrofo::qt::test
