// "Guardar" and "Cargar" through the title menu's buttons, in a working directory of their own.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <stdlib.h>

#include "ayuda/banco.h"
#include "save/motivo.h"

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
        ASSERT_EQ(r.Vistos().size(), 1u);
        EXPECT_EQ(r.Vistos()[0].titulo, "Aviso");
        EXPECT_EQ(r.Vistos()[0].texto, "Partida guardada.");
        EXPECT_EQ(r.Vistos()[0].icono, QMessageBox::NoIcon);
        EXPECT_EQ(r.Vistos()[0].botones, 1);
    }
    ASSERT_TRUE(QFile::exists("partida"));

    Clic(boton(b, "jugar"));
    Hacer(b, "abrir", "Principal");
    ASSERT_EQ(b.j().pantalla, 1);
    Clic(b.Control("PalMenu"));
    {
        ResponderMensajes r;
        Clic(boton(b, "Cargar"));
        EXPECT_TRUE(r.Vistos().empty());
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
    ASSERT_EQ(r.Vistos().size(), 1u);
    EXPECT_EQ(r.Vistos()[0].titulo, "Aviso");
    EXPECT_TRUE(QFile::exists("partida"));
    EXPECT_TRUE(b.enlace.primero().isVisible());
    EXPECT_FALSE(b.vj().isVisible());
}

TEST_F(GuardarCargar, AFailedLoadSaysSoAndStaysInTheMenu) {
    Banco b;
    b.enlace.Empezar();
    ResponderMensajes r;
    Clic(boton(b, "Cargar"));  // there is no saved game here
    ASSERT_EQ(r.Vistos().size(), 1u);
    EXPECT_EQ(r.Vistos()[0].titulo, "Error");
    EXPECT_EQ(r.Vistos()[0].texto,
              "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.");
    EXPECT_EQ(r.Vistos()[0].icono, QMessageBox::NoIcon);
    EXPECT_EQ(r.Vistos()[0].botones, 1);
    EXPECT_TRUE(b.enlace.primero().isVisible());
}

// Started as the menu entry starts it, the game saves into the user's data folder, and the Error
// box of a failed save names the file and says why.
TEST_F(GuardarCargar, WithPartidaDeUsuarioTheSaveGoesToTheDataFolder) {
    const QString datos = dir_.filePath("datos");
    ASSERT_EQ(setenv("XDG_DATA_HOME", qPrintable(datos), 1), 0);
    Banco b;
    Opciones o;
    o.partidaDeUsuario = true;
    b.enlace.Empezar(o);
    {
        ResponderMensajes r;
        Clic(boton(b, "Guardar"));
        ASSERT_EQ(r.Vistos().size(), 1u);
        EXPECT_EQ(r.Vistos()[0].titulo, "Aviso");
    }
    EXPECT_TRUE(QFile::exists(datos + "/garrofo3/partida"));
    EXPECT_FALSE(QFile::exists("partida"));

    // The data folder's place taken by a file: nothing can be saved there.
    ASSERT_TRUE(QDir(datos + "/garrofo3").removeRecursively());
    ASSERT_TRUE(QDir(datos).removeRecursively());
    QFile tapon(datos);
    ASSERT_TRUE(tapon.open(QIODevice::WriteOnly));
    tapon.close();
    {
        ResponderMensajes r;
        Clic(boton(b, "Guardar"));
        ASSERT_EQ(r.Vistos().size(), 1u);
        EXPECT_EQ(r.Vistos()[0].titulo, "Error");
        EXPECT_EQ(r.Vistos()[0].texto, "No se ha podido guardar la partida en «" + datos.toStdString() +
                                                       "/garrofo3/partida»: " + MotivoDelSistema(ENOTDIR));
    }
    unsetenv("XDG_DATA_HOME");
}

// A game saved in a dialogue, loaded while a verb waits for a name: the dialogue goes on and a
// press on the scene finishes no sentence.
TEST_F(GuardarCargar, LoadingIntoADialogueLeavesNoVerbWaiting) {
    QFile f("partida");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\r\n\"Biblia\"\r\n0,#FALSE#,0,1,3,2\r\n");
    f.close();
    Banco b;
    b.Jugar();
    Clic(b.Control("abrir"));
    ASSERT_EQ(b.j().veces, 1);
    Clic(b.Control("PalMenu"));
    {
        ResponderMensajes r;
        Clic(boton(b, "Cargar"));
        ASSERT_TRUE(r.Vistos().empty());
    }
    ASSERT_TRUE(b.Control("Siguiente")->isVisible());
    Clic(b.Control("Image1"), PuntoLibre(b, "Principal"));
    EXPECT_EQ(b.j().pantalla, 2);
    EXPECT_EQ(b.Control<QLabel>("acciones")->text(), "Ir a ");
    Clic(b.Control("Siguiente"));
    EXPECT_EQ(b.j().Conversacion, 4);
}

}  // namespace
}  // namespace garrofo::qt::test
