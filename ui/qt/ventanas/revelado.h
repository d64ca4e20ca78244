#pragma once
// Over the scene picture: the outline, marker and name of every hotspot and of the actor on
// show, or of the focused target alone, where vista/revelado.h puts them. It never takes a mouse
// event: presses and moves reach what lies under it.
#include <QString>
#include <QWidget>
#include <vector>

#include "scenes/objetivos.h"

namespace garrofo::qt {

class Revelado : public QWidget {
public:
    // A child of `ventana`, lying over `escena`; `virgen` and `fantasma` are the actor images.
    Revelado(QWidget* ventana, QWidget* escena, QWidget* virgen, QWidget* fantasma);

    // `enfocado`: place of the focused target in `objetivos`, -1 for none. With `todos` every
    // hotspot and actor is shown, else only the focused one.
    void Poner(std::vector<Objetivo> objetivos, int enfocado, bool todos);

    struct Marca {
        QString nombre;
        QRect rectangulo;  // its frame: the target's, in this widget's pixels, grown round its marker when smaller
        QPoint centro;
        bool salida, enfocada;
        QRect rotulo;      // where its name goes: inside the picture, clear of the others and off the frames
    };
    // What a painting draws now.
    std::vector<Marca> Marcas() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ajustar();
    QPoint origenDe(Actor a) const;

    QWidget* escena_;
    QWidget* virgen_;
    QWidget* fantasma_;
    std::vector<Objetivo> objetivos_;
    int enfocado_ = -1;
    bool todos_ = false;
};

}  // namespace garrofo::qt
