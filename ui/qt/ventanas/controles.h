#pragma once
// Builds a window's controls from its layout table and places them at the present zoom, and
// small setters that touch a widget only when the model says something new.
#include <map>
#include <string>
#include <string_view>

#include <QLabel>
#include <QPoint>
#include <QWidget>

#include "ui/qt/ventanas/disposicion.h"

namespace garrofo::qt {

class Controles {
public:
    // Creates every control of `d` on `ventana` at its place and stacks them as the table
    // orders them, the first row topmost.
    Controles(QWidget* ventana, const Disposicion& d);

    template <class T>
    T* De(std::string_view nombre) const {
        return static_cast<T*>(porNombre_.at(std::string(nombre)));
    }

    // Every control at its place, size, font and border of the present zoom, the layout's
    // top-left corner at `origen` of the window.
    void Colocar(QPoint origen = {}) const;
    QPoint Origen() const { return origen_; }

private:
    const Disposicion& d_;
    std::map<std::string, QWidget*> porNombre_;
    mutable QPoint origen_;
};

void PonerTexto(QLabel* l, const std::string& texto);
void PonerVisible(QWidget* w, bool visible);

}  // namespace garrofo::qt
