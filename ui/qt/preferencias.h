#pragma once
// The player's preferences, kept between runs with QSettings. Nothing is written until the
// player changes one, so a run that changes nothing leaves no file behind.
#include <optional>

#include <QString>

namespace garrofo::qt {

struct Preferencias {
    double zoom = 1.0;
    bool zoomGuardado = false;  // the player has chosen one: a first start picks its own
    bool pantallaCompleta = false;
    bool voz = false;
    double velocidadDelPuntero = 1.0;  // the pad's pointer, times its normal speed
    bool imanDelPuntero = true;        // it stops on what can be pointed at
};

// Read from the file at RutaDePreferencias(). A file that is not a regular one, or far too large
// to be the game's, is neither read nor written: the run keeps its preferences to itself.
Preferencias LeerPreferencias();
QString RutaDePreferencias();

// Each writes one preference, only when it differs from what is stored.
void GuardarZoom(double zoom);
void GuardarPantallaCompleta(bool si);
void GuardarVoz(bool si);
void GuardarVelocidadDelPuntero(double velocidad);
void GuardarImanDelPuntero(bool si);

}  // namespace garrofo::qt
