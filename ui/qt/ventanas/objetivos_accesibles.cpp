/*
 * Presents the game's current targets as accessible parts of the scene picture. Poner keeps a copy
 * of the targets and the focused index, and announces changes; the other methods answer by index
 * from that copy. A press goes back to the game through atender_.
 */
#include "ui/qt/ventanas/objetivos_accesibles.h"

#include <QListWidget>

#include "ui/qt/ventanas/control_imagen.h"
#include "ui/qt/ventanas/disposicion.h"

namespace garrofo::qt {

ObjetivosAccesibles::ObjetivosAccesibles(ControlImagen* escena, QWidget* virgen, QWidget* fantasma, QListWidget* objetos,
                                         Atender atender)
    : escena_(escena), virgen_(virgen), fantasma_(fantasma), objetos_(objetos), atender_(std::move(atender)) {
    escena_->partes = this;
}

// The scene control must still exist here, since its pointer to this object is cleared.
ObjetivosAccesibles::~ObjetivosAccesibles() { escena_->partes = nullptr; }

void ObjetivosAccesibles::Poner(const std::vector<Objetivo>& objetivos, int enfocado) {
    // Refreshed at every step of a walk: only a change is told.
    const bool otros = objetivos != objetivos_;
    if (!otros && enfocado == enfocado_) return;
    if (otros) objetivos_ = objetivos;
    enfocado_ = enfocado;
    // Told after the new state is stored, so whoever asks back gets the new parts. The focus is
    // told even when its index is unchanged, as that index may now mean another target.
    if (otros) PartesCambiadas(escena_);
    FocoCambiado(escena_);
}

QString ObjetivosAccesibles::Nombre(int i) const { return QString::fromStdString(objetivos_.at(static_cast<size_t>(i)).nombre); }

QRect ObjetivosAccesibles::Rectangulo(int i) const {
    const Objetivo& o = objetivos_.at(static_cast<size_t>(i));
    if (o.clase == ClaseObjetivo::Entrada) {
        const QListWidgetItem* item = objetos_->item(o.entrada);
        if (!item) return {};
        const QRect r = objetos_->visualItemRect(item);
        // visualItemRect counts from the viewport, not from the list's outer corner.
        return r.translated(objetos_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    // Twips of the scene picture, or of the actor's image, as the reveal marks them.
    const QWidget* donde = o.clase == ClaseObjetivo::Actor ? (o.actor == Actor::Virgen ? virgen_ : fantasma_) : escena_;
    const QRect r(QPoint(APixeles(o.x1), APixeles(o.y1)), QPoint(APixeles(o.x2), APixeles(o.y2)));
    return r.translated(donde->mapToGlobal(QPoint(0, 0)));
}

void ObjetivosAccesibles::Pulsar(int i) {
    // The target is captured by value, so the action does not depend on objetivos_, which Poner
    // may replace.
    atender_([o = objetivos_.at(static_cast<size_t>(i))](Programa& p) { ActuarSobre(p, o); });
}

}  // namespace garrofo::qt
