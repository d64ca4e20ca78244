#pragma once
// A message box at the program's zoom. Qt draws a box's icon at one size, keeps its margins and
// the buttons' least size in 1x pixels and wraps its text at 500 pixels (never wider than 1,000)
// whatever the font; this one grows all of them with the zoom and wraps the text at the zoom's
// share of those 500 pixels, as far as the screen has room.
#include <QMessageBox>

namespace garrofo::qt {

class CajaDeMensaje : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* e) override;

private:
    void ajustar();
    void agrandarMarcos();

    // Qt's own margins (a window's, also drawn inside one) and spacing, at 1x, kept from the first sizing.
    QMargins margenes_;
    int espacio_ = -1;
};

}  // namespace garrofo::qt
