#pragma once
// The targets of the moment as the scene picture's parts for a screen reader: named as the game
// names them, where the reveal marks them (an entry where its row of the list is), pressed as a
// click presses them, and the keyboard's focus among them.
#include <vector>

#include "scenes/objetivos.h"
#include "ui/qt/atender.h"
#include "ui/qt/ventanas/accesible.h"

class QListWidget;
class QWidget;

namespace garrofo::qt {

class ObjetivosAccesibles : public PartesAccesibles {
public:
    ObjetivosAccesibles(ControlImagen* escena, QWidget* virgen, QWidget* fantasma, QListWidget* objetos, Atender atender);
    ~ObjetivosAccesibles() override;

    // After each refresh: tells a screen reader when the targets or the focused one changed.
    void Poner(const std::vector<Objetivo>& objetivos, int enfocado);

    int Cuantas() const override { return static_cast<int>(objetivos_.size()); }
    QString Nombre(int i) const override;
    QRect Rectangulo(int i) const override;
    int Enfocada() const override { return enfocado_; }
    void Pulsar(int i) override;

private:
    ControlImagen* escena_;
    QWidget* virgen_;
    QWidget* fantasma_;
    QListWidget* objetos_;
    Atender atender_;
    std::vector<Objetivo> objetivos_;
    int enfocado_ = -1;
};

}  // namespace garrofo::qt
