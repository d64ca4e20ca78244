#pragma once
// Application-wide settings the windows rely on: style, fixed palette, default font, icon.
#include <QIcon>

class QApplication;

namespace garrofo::qt {

// To be called once, right after the QApplication is made (the game and its tests alike).
void PrepararAplicacion(QApplication& app);

QIcon IconoDelJuego();

}  // namespace garrofo::qt
