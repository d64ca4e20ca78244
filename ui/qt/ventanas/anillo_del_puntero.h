#pragma once
// The pad's pointer over the game window: a small yellow ring with a dark edge, centred on the
// pointer's pixel. It takes no mouse event: the mouse plays under it as ever.
#include <QWidget>

namespace garrofo::qt {

class AnilloDelPuntero : public QWidget {
public:
    explicit AnilloDelPuntero(QWidget* ventana);
    // Centred on `centro` (the window's pixels).
    void Poner(QPoint centro);
    // The ring's size at the 1x layout, in pixels.
    static constexpr int kRadio = 7;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace garrofo::qt
