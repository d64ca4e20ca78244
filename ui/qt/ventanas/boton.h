#pragma once
// A push button whose caption wraps at blanks when it is wider than the button, as the diary's
// narrow "Ya lo he leido todo" needs.
#include <QPushButton>

namespace garrofo::qt {

class Boton : public QPushButton {
public:
    Boton(const QString& texto, QWidget* padre) : QPushButton(texto, padre) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace garrofo::qt
