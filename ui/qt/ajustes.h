#pragma once
// What one run starts with: the command line over the player's preferences, resolved once.
#include "ui/qt/opciones.h"
#include "ui/qt/preferencias.h"

namespace garrofo::qt {

struct Ajustes {
    double zoom = 1.0;
    bool zoomPedido = false;  // asked on the command line: taken as asked, even when too large
    bool zoomElegido = false; // asked, or chosen by the player in an earlier run
    bool pantallaCompleta = false;
    bool voz = false;         // on from the start; the command line's is never remembered
    bool partidaDeUsuario = false;
    double velocidadDelPuntero = 1.0;
    bool imanDelPuntero = true;
};

Ajustes Resolver(const Opciones& o, const Preferencias& p);

}  // namespace garrofo::qt
