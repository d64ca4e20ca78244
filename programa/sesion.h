#pragma once
// The one path of an event, for every front-end. A front-end turns its mouse presses, keys and
// timer ticks into calls here, then draws what the models hold. The session owns the program,
// refuses every event once the program has ended, says aloud what each event showed, and keeps
// the keyboard's focus among the targets of the moment.
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "programa/programa.h"
#include "scenes/foco.h"
#include "voz/lector.h"

namespace garrofo {

class Sesion : public Toolkit {
public:
    using Manejador = std::function<void(Programa&)>;

    // `tk` does what only the front-end's toolkit can; `voz` speaks.
    Sesion(Toolkit& tk, Voz& voz) : tk_(tk), lector_(voz), programa_(*this) {}
    Sesion(const Sesion&) = delete;
    Sesion& operator=(const Sesion&) = delete;

    Programa& programa() { return programa_; }
    bool Terminado() const { return programa_.terminado; }

    // Every event: nothing once the program has ended; otherwise the handler runs on the
    // program and what it showed is said.
    void Atender(const Manejador& m);

    // ---- the keyboard in the game window
    // The targets of now, in their fixed order, and the focused one among them (or null).
    const std::vector<Objetivo>& Objetivos();
    const Objetivo* Enfocado();
    void MoverFoco(int paso);  // an event: one target forwards (1) or backwards (-1)
    void PulsarIntro();        // an event: "Siguiente", or the press on the focused target
    void CambiarDeGrupo();     // an event: between the scene's things and the inventory
    void IrAlExtremo(bool ultimo);  // an event: the first or the last target
    void SaltarALetra(char letra);  // an event: the next target whose name starts with `letra`

    // ---- reading aloud
    void EncenderVoz();  // says so, and starts from what is on show now
    void ApagarVoz();
    bool VozEncendida() const { return lector_.Encendido(); }
    // A button of a side window got the keyboard's focus.
    void NombreEnfocado(std::string_view nombre) { lector_.NombreEnfocado(nombre); }
    // The player moved to a part of a window's text (a section of the keys box): it cuts off
    // whatever is being said.
    void LeerParte(const std::string& texto) {
        lector_.NuevoEvento();
        lector_.Texto(texto);
    }
    // An event of the front-end's own that shows `texto` (the zoom changed): said as a text.
    void Anunciar(const std::string& texto);

    // The program's toolkit: what a handler showed before it opened a modal window or a message
    // box is said first, then the window's own text.
    void Mostrar(Ventana v) override;
    void Ocultar(Ventana v) override;
    void MostrarModal(Ventana v) override;
    void Mensaje(const std::string& texto, const std::string& titulo, Icono icono) override;
    void Terminar() override { tk_.Terminar(); }
    long SegundosDesdeMedianoche() override { return tk_.SegundosDesdeMedianoche(); }

private:
    Visto ver();
    void seguirObjetivos();

    Toolkit& tk_;
    Lector lector_;
    Programa programa_;

    Foco foco_;
    std::vector<Objetivo> objetivos_;
    // What the targets depend on: they change with the scene, the actors and the list, not with
    // each walk step.
    std::tuple<int16_t, Holder, bool, bool, std::vector<std::string>> claveObjetivos_{-1, {}, {}, {}, {}};
};

}  // namespace garrofo
