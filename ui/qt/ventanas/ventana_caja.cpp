/*
 * Turns each symbol button, the `NiPutaIdea` button and the close box of the pad into an action on
 * the program, handed to `atender`.
 */
#include "ui/qt/ventanas/ventana_caja.h"

#include <QPushButton>

#include "side/caja.h"
#include "programa/ventanas_laterales.h"

namespace garrofo::qt {

VentanaCaja::VentanaCaja(Atender atender) : VentanaBase(DisposicionCaja()), c_(this, DisposicionCaja()) {
    HacerLateral();
    for (const BotonSimbolo& b : BotonesDeLaCaja()) {
        // Captured by value below: the click comes long after this loop has ended.
        const Simbolo s = b.simbolo;
        QObject::connect(c_.De<QPushButton>(b.control), &QPushButton::clicked,
                         [atender, s] { atender([s](Programa& p) { PulsarSimbolo(p, s); }); });
    }
    QObject::connect(c_.De<QPushButton>("NiPutaIdea"), &QPushButton::clicked, [atender] { atender(NiPutaIdea); });
    alCerrar = [atender] { atender(CerrarCaja); };
}

}  // namespace garrofo::qt
