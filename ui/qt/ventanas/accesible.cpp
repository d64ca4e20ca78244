#include "ui/qt/ventanas/accesible.h"

#include <vector>

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "ui/qt/ventanas/control_imagen.h"
#include "ui/qt/ventanas/ventana_de.h"

namespace garrofo::qt {

namespace {

// A screen reader's press is a click: none on a hidden control or under a modal window. It runs
// from the event loop, as a click does, and never inside the reader's call, which a modal
// window opened by the press would keep waiting.
bool sePuedePulsar(const QWidget* w) {
    const QWidget* modal = VentanaQueBloquea();
    return w->isVisible() && (!modal || modal == VentanaDe(w));
}

// One part of a picture: an interface with no object of its own, owned by Qt's cache.
class AccesibleParte : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccesibleParte(ControlImagen* imagen, int i, QString nombre) : imagen_(imagen), i_(i), nombre_(std::move(nombre)) {}

    // Until its picture holds other parts.
    bool isValid() const override {
        return imagen_ && imagen_->partes && i_ < imagen_->partes->Cuantas() && imagen_->partes->Nombre(i_) == nombre_;
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return imagen_ ? imagen_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return imagen_ ? QAccessible::queryAccessibleInterface(imagen_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? nombre_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? imagen_->partes->Rectangulo(i_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = isValid() && imagen_->partes->Enfocada() == i_;
        s.invisible = !imagen_ || !imagen_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& accion) override {
        if (accion != pressAction() || !isValid() || !sePuedePulsar(imagen_)) return;
        QTimer::singleShot(0, imagen_, [imagen = imagen_, i = i_, nombre = nombre_] {
            // Only the same part, if it is still there when the loop gets to it.
            if (!imagen || !imagen->partes || !sePuedePulsar(imagen) || i >= imagen->partes->Cuantas() ||
                imagen->partes->Nombre(i) != nombre)
                return;
            imagen->partes->Pulsar(i);
        });
    }

    int Indice() const { return i_; }
    const QString& Nombre() const { return nombre_; }

private:
    QPointer<ControlImagen> imagen_;
    int i_;
    QString nombre_;
};

class AccesibleImagen : public QAccessibleWidget {
public:
    explicit AccesibleImagen(ControlImagen* w) : QAccessibleWidget(w, w->rolAccesible) {}

    ControlImagen* imagen() const { return static_cast<ControlImagen*>(widget()); }

    QStringList actionNames() const override {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& accion) override {
        ControlImagen* w = imagen();
        if (accion != pressAction() || role() != QAccessible::Button || !w->alHacerClic || !sePuedePulsar(w)) return;
        QTimer::singleShot(0, w, [w] {
            if (w->alHacerClic && sePuedePulsar(w)) w->alHacerClic();
        });
    }

    int childCount() const override { return imagen()->partes ? imagen()->partes->Cuantas() : 0; }
    QAccessibleInterface* child(int i) const override {
        seguir();
        return i >= 0 && i < static_cast<int>(hijos_.size()) ? hijos_[static_cast<size_t>(i)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (size_t i = 0; i < hijos_.size(); ++i)
            if (hijos_[i] == c) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (imagen()->partes->Rectangulo(i).contains(x, y)) return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int f = imagen()->partes ? imagen()->partes->Enfocada() : -1;
        return f >= 0 ? child(f) : nullptr;
    }

    // The parts as they are now: the old ones are dropped when any differs.
    void seguir() const {
        if (cambiando_) return;  // the reader asks about the old parts while told they are gone
        const PartesAccesibles* p = imagen()->partes;
        const int n = p ? p->Cuantas() : 0;
        bool iguales = static_cast<int>(hijos_.size()) == n;
        for (int i = 0; iguales && i < n; ++i) iguales = hijos_[static_cast<size_t>(i)]->Nombre() == p->Nombre(i);
        if (iguales) return;
        vaciar();
        for (int i = 0; i < n; ++i) {
            auto* h = new AccesibleParte(imagen(), i, p->Nombre(i));
            QAccessible::registerAccessibleInterface(h);
            hijos_.push_back(h);
        }
    }

    // Tells the reader the old parts are gone and the new ones are there.
    void cambiar() {
        cambiando_ = true;
        for (AccesibleParte* h : hijos_) {
            QAccessibleEvent e(h, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&e);
        }
        cambiando_ = false;
        vaciar();
        seguir();
        for (AccesibleParte* h : hijos_) {
            QAccessibleEvent e(h, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&e);
        }
    }

private:
    void vaciar() const {
        for (AccesibleParte* h : hijos_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(h));
        hijos_.clear();
    }

    mutable std::vector<AccesibleParte*> hijos_;
    bool cambiando_ = false;
};

QAccessibleInterface* fabrica(const QString& clase, QObject* o) {
    if (clase == QLatin1String(ControlImagen::staticMetaObject.className()))
        return new AccesibleImagen(static_cast<ControlImagen*>(o));
    return nullptr;
}

}  // namespace

void InstalarAccesibilidad() {
    static const bool instalada = (QAccessible::installFactory(fabrica), true);
    (void)instalada;
}

void PartesCambiadas(ControlImagen* imagen) {
    if (!QAccessible::isActive()) return;
    if (auto* i = dynamic_cast<AccesibleImagen*>(QAccessible::queryAccessibleInterface(imagen))) i->cambiar();
}

void FocoCambiado(ControlImagen* imagen) {
    if (!QAccessible::isActive() || !imagen->partes) return;
    const int f = imagen->partes->Enfocada();
    // With no target focused the focus is the window's again, which holds the keyboard.
    QAccessibleInterface* parte = f >= 0 ? QAccessible::queryAccessibleInterface(imagen)->child(f) : nullptr;
    QAccessibleEvent e(parte ? parte : QAccessible::queryAccessibleInterface(VentanaDe(imagen)), QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

}  // namespace garrofo::qt
