#include "teclado.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "scenes/objetivos.h"

namespace garrofo::qt::test {

QWidget* DestinoDeTecla() {
    // A real key comes after the window system's pending news, such as which window is active.
    QApplication::processEvents();
    if (QWidget* w = QApplication::focusWidget()) return w;
    return QApplication::activeWindow();
}

void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mods) {
    QWidget* w = DestinoDeTecla();
    ASSERT_NE(w, nullptr) << "no window takes keys";
    QTest::keyClick(w, tecla, mods);
}

bool Enfocar(Banco& b, std::string_view nombre) {
    const size_t vuelta = ObjetivosDelMomento(b.j()).size();
    for (size_t i = 0; i <= vuelta; ++i) {
        if (b.Control<QLabel>("muestra")->text().toStdString() == nombre && i > 0) return true;
        Tecla(Qt::Key_Right);
    }
    return b.Control<QLabel>("muestra")->text().toStdString() == nombre;
}

}  // namespace garrofo::qt::test
