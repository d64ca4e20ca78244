#pragma once
// A short notice over a window ("Zoom 2×"), gone after a moment: the player sees what a key did
// where nothing else shows it.
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace garrofo::qt {

class NotaBreve {
public:
    NotaBreve();
    // Shows `texto` at the top middle of `ventana` for a moment; a notice on show moves there.
    void Mostrar(QWidget& ventana, const QString& texto);
    // The notice on show, or null.
    const QLabel* EnPantalla() const;

private:
    QPointer<QLabel> etiqueta_;
    QTimer reloj_;
};

}  // namespace garrofo::qt
