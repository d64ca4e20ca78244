/*
 * Merges both sources into one value: a zoom on the command line wins over the stored one, while
 * full screen and voice are on if either asks.
 */
#include "ui/qt/ajustes.h"

namespace garrofo::qt {

Ajustes Resolver(const Opciones& o, const Preferencias& p) {
    Ajustes a;
    a.zoom = o.zoom.value_or(p.zoom);
    a.zoomPedido = o.zoom.has_value();
    a.zoomElegido = a.zoomPedido || p.zoomGuardado;
    a.pantallaCompleta = o.pantallaCompleta || p.pantallaCompleta;
    a.voz = o.voz || p.voz;
    a.partidaDeUsuario = o.partidaDeUsuario;
    a.velocidadDelPuntero = p.velocidadDelPuntero;
    a.imanDelPuntero = p.imanDelPuntero;
    return a;
}

}  // namespace garrofo::qt
