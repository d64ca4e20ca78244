#pragma once
// What a screen reader sees of the picture controls: each with the role and name of its window's
// layout table, a picture that acts when clicked with a press action, and a picture with parts
// (the scene and its targets of the moment) with those parts as its children. Labels, lists and
// buttons are told by Qt from their own text.
#include <QRect>
#include <QString>

namespace garrofo::qt {

class ControlImagen;

// The parts of a picture, as the window that owns them holds them right now.
class PartesAccesibles {
public:
    virtual ~PartesAccesibles() = default;
    virtual int Cuantas() const = 0;
    virtual QString Nombre(int i) const = 0;
    virtual QRect Rectangulo(int i) const = 0;  // in screen coordinates
    virtual int Enfocada() const = 0;            // -1: none
    virtual void Pulsar(int i) = 0;
};

// Installs the interfaces of the picture controls with Qt; once is enough, more calls do nothing.
void InstalarAccesibilidad();

// Tells a screen reader that `imagen`'s parts are others now (the old ones are gone), or that
// only the focused one changed.
void PartesCambiadas(ControlImagen* imagen);
void FocoCambiado(ControlImagen* imagen);

}  // namespace garrofo::qt
