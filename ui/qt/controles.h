#pragma once
// Builds a window's controls from its layout table, and small setters that touch a widget only
// when the model says something new.
#include <map>
#include <string>
#include <string_view>

#include <QLabel>
#include <QWidget>

#include "ui/qt/disposicion.h"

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

private:
    std::map<std::string, QWidget*> porNombre_;
};

void PonerTexto(QLabel* l, const std::string& texto);
void PonerVisible(QWidget* w, bool visible);

}  // namespace garrofo::qt
