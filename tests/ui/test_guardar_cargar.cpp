// "Guardar" and "Cargar" through the title menu's buttons, in a working directory of their own.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "banco.h"

namespace garrofo::qt::test {
namespace {

class GuardarCargar : public EnDirectorioVacio {
protected:
    QWidget* boton(Banco& b, const char* n) { return b.enlace.primero().controles().De<QWidget>(n); }
};

TEST_F(GuardarCargar, WhatIsSavedFromTheMenuComesBackWithCargar) {
    Banco b;
    b.Jugar();
    Hacer(b, "abrir", "Cementerio");
    Hacer(b, "coger", "Tierra");
    ASSERT_EQ(b.j().pantalla, 2);
    Clic(b.Control("PalMenu"));
    {
        ResponderMensajes r;
        Clic(boton(b, "Guardar"));
        ASSERT_EQ(r.vistos.size(), 1u);
        EXPECT_EQ(r.vistos[0].titulo, "Aviso");
        EXPECT_EQ(r.vistos[0].texto, "Partida guardada.");
        EXPECT_EQ(r.vistos[0].icono, QMessageBox::NoIcon);
        EXPECT_EQ(r.vistos[0].botones, 1);
    }
    ASSERT_TRUE(QFile::exists("partida"));

    Clic(boton(b, "jugar"));
    Hacer(b, "abrir", "Principal");
    ASSERT_EQ(b.j().pantalla, 1);
    Clic(b.Control("PalMenu"));
    {
        ResponderMensajes r;
        Clic(boton(b, "Cargar"));
        EXPECT_TRUE(r.vistos.empty());
    }
    EXPECT_TRUE(b.vj().isVisible());
    EXPECT_FALSE(b.enlace.primero().isVisible());
    EXPECT_EQ(b.j().pantalla, 2);
    EXPECT_EQ(b.Control<ControlImagen>("Image1")->Mostrando(), DibujoDe(Holder::Dos));
    EXPECT_TRUE(b.Control("Virgen")->isVisible());
    auto* lista = b.Control<QListWidget>("objetos");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(1)->text(), "Gusano");
    // The monk is put back facing left at 3040, 3420 twips.
    EXPECT_EQ(b.Control("Image3")->pos(), QPoint(203, 228));
    EXPECT_EQ(b.Control<ControlImagen>("Image3")->Mostrando(), DibujoDe(Holder::Prota3));
}

TEST_F(GuardarCargar, SavingBeforeAnyGameSavesANewGame) {
    Banco b;
    b.enlace.Empezar();
    ResponderMensajes r;
    Clic(boton(b, "Guardar"));
    ASSERT_EQ(r.vistos.size(), 1u);
    EXPECT_EQ(r.vistos[0].titulo, "Aviso");
    EXPECT_TRUE(QFile::exists("partida"));
    EXPECT_TRUE(b.enlace.primero().isVisible());
    EXPECT_FALSE(b.vj().isVisible());
}

TEST_F(GuardarCargar, AFailedLoadSaysSoAndStaysInTheMenu) {
    Banco b;
    b.enlace.Empezar();
    ResponderMensajes r;
    Clic(boton(b, "Cargar"));  // there is no saved game here
    ASSERT_EQ(r.vistos.size(), 1u);
    EXPECT_EQ(r.vistos[0].titulo, "Error");
    EXPECT_EQ(r.vistos[0].texto,
              "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.");
    EXPECT_EQ(r.vistos[0].icono, QMessageBox::NoIcon);
    EXPECT_EQ(r.vistos[0].botones, 1);
    EXPECT_TRUE(b.enlace.primero().isVisible());
}

}  // namespace
}  // namespace garrofo::qt::test
