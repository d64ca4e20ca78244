#pragma once
// Keys that work in every window of the game (zoom, full screen, speech, the keys box): one
// table for the whole program, looked at before any window or control sees the key.
#include <functional>
#include <vector>

#include <QKeyCombination>
#include <QObject>

namespace garrofo::qt {

class TeclasDelPrograma : public QObject {
public:
    // Installs itself on the application; it goes with its parent.
    explicit TeclasDelPrograma(QObject* padre);

    // `accion` runs on every press of `tecla` (also auto-repeated ones) in any window.
    void Registrar(QKeyCombination tecla, std::function<void()> accion);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Fila {
        QKeyCombination tecla;
        std::function<void()> accion;
    };
    const Fila* buscar(QKeyCombination tecla) const;

    std::vector<Fila> filas_;
};

}  // namespace garrofo::qt
