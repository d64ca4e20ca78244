#pragma once
// Places and sizes in whole pixels of the screen, with the sums every toolkit's rectangle does:
// the right and bottom edges are the last pixel inside, the centre rounds towards the corner.
#include <algorithm>
#include <cstdint>

namespace garrofo {

struct PuntoEnPixeles {
    int x = 0, y = 0;
    bool operator==(const PuntoEnPixeles&) const = default;
};

struct Tamano {
    int ancho = 0, alto = 0;
    bool operator==(const Tamano&) const = default;
};

struct Rectangulo {
    int x = 0, y = 0, ancho = 0, alto = 0;

    int izquierda() const { return x; }
    int arriba() const { return y; }
    int derecha() const { return x + ancho - 1; }
    int abajo() const { return y + alto - 1; }
    Tamano tamano() const { return {ancho, alto}; }
    PuntoEnPixeles centro() const {
        return {static_cast<int>((int64_t{x} + derecha()) / 2), static_cast<int>((int64_t{y} + abajo()) / 2)};
    }
    bool vacio() const { return ancho == 0 && alto == 0; }

    Rectangulo movido(int dx, int dy) const { return {x + dx, y + dy, ancho, alto}; }
    // Whether the two share a pixel; an empty one shares none.
    bool corta(const Rectangulo& o) const {
        if (vacio() || o.vacio()) return false;
        return x <= o.derecha() && o.x <= derecha() && y <= o.abajo() && o.y <= abajo();
    }
    bool contiene(const Rectangulo& o) const {
        if (vacio() || o.vacio()) return false;
        return o.x >= x && o.derecha() <= derecha() && o.y >= y && o.abajo() <= abajo();
    }
    bool operator==(const Rectangulo&) const = default;
};

// From two corners, both inside.
inline Rectangulo EntreEsquinas(PuntoEnPixeles a, PuntoEnPixeles b) { return {a.x, a.y, b.x - a.x + 1, b.y - a.y + 1}; }

}  // namespace garrofo
