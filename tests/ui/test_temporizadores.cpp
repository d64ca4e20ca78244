// The walk on real timers: frames every 100 ms although every step enables the frame timer
// again, and a walk that goes on behind a hidden game window.
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

#include "ayuda/banco.h"

namespace garrofo::qt::test {
namespace {

TEST(Temporizadores, TheFramesChangeEveryTenthOfASecondWhileTheMonkWalks) {
    Banco b;
    b.Jugar();
    EXPECT_EQ(b.vj().findChild<QTimer*>("Timer1")->interval(), 16);
    EXPECT_EQ(b.vj().findChild<QTimer*>("TimerAndando")->interval(), 100);
    EXPECT_EQ(b.vj().findChild<QTimer*>("AndandoAtras")->interval(), 100);

    auto* prota = b.Control<ControlImagen>("Image3");
    Clic(b.Control("Image1"), {540, 390});  // far right: a walk of about three seconds
    ASSERT_TRUE(b.j().Timer1.enabled);
    QElapsedTimer reloj;
    reloj.start();
    std::vector<qint64> cambios;
    const Dibujo* antes = prota->Mostrando();
    while (reloj.elapsed() < 1000) {
        QTest::qWait(2);
        if (prota->Mostrando() != antes) {
            antes = prota->Mostrando();
            cambios.push_back(reloj.elapsed());
        }
    }
    ASSERT_TRUE(b.j().Timer1.enabled) << "the walk ended too early for the test";
    ASSERT_GE(cambios.size(), 6u) << "the frame timer was restarted by the walk steps";
    std::vector<qint64> pausas;
    for (size_t i = 1; i < cambios.size(); ++i) pausas.push_back(cambios[i] - cambios[i - 1]);
    std::nth_element(pausas.begin(), pausas.begin() + pausas.size() / 2, pausas.end());
    const qint64 mediana = pausas[pausas.size() / 2];
    EXPECT_GE(mediana, 80);
    EXPECT_LE(mediana, 140);
}

// While he walks a new frame waits for his next step to be painted; none is left unpainted when
// he stops.
TEST(Temporizadores, WhenTheMonkStopsTheScreenShowsHisLastFrame) {
    for (const QPoint destino : {QPoint(540, 390), QPoint(150, 390)}) {
        Banco b;
        b.Jugar();
        Clic(b.Control("Image1"), destino);
        ASSERT_TRUE(b.j().Timer1.enabled);
        QElapsedTimer reloj;
        reloj.start();
        while (b.j().Timer1.enabled && reloj.elapsed() < 8000) QTest::qWait(5);
        ASSERT_FALSE(b.j().Timer1.enabled) << "the walk never ended";
        const QImage pantalla = EnPantalla(b.vj());
        ASSERT_FALSE(pantalla.isNull());
        EXPECT_TRUE(pantalla == b.vj().grab().toImage().convertToFormat(QImage::Format_RGB32))
            << destino.x() << "," << destino.y();
    }
}

// The rule itself, on a model changed by hand: a new frame alone while he walks costs no painting
// of its own, and the first refresh with the walk over paints it.
TEST(Temporizadores, AFrameLeftForTheNextStepIsPaintedOnceTheWalkIsOver) {
    Banco b;
    b.Jugar();
    const QImage antes = EnPantalla(b.vj());
    b.j().Timer1.enabled = true;
    b.j().Image3.picture = b.j().Image3.picture == Holder::Prota2 ? Holder::Prota1 : Holder::Prota2;
    b.Refrescar();
    b.vj().PararTemporizadores();  // no real step may come and paint it
    EXPECT_TRUE(EnPantalla(b.vj()) == antes) << "the new frame was painted before the next step";
    b.j().Timer1.enabled = false;
    b.Refrescar();
    const QImage despues = EnPantalla(b.vj());
    EXPECT_FALSE(despues == antes);
    EXPECT_TRUE(despues == b.vj().grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(Temporizadores, TheWalkGoesOnWhileTheGameWindowIsHidden) {
    Banco b;
    b.Jugar();
    Clic(b.Control("Image1"), {540, 390});
    Clic(b.Control("PalMenu"));
    ASSERT_FALSE(b.vj().isVisible());
    ASSERT_TRUE(b.enlace.primero().isVisible());
    const float antes = b.j().Image3.left;
    QTest::qWait(300);
    EXPECT_GE(b.j().Image3.left - antes, 300);  // at least ten steps of 30 twips
    Clic(b.enlace.primero().controles().De<QWidget>("jugar"));
    EXPECT_EQ(b.Control("Image3")->x(), APixeles(b.j().Image3.left));
}

TEST(Temporizadores, ASceneChangeStopsTheTimers) {
    Banco b;
    b.Jugar();
    Clic(b.Control("Image1"), {540, 390});
    QTest::qWait(150);
    ASSERT_TRUE(b.vj().findChild<QTimer*>("Timer1")->isActive());
    Hacer(b, "abrir", "Cementerio");
    ASSERT_EQ(b.j().pantalla, 2);
    for (const char* t : {"Timer1", "TimerAndando", "AndandoAtras"}) EXPECT_FALSE(b.vj().findChild<QTimer*>(t)->isActive()) << t;
}

}  // namespace
}  // namespace garrofo::qt::test
