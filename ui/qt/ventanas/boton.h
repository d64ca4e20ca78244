#pragma once
// A push button whose caption wraps at blanks when it is wider than the button, as the diary's
// narrow "Ya lo he leido todo" needs, and that shows the keyboard's focus with a thick mark
// whenever it has it, from the window's first showing on, not only after a Tab.
#include <QColor>
#include <QPushButton>

#include "vista/colores.h"

class QPainter;

namespace garrofo::qt {

class Boton : public QPushButton {
public:
    Boton(const QString& texto, QWidget* padre) : QPushButton(texto, padre) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The focus mark: two rings just inside `r`, black outside and yellow inside, each `grueso`
// pixels of the 1x layout wide (at least one screen pixel).
inline constexpr double kMarcaDeFoco = 2;
inline constexpr QColor kAmarilloDeFoco{kAmarillo.r, kAmarillo.g, kAmarillo.b};
void MarcarFoco(QPainter& p, const QRect& r, double grueso = kMarcaDeFoco);

}  // namespace garrofo::qt
