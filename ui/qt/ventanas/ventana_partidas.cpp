/*
 * Shows the saved games as a list of pictures and text, and turns what the player does there into
 * calls on the program through `atender_`. The program's list is the one that counts: `Refrescar`
 * copies it into the widget, rebuilding the rows only when they differ, and then sets the picked
 * row and the buttons. `llenando_` marks the changes made by this code, so that they are not sent
 * back as the player's picks.
 */
#include "ui/qt/ventanas/ventana_partidas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "ui/qt/dibujo/dibujos.h"
#include "ui/qt/ventanas/ventana_de.h"
#include "vista/partidas.h"

namespace garrofo::qt {

namespace {

bool iguales(const EntradaDePartida& a, const EntradaDePartida& b) {
    return a.ruta == b.ruta && a.cuando == b.cuando && a.partida == b.partida && a.motivo == b.motivo;
}

// The scene drawn small from its own drawing at the present zoom, or a blank of that size for a
// file that does not read.
QIcon miniatura(const EntradaDePartida& e) {
    const QSize tamano = EnPixeles(kMiniatura).size();
    const Dibujo* d = e.partida ? DibujoDe(HolderDeEscena(e.partida->pantalla)) : nullptr;
    if (!d) {
        QPixmap vacio(tamano);
        vacio.fill(Qt::lightGray);
        return QIcon(vacio);
    }
    return QIcon(QPixmap::fromImage(Dibujar(*d, tamano)));
}

}  // namespace

VentanaPartidas::VentanaPartidas(Atender atender, std::function<void(const std::string&)> decir)
    : VentanaBase(DisposicionPartidas()), c_(this, DisposicionPartidas()), atender_(std::move(atender)),
      decir_(std::move(decir)) {
    setWindowModality(Qt::ApplicationModal);
    QListWidget* l = lista();
    // Unlike the game's inventory, this list is walked with the arrows.
    l->setFocusPolicy(Qt::StrongFocus);
    l->setWordWrap(true);
    QObject::connect(l, &QListWidget::currentRowChanged, this, [this](int fila) {
        // Clearing the list or setting its row from code emits this signal too; without the guard
        // a refresh would pick an entry and speak it. Row -1 means no entry is current.
        if (llenando_ || fila < 0) return;
        atender_([fila](Programa& p) { ElegirPartida(p, fila); });
        if (const EntradaDePartida* e = EntradaEn(mostradas_, fila)) decir_(TextoDeEntrada(*e));
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, this, [this] { atender_(CargarElegida); });
    QObject::connect(c_.De<QPushButton>("Cargar"), &QPushButton::clicked, this, [this] { atender_(CargarElegida); });
    QObject::connect(c_.De<QPushButton>("Borrar"), &QPushButton::clicked, this, [this] {
        if (alBorrar) alBorrar();
    });
    QObject::connect(c_.De<QPushButton>("Cerrar"), &QPushButton::clicked, this, [this] { atender_(CerrarPartidas); });
    alCerrar = [this] { atender_(CerrarPartidas); };
}

QListWidget* VentanaPartidas::lista() const { return c_.De<QListWidget>("lista"); }

void VentanaPartidas::Refrescar(const ListaDePartidas& l) {
    // The pictures are drawn in pixels for one zoom, so a new zoom needs a rebuild even with the
    // same entries. The sizes are compared first because `std::equal` takes no end for the second
    // range and could read past it.
    const bool mismas = zoomMostrado_ == Zoom() && mostradas_.size() == l.entradas.size() &&
                        std::equal(mostradas_.begin(), mostradas_.end(), l.entradas.begin(), iguales);
    if (!mismas) llenar(l);
    // A refill leaves no current row: with entry 2 picked, the widget is at -1 and is put back to
    // 2 here, silently.
    if (lista()->currentRow() != l.elegida) {
        llenando_ = true;
        lista()->setCurrentRow(l.elegida);
        llenando_ = false;
    }
    const EntradaDePartida* e = EntradaEn(l.entradas, l.elegida);
    // An autosave that does not read cannot be loaded but can still be deleted; with no entry
    // picked both buttons are off.
    c_.De<QWidget>("Cargar")->setEnabled(e && e->partida);
    c_.De<QWidget>("Borrar")->setEnabled(e && e->autoguardado);
}

void VentanaPartidas::llenar(const ListaDePartidas& l) {
    llenando_ = true;
    QListWidget* w = lista();
    w->clear();
    w->setIconSize(EnPixeles(kMiniatura).size());
    for (const EntradaDePartida& e : l.entradas) {
        auto* item = new QListWidgetItem(miniatura(e), QString::fromStdString(TituloDeEntrada(e) + "\n" + DetalleDeEntrada(e)), w);
        item->setToolTip(QString::fromStdString(e.ruta));
    }
    mostradas_ = l.entradas;
    zoomMostrado_ = Zoom();
    llenando_ = false;
}

void VentanaPartidas::showEvent(QShowEvent* e) {
    VentanaBase::showEvent(e);
    DarPrimerFoco();
    // `Refrescar` moves the row without speaking, so the entry already picked is spoken here when
    // the window appears.
    if (const EntradaDePartida* entrada = EntradaEn(mostradas_, lista()->currentRow())) decir_(TextoDeEntrada(*entrada));
}

void VentanaPartidas::Intro() {
    // The focus may be on a button of another window, which must not be clicked from here.
    if (auto* boton = qobject_cast<QAbstractButton*>(QApplication::focusWidget()); boton && VentanaDe(boton) == this) {
        boton->click();
        return;
    }
    atender_(CargarElegida);
}

}  // namespace garrofo::qt
