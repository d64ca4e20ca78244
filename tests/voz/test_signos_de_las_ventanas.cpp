// The front-end's own texts as speech gets them: every button's name, said when it takes the
// keyboard's focus, and the zoom's notices. A voice leaves none of their signs unsaid, and those
// it says whole go as they are.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "ayuda/banco.h"
#include "tests/comun/signos_callados.h"
#include "ui/qt/ventanas/caja_de_mensaje.h"
#include "ui/qt/voz/voz_qt.h"
#include "ui/qt/zoom.h"
#include "vista/zoom.h"
#include "voz/lector.h"

namespace garrofo::qt::test {
namespace {

using garrofo::test::SignosCallados;

TEST(SignosDeLasVentanas, EveryButtonAndZoomNoticeSaysItsSigns) {
    Banco b;
    b.enlace.Empezar();
    std::vector<std::string> textos;
    for (Ventana v : {Ventana::Primero, Ventana::Juego, Ventana::LibroAbierto, Ventana::CajaFuerte, Ventana::YasTa,
                      Ventana::Partidas})
        for (const QAbstractButton* boton : b.enlace.ventana(v).findChildren<QAbstractButton*>())
            textos.push_back(NombreDeBoton(*boton));
    CajaDeMensaje caja(QMessageBox::Warning, "Aviso", "texto", QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    for (const QAbstractButton* boton : caja.buttons()) textos.push_back(NombreDeBoton(*boton));
    ASSERT_GT(textos.size(), 25u) << "the windows' buttons were not found";
    // The zoom's steps, its largest, one that fits a screen, and its limits.
    for (double z : kPasosDeZoom) textos.push_back(AvisoDeZoom(z));
    for (double z : {kZoomMaximo, 2.37}) textos.push_back(AvisoDeZoom(z));
    for (std::string_view t : {kZoomMaximoAviso, kZoomMinimoAviso, kZoomEnPantallaCompleta}) textos.emplace_back(t);

    size_t conSignosCallados = 0;
    for (const std::string& t : textos) {
        const std::string dicho = ParaDecir(t);
        EXPECT_EQ(SignosCallados(dicho), std::vector<std::string>{}) << "said as: " << dicho;
        if (SignosCallados(t).empty()) EXPECT_EQ(dicho, t);
        else ++conSignosCallados;
    }
    // The safe's "¿?" and the zoom's "×" are among them.
    EXPECT_GE(conSignosCallados, 2u);
}

// The & that marks a shortcut key ("&Sí" in the question before deleting a saved game) is the
// toolkit's, not a word: said "Sí", not "y Sí".
TEST(SignosDeLasVentanas, AShortcutsMarkIsNotSaid) {
    CajaDeMensaje caja(QMessageBox::Question, "Borrar", "texto", QMessageBox::Yes | QMessageBox::No);
    const QAbstractButton* si = caja.button(QMessageBox::Yes);
    ASSERT_EQ(si->text().toStdString(), "&Sí");
    EXPECT_EQ(ParaDecir(NombreDeBoton(*si)), "Sí");
}

}  // namespace
}  // namespace garrofo::qt::test
