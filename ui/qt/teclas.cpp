#include "ui/qt/teclas.h"

#include <QApplication>
#include <QKeyEvent>

namespace garrofo::qt {

TeclasDelPrograma::TeclasDelPrograma(QObject* padre) : QObject(padre) { qApp->installEventFilter(this); }

void TeclasDelPrograma::Registrar(QKeyCombination tecla, std::function<void()> accion) {
    filas_.push_back({tecla, std::move(accion)});
}

const TeclasDelPrograma::Fila* TeclasDelPrograma::buscar(QKeyCombination tecla) const {
    // The keypad's keys count as the main ones: Ctrl and keypad "+" zooms like Ctrl and "+".
    const Qt::KeyboardModifiers mods = tecla.keyboardModifiers() & ~Qt::KeypadModifier;
    for (const Fila& f : filas_)
        if (f.tecla == QKeyCombination(mods, tecla.key())) return &f;
    // Where a sign needs Shift on the player's keyboard ("+" on many), Shift is part of the press.
    for (const Fila& f : filas_)
        if (f.tecla == QKeyCombination(mods & ~Qt::ShiftModifier, tecla.key())) return &f;
    return nullptr;
}

bool TeclasDelPrograma::eventFilter(QObject* o, QEvent* e) {
    // Taken where it is first delivered (the focused widget, or the active window), before any
    // control can use it.
    if ((e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) || !o->isWidgetType())
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const Fila* f = buscar(k->keyCombination());
    if (!f) return false;
    if (e->type() == QEvent::ShortcutOverride) {
        // Claims the key, so that no shortcut of a widget takes it first.
        k->accept();
        return true;
    }
    f->accion();
    return true;
}

}  // namespace garrofo::qt
