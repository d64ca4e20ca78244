// The game on a screen of any density (QT_SCALE_FACTOR): writes to $GARROFO_DENSIDAD what it
// sees, for densidad_comparada to hold one density against another.
//   medidas.txt   each window's grab in device pixels, and the scene picture's place
//   juego-NN.png  the game window in scene NN, in device pixels
//   acciones.txt  what a fixed script of moves, clicks, walks and a save does to the game
#include <limits>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "ayuda/banco.h"
#include "scenes/hotspots.h"

namespace garrofo::qt::test {
namespace {

const char* kNombres[] = {"primero", "juego", "diario", "caja", "fin"};
constexpr Ventana kVentanas[] = {Ventana::Primero, Ventana::Juego, Ventana::LibroAbierto, Ventana::CajaFuerte,
                                 Ventana::YasTa};

class Diario {
public:
    explicit Diario(QTextStream& s, Banco& b) : s_(s), b_(b) {}
    void Estado(const char* tras) {
        const Juego& j = b_.j();
        const QPoint prota = b_.Control("Image3")->pos();
        s_ << tras << " | " << QString::fromStdString(j.acciones.caption) << " | "
           << QString::fromStdString(j.resultado.caption) << " | escena " << j.pantalla << " Pos " << j.Pos
           << " monje " << j.Image3.left << "," << j.Image3.top << " en " << prota.x() << "," << prota.y() << "\n";
    }

private:
    QTextStream& s_;
    Banco& b_;
};

TEST(Densidad, WritesWhatTheScriptAndTheWindowsGiveAtThisDensity) {
    const QString salida = qEnvironmentVariable("GARROFO_DENSIDAD");
    ASSERT_FALSE(salida.isEmpty()) << "GARROFO_DENSIDAD names the output directory";
    ASSERT_TRUE(QDir().mkpath(salida));
    const QDir dir(salida);
    const double escala = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), escala);

    QTemporaryDir partidas;
    ASSERT_TRUE(partidas.isValid());
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(partidas.path()));
    {
        QFile f(dir.filePath("acciones.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream s(&f);
        Banco b;
        b.Jugar();
        // The walk goes by this script alone (AcabarCamino), never by the machine's clock: a load
        // whose walk has not ended reads the same at either density.
        for (QTimer* t : b.vj().findChildren<QTimer*>()) t->setInterval(std::numeric_limits<int>::max());
        Diario d(s, b);

        // Every name the pointer finds over the scene, on a grid of logical pixels.
        auto* muestra = b.Control<QLabel>("muestra");
        QString antes;
        for (int y = 1; y < 399; y += 7)
            for (int x = 1; x < 548; x += 7) {
                Mover(b.Control("Image1"), {x, y});
                if (muestra->text() != antes) s << "sobre " << x << "," << y << " " << (antes = muestra->text()) << "\n";
            }
        // Every place of scene 1 looked at, then the way to the graveyard and back.
        for (const Hotspot& h : Hotspots())
            if (h.escena == 1 && h.EnClic()) {
                Hacer(b, "Mirar", h.nombre);
                AcabarCamino(b);
                d.Estado(h.nombre);
            }
        for (const auto& [verbo, nombre] : {std::pair{"abrir", "Cementerio"}, std::pair{"coger", "Tierra"},
                                            std::pair{"abrir", "Principal"}}) {
            Hacer(b, verbo, nombre);
            AcabarCamino(b);
            d.Estado(nombre);
        }
        // Walks to both ends of the scene and back, with the pixels the monk stands on. Where he
        // is on the way depends on how soon the real timers tick; where he ends up does not.
        for (const QPoint destino : {QPoint(540, 390), QPoint(10, 390), QPoint(270, 200)}) {
            Clic(b.Control("Image1"), destino);
            s << "ir " << destino.x() << "," << destino.y() << " Pos " << b.j().Pos << "\n";
            AcabarCamino(b);
            d.Estado("llegar");
        }
        // The saved game, byte for byte, and what loading it puts on screen.
        Clic(b.Control("PalMenu"));
        {
            ResponderMensajes r;
            Clic(b.enlace.primero().controles().De<QWidget>("Guardar"));
            // The box comes once the press is over: answered before "Cargar", which it would block.
            r.Vistos();
        }
        QFile partida("partida");
        ASSERT_TRUE(partida.open(QIODevice::ReadOnly));
        s << "partida " << partida.readAll().toHex() << "\n";
        Clic(b.enlace.primero().controles().De<QWidget>("Cargar"));
        d.Estado("cargar");
    }
    QDir::setCurrent(antes);

    QFile f(dir.filePath("medidas.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream s(&f);
    Banco b;
    b.Jugar();
    CargarDiario(b.p().diario);
    b.Refrescar();
    for (size_t i = 0; i < std::size(kVentanas); ++i) {
        QWidget& w = b.enlace.ventana(kVentanas[i]);
        const QPixmap g = w.grab();
        EXPECT_EQ(g.size(), w.size() * escala) << kNombres[i];
        s << kNombres[i] << " " << g.width() << " " << g.height() << "\n";
    }
    const QRect escena = b.Control<ControlImagen>("Image1")->geometry();
    s << "escena " << escena.x() << " " << escena.y() << " " << escena.width() << " " << escena.height() << "\n";
    for (int16_t n : {1, 8}) {
        IrAPantalla(b.j(), n, 3000, Holder::Prota1, n == 8 ? Cambio::Mostrar : Cambio::Ocultar, Cambio::Ocultar);
        b.Refrescar();
        const QImage im = b.vj().grab().toImage();
        EXPECT_TRUE(im.save(dir.filePath(QString("juego-%1.png").arg(n, 2, 10, QChar('0')))));
    }
}

}  // namespace
}  // namespace garrofo::qt::test
