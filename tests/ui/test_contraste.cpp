// The replies, the lines of a dialogue and the hints read over every scene: nearly every pixel of
// their letters has, within two pixels, one that stands out from it as the WCAG asks of text
// (4.5 : 1).
#include <cmath>

#include <QImage>
#include <QLabel>

#include "ayuda/banco.h"
#include "ui/qt/ventanas/etiqueta_contorno.h"
#include "ayuda/textos_largos.h"

namespace garrofo::qt::test {
namespace {

// Relative luminance and contrast ratio as the WCAG define them.
double Luminancia(QRgb c) {
    double suma = 0;
    const double pesos[] = {0.2126, 0.7152, 0.0722};
    const int canales[] = {qRed(c), qGreen(c), qBlue(c)};
    for (int i = 0; i < 3; ++i) {
        const double v = canales[i] / 255.0;
        suma += pesos[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return suma;
}

double Razon(QRgb a, QRgb b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Medida {
    int letra = 0;     // pixels of the letters themselves
    int legibles = 0;  // of those, the ones with a contrasting pixel at most 2 px away across and down
};

// The letters' own pixels: where showing the label changed the picture to the text's colour.
Medida Medir(const QImage& sin, const QImage& con, QRect sitio, QColor color) {
    Medida m;
    auto delTexto = [&](QRgb c) {
        return std::abs(qRed(c) - color.red()) <= 8 && std::abs(qGreen(c) - color.green()) <= 8 &&
               std::abs(qBlue(c) - color.blue()) <= 8;
    };
    for (int y = sitio.top(); y <= sitio.bottom(); ++y) {
        for (int x = sitio.left(); x <= sitio.right(); ++x) {
            const QRgb c = con.pixel(x, y);
            if (c == sin.pixel(x, y) || !delTexto(c)) continue;
            ++m.letra;
            bool legible = false;
            for (int dy = -2; dy <= 2 && !legible; ++dy)
                for (int dx = -2; dx <= 2 && !legible; ++dx)
                    if (con.rect().contains(x + dx, y + dy))
                        legible = Razon(c, con.pixel(x + dx, y + dy)) >= 4.5;
            if (legible) ++m.legibles;

        }
    }
    return m;
}

QImage Foto(Banco& b) { return b.vj().grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct Caso {
    const char* que;
    const char* etiqueta;
    Etiqueta Juego::*modelo;
    QString texto;
};

TEST(Contraste, TheLongestRepliesAndLinesReadOverEveryScene) {
    const Caso casos[] = {
        {"longest reply", "resultado", &Juego::resultado, RespuestaMasLarga()},
        {"longest line of the monk", "resultado", &Juego::resultado, LineaMasLarga(true)},
        {"longest line of the partners", "Resultado2", &Juego::Resultado2, LineaMasLarga(false)},
        {"longest hint", "pista", &Juego::pista, PistaMasLarga()},
    };
    Banco b;
    b.Jugar();
    Juego& j = b.j();
    for (int16_t n = 1; n <= 12; ++n) {
        IrAPantalla(j, n, 3000, Holder::Prota1, n == 8 ? Cambio::Mostrar : Cambio::Ocultar,
                    n == 2 ? Cambio::Mostrar : Cambio::Ocultar);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.que) + " in scene " + std::to_string(n));
            BorrarAmbasRespuestas(j);
            j.pista = {"", false};
            b.Refrescar();
            const QImage sin = Foto(b);
            j.*c.modelo = {c.texto.toStdString(), true};
            b.Refrescar();
            auto* l = b.Control<QLabel>(c.etiqueta);
            const Medida m = Medir(sin, Foto(b), l->geometry(), l->palette().color(QPalette::WindowText));
            ASSERT_GT(m.letra, 300) << "the text is not on show";
            EXPECT_GE(m.legibles, 0.98 * m.letra) << m.legibles << " of " << m.letra << " pixels read";
        }
    }
}

// The outline grows with the letters, so it follows the game drawn bigger, and takes the colour
// that stands out from each text: black round the monk's red, white round the partners' purple.
TEST(Contraste, TheOutlineFollowsTheLettersSizeAndColour) {
    Banco b;
    QFont letra = b.Control<QLabel>("resultado")->font();
    for (const auto& [pixeles, ancho] : {std::pair{13, 1.0}, {20, 20 / 13.0}, {26, 2.0}, {52, 4.0}, {8, 1.0}}) {
        letra.setPixelSize(pixeles);
        EXPECT_DOUBLE_EQ(AnchoDeContorno(letra), ancho) << pixeles;
    }
    EXPECT_EQ(ColorDeContorno(QColor(255, 0, 0)), QColor(Qt::black));
    EXPECT_EQ(ColorDeContorno(QColor(192, 0, 192)), QColor(Qt::white));
    EXPECT_EQ(ColorDeContorno(QColor(255, 255, 0)), QColor(Qt::black));
    EXPECT_EQ(ColorDeContorno(QColor(0, 0, 128)), QColor(Qt::white));
}

}  // namespace
}  // namespace garrofo::qt::test
