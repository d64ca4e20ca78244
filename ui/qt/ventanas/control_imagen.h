#pragma once
// An image control: shows one picture at its natural size times the zoom and takes that size.
// It reports mouse-down and mouse-move in twips of the 1x layout from its top-left corner, and
// clicks. A control with no handler for an event leaves the event to its window, never to a
// control below it.
#include <functional>

#include <QAccessible>
#include <QFrame>

#include "scenes/catalogo.h"

namespace garrofo::qt {

class PartesAccesibles;

class ControlImagen : public QFrame {
    Q_OBJECT

public:
    // `sinDibujo` and `marco` (a sunken border's width, 0 for none) in pixels of the 1x layout.
    ControlImagen(QWidget* padre, QSize sinDibujo, int marco = 0);

    // nullptr: no picture; the control keeps the size it has while it shows none. With `pintarYa`
    // false a new picture waits for the next call that allows it, or for a painting that reaches
    // the control anyway (a move).
    void Mostrar(const Dibujo* d, bool pintarYa = true);
    const Dibujo* Mostrando() const { return dibujo_; }

    // Takes the size and border of the present zoom.
    void Ajustar();

    std::function<void(float x, float y)> alPulsar;  // any button
    std::function<void(float x, float y)> alMover;   // with or without a pressed button
    std::function<void()> alHacerClic;               // press and release over the control

    // What a screen reader is told (accesible.h): the role from the layout table, and the parts
    // a picture holds (the scene's targets), if any.
    QAccessible::Role rolAccesible = QAccessible::Graphic;
    PartesAccesibles* partes = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QSize sinDibujo_;
    int marco_;
    const Dibujo* dibujo_ = nullptr;
    bool pendiente_ = false;  // a new picture not yet asked to be painted
    bool pulsado_ = false;
};

}  // namespace garrofo::qt
