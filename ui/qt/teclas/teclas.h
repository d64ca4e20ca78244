#pragma once
// The keys of the game's table of actions on Qt: one filter on the whole application, which looks
// at a key before any window or control sees it, and does the order of the row that the key and
// the window taking it choose. Keys of every window come before a window's own.
#include <functional>
#include <optional>
#include <vector>

#include <QKeyCombination>
#include <QObject>

#include "programa/acciones.h"

class QKeyEvent;
class QWidget;

namespace garrofo::qt {

class TeclasDelPrograma : public QObject {
public:
    using AmbitoDe = std::function<std::optional<Ambito>(QWidget* ventana)>;
    using Hacer = std::function<void(Orden, const QKeyEvent&)>;

    // Installs itself on the application. `ambitoDe` tells which window's keys a top-level window
    // takes (none: only the keys of every window); `hacer` does an order, on a key's press, and on
    // its release for what is shown while it is held.
    TeclasDelPrograma(AmbitoDe ambitoDe, Hacer hacer);
    ~TeclasDelPrograma() override;

    // The key combination that a row's key name stands for.
    static QKeyCombination Combinacion(const char* tecla);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Fila {
        Ambito ambito;
        QKeyCombination tecla;
        Orden orden;
    };
    const Fila* buscar(QKeyCombination tecla, std::optional<Ambito> ventana) const;

    AmbitoDe ambitoDe_;
    Hacer hacer_;
    std::vector<Fila> filas_;
};

}  // namespace garrofo::qt
