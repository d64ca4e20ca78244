#pragma once
// The player's preferences, kept between runs with QSettings. Nothing is written until the
// player changes one, so a run that changes nothing leaves no file behind.
#include <optional>

namespace garrofo::qt {

struct Preferencias {
    double zoom = 1.0;
    bool pantallaCompleta = false;
    bool voz = false;
};

Preferencias LeerPreferencias();

// Each writes one preference, only when it differs from what is stored.
void GuardarZoom(double zoom);
void GuardarPantallaCompleta(bool si);
void GuardarVoz(bool si);

}  // namespace garrofo::qt
