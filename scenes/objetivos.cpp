/*
 * Works out what can be picked in the current scene and where a press would pick it, and reads the
 * ways out from the story rows. Hotspots are clipped to the picture and kept only if PuntoQueElige
 * finds a point for them, a test that goes through the same NombreAlPulsar a press uses. Actors
 * join them before the left-to-right sort, and inventory entries follow unsorted. Exits come from
 * the IrA steps of the rows, so the targets' exit flags follow the story tables with no list of
 * their own.
 */
#include "scenes/objetivos.h"

#include <algorithm>
#include <cmath>

#include "scenes/catalogo.h"
#include "scenes/hotspots.h"
#include "story/filas.h"

namespace garrofo {

namespace {

// Rounds down to a whole pixel, so a computed middle lands on a position the mouse can really
// report.
float enRejilla(float twips) { return kTwipsPorPixel * std::floor(twips / kTwipsPorPixel); }

// Where an actor's image stands over the scene picture, in the picture's twips.
Punto sitioDe(const Imagen& im) {
    return {im.left - static_cast<float>(kEsquinaDeLaEscena.left), im.top - static_cast<float>(kEsquinaDeLaEscena.top)};
}

// Left to right by the centre of the rectangle in the picture, ties by top.
Punto claveDeOrden(const Juego& j, const Objetivo& o) {
    // An actor's rectangle is relative to its own image, so the image's position is added; a
    // hotspot's is already in picture twips. The key is twice the centre, which saves a division:
    // a hotspot from 100 to 300 gives 400, an actor at 150 that is 90 wide gives 390 and comes
    // first.
    const Imagen& im = o.actor == Actor::Virgen ? j.Virgen : j.Fantasma;
    const Punto sitio = o.clase == ClaseObjetivo::Actor ? sitioDe(im) : Punto{0, 0};
    return {2 * sitio.x + o.x1 + o.x2, sitio.y + o.y1};
}

void anadirHotspots(const Juego& j, std::vector<Objetivo>& v) {
    const Dibujo* d = DibujoDe(j.Image1.picture);
    if (!d) return;
    // The last whole pixel of the picture, in twips.
    const float ancho = (d->ancho - 1) * kTwipsPorPixel, alto = (d->alto - 1) * kTwipsPorPixel;
    for (const Hotspot& h : Hotspots()) {
        if (h.escena != j.pantalla || !h.EnClic()) continue;
        Objetivo o{ClaseObjetivo::Hotspot, h.nombre, std::max(h.x1, 0.f), std::min(h.x2, ancho),
                   std::max(h.y1, 0.f), std::min(h.y2, alto), 0, 0};
        // Clipping can turn a rectangle inside out when it lies wholly outside the picture.
        if (o.x1 > o.x2 || o.y1 > o.y2) continue;
        const std::optional<Punto> p = PuntoQueElige(j.pantalla, o);
        if (!p) continue;  // nowhere to press it
        o.x = p->x;
        o.y = p->y;
        o.salida = EsSalida(j.pantalla, o.nombre);
        v.push_back(std::move(o));
    }
}

void anadirActor(const Imagen& im, Actor a, Figura f, std::vector<Objetivo>& v) {
    if (!im.visible) return;
    const Dibujo& d = DibujoDe(f);
    const float ancho = (d.ancho - 1) * kTwipsPorPixel, alto = (d.alto - 1) * kTwipsPorPixel;
    Objetivo o{ClaseObjetivo::Actor, NombreDeActor(a), 0, ancho, 0, alto,
               enRejilla(ancho / 2), enRejilla(alto / 2)};
    o.actor = a;
    v.push_back(std::move(o));
}

}  // namespace

std::vector<Objetivo> ObjetivosDelMomento(const Juego& j) {
    std::vector<Objetivo> v;
    anadirHotspots(j, v);
    anadirActor(j.Virgen, Actor::Virgen, Figura::Virgen, v);
    anadirActor(j.Fantasma, Actor::Fantasma, Figura::Fantasma, v);
    // Stable, so targets with equal keys keep their insertion order: hotspots in table order, then
    // Virgen, then Fantasma.
    std::stable_sort(v.begin(), v.end(), [&j](const Objetivo& a, const Objetivo& b) {
        const Punto ca = claveDeOrden(j, a), cb = claveDeOrden(j, b);
        return ca.x != cb.x ? ca.x < cb.x : ca.y < cb.y;
    });
    for (int i = 0; i < j.objetos.Count(); ++i) {
        Objetivo o{ClaseObjetivo::Entrada, j.objetos.entries[i], 0, 0, 0, 0, 0, 0};
        o.entrada = i;
        v.push_back(std::move(o));
    }
    return v;
}

std::optional<Punto> PuntoQueElige(int16_t pantalla, const Objetivo& o, const std::function<bool(Punto)>& libre) {
    // Containing the point is not enough, because a later overlapping hotspot may win the press;
    // the name that comes back must be this target's. The costlier checks run last.
    auto elige = [&](Punto p) {
        return o.x1 <= p.x && p.x <= o.x2 && o.y1 <= p.y && p.y <= o.y2 &&
               NombreAlPulsar(pantalla, p.x, p.y).nombre == o.nombre && (!libre || libre(p));
    };
    const Punto medio{enRejilla((o.x1 + o.x2) / 2), enRejilla((o.y1 + o.y2) / 2)};
    if (elige(medio)) return medio;
    // Rounding up starts the scan on the first whole pixel inside the rectangle, where rounding
    // down could start outside it.
    for (float y = std::ceil(o.y1 / kTwipsPorPixel) * kTwipsPorPixel; y <= o.y2; y += kTwipsPorPixel)
        for (float x = std::ceil(o.x1 / kTwipsPorPixel) * kTwipsPorPixel; x <= o.x2; x += kTwipsPorPixel)
            if (elige({x, y})) return Punto{x, y};
    return std::nullopt;
}

std::optional<Punto> PuntoQueElige(const Juego& j, std::string_view nombre, const std::function<bool(Punto)>& libre) {
    // These targets were found without `libre`, so their stored point may be covered; each
    // rectangle with the name is searched again with it.
    for (const Objetivo& o : ObjetivosDelMomento(j))
        if (o.clase == ClaseObjetivo::Hotspot && o.nombre == nombre)
            if (std::optional<Punto> p = PuntoQueElige(j.pantalla, o, libre)) return p;
    return std::nullopt;
}

std::vector<Salida> SalidasDe(int16_t pantalla) {
    std::vector<Salida> v;
    // Only sentences and steps are read, so a row counts whatever its condition says at the
    // moment. The results hold views into the rows and copy no sentences.
    for (std::span<const Fila> filas : {FilasComunes(), FilasDeEscena(pantalla)})
        for (const Fila& fila : filas)
            for (const Paso& paso : fila.pasos)
                if (paso.tipo == Paso::Tipo::IrA && paso.escena != pantalla) v.push_back({fila.frases, paso.escena});
    return v;
}

std::vector<int16_t> EscenasVecinas(int16_t pantalla) {
    std::vector<int16_t> v;
    for (const Salida& s : SalidasDe(pantalla))
        if (std::find(v.begin(), v.end(), s.escena) == v.end()) v.push_back(s.escena);
    return v;
}

bool EsSalida(int16_t pantalla, std::string_view nombre) {
    // The whole sentence must match. In scene 4, "IR A PUERTA" only gets a reply, so that door is
    // no exit, although using the key on it leads to scene 1.
    const std::string frase = "IR A " + Mayusculas(nombre);
    const std::vector<Salida> salidas = SalidasDe(pantalla);
    return std::any_of(salidas.begin(), salidas.end(), [&](const Salida& s) {
        return std::find(s.frases.begin(), s.frases.end(), frase) != s.frases.end();
    });
}

}  // namespace garrofo
