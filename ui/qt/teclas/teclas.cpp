#include "ui/qt/teclas/teclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include "ui/qt/ventanas/ventana_de.h"

namespace garrofo::qt {

TeclasDelPrograma::TeclasDelPrograma(AmbitoDe ambitoDe, Hacer hacer)
    : ambitoDe_(std::move(ambitoDe)), hacer_(std::move(hacer)) {
    for (const Accion& a : Acciones())
        for (const Atajo& t : a.atajos)
            // A push button's own keys stay the toolkit's.
            if (t.orden != Orden::DelBoton) filas_.push_back({a.ambito, Combinacion(t.tecla), t.orden});
    qApp->installEventFilter(this);
}

TeclasDelPrograma::~TeclasDelPrograma() { qApp->removeEventFilter(this); }

QKeyCombination TeclasDelPrograma::Combinacion(const char* tecla) {
    return QKeySequence::fromString(QString::fromLatin1(tecla), QKeySequence::PortableText)[0];
}

const TeclasDelPrograma::Fila* TeclasDelPrograma::buscar(QKeyCombination tecla, std::optional<Ambito> ventana) const {
    // The keypad's keys count as the main ones: Ctrl and keypad "+" zooms like Ctrl and "+".
    const Qt::KeyboardModifiers mods = tecla.keyboardModifiers() & ~Qt::KeypadModifier;
    // Where a sign needs Shift on the player's keyboard ("+" on many), Shift is part of the press.
    for (Qt::KeyboardModifiers m : {mods, mods & ~Qt::ShiftModifier})
        for (Ambito donde : {Ambito::Todas, ventana.value_or(Ambito::Todas)})
            for (const Fila& f : filas_)
                if (f.ambito == donde && f.tecla == QKeyCombination(m, tecla.key())) return &f;
    return nullptr;
}

bool TeclasDelPrograma::eventFilter(QObject* o, QEvent* e) {
    // Taken where it is first delivered (the focused widget, or the active window), before any
    // control can use it.
    const bool soltada = e->type() == QEvent::KeyRelease;
    if ((e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride && !soltada) || !o->isWidgetType())
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const Fila* f = buscar(k->keyCombination(), ambitoDe_(VentanaDe(static_cast<QWidget*>(o))));
    if (!f) return false;
    // A key let go ends only what is shown while it is held; a repeat's release is not the end.
    if (soltada && (f->orden != Orden::VerTodoMientras || k->isAutoRepeat())) return false;
    if (e->type() == QEvent::ShortcutOverride) {
        // Claims the key, so that no shortcut of a widget takes it first.
        k->accept();
        return true;
    }
    hacer_(f->orden, *k);
    return true;
}

}  // namespace garrofo::qt
