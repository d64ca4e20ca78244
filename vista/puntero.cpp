/*
 * Moves a pointer by stick over the game window and tells what lies beneath it. BlancosDelPuntero
 * brings the targets into window twips; MoverPuntero takes those boxes, slows near them and cuts a
 * step short at the first one it enters. LoQueHayBajo works apart from them, walking the layout's
 * controls from the top with the visibility held in Juego. Nothing is remembered between calls, so
 * the caller keeps the position.
 */
#include "vista/puntero.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "scenes/catalogo.h"
#include "vista/disposicion.h"
#include "vista/verbos.h"

namespace garrofo {

namespace {

constexpr float kEsquinaX = kEsquinaDeLaEscena.left, kEsquinaY = kEsquinaDeLaEscena.top;

// Rounds down to the first twip of a pixel: 100 becomes 90.
float enRejilla(float twips) { return kTwipsPorPixel * std::floor(twips / kTwipsPorPixel); }

// The far edge is the first twip of the last pixel: 30 twips from 0 end at 15. A point at 20 would
// miss that pixel, so points are put on the grid before they are tested.
Recuadro recuadroDe(float x, float y, float ancho, float alto) { return {x, y, x + ancho - kTwipsPorPixel, y + alto - kTwipsPorPixel}; }

Recuadro recuadroDe(float x, float y, const Dibujo& d) {
    return recuadroDe(x, y, d.ancho * kTwipsPorPixel, d.alto * kTwipsPorPixel);
}

const Imagen& imagenDeActor(const Juego& j, Actor a) { return a == Actor::Virgen ? j.Virgen : j.Fantasma; }

// Where the way from `p` to `q` (a parameter from 0 to 1) first enters `c`, which holds no `p`.
std::optional<float> entrada(Punto p, Punto q, const Recuadro& c) {
    // t0 to t1 is the stretch of the way inside the box on the axes seen so far. Going from x 0 to
    // 100 past a box from 40 to 60 leaves 0.4 to 0.6.
    float t0 = 0, t1 = 1;
    const float d[2] = {q.x - p.x, q.y - p.y}, desde[2] = {p.x, p.y}, lo[2] = {c.x1, c.y1}, hi[2] = {c.x2, c.y2};
    for (int e = 0; e < 2; ++e) {
        // Without movement on this axis there is nothing to divide by: the way lies between the
        // two edges throughout, or never.
        if (d[e] == 0) {
            if (desde[e] < lo[e] || desde[e] > hi[e]) return std::nullopt;
            continue;
        }
        float a = (lo[e] - desde[e]) / d[e], b = (hi[e] - desde[e]) / d[e];
        // Moving left or up meets the high edge first.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        // One axis is left before the other is entered, so the way passes the corner outside.
        if (t0 > t1) return std::nullopt;
    }
    return t0;
}

Punto dentro(Punto p, const Recuadro& c) { return {std::clamp(p.x, c.x1, c.x2), std::clamp(p.y, c.y1, c.y2)}; }

}  // namespace

std::vector<Blanco> BlancosDelPuntero(const Juego& j, const std::vector<Objetivo>& objetivos, std::span<const Recuadro> filas) {
    std::vector<Blanco> v;
    // `n` keeps the place in `objetivos`, which differs from the place in the result once an entry
    // has been left out.
    for (size_t i = 0; i < objetivos.size(); ++i) {
        const Objetivo& o = objetivos[i];
        const int n = static_cast<int>(i);
        switch (o.clase) {
            case ClaseObjetivo::Hotspot:
                // Hotspots are measured from the scene's corner, actors from their own image, so
                // an actor's box follows it as it moves.
                v.push_back({n, {o.x1 + kEsquinaX, o.y1 + kEsquinaY, o.x2 + kEsquinaX, o.y2 + kEsquinaY},
                             {o.x + kEsquinaX, o.y + kEsquinaY}});
                break;
            case ClaseObjetivo::Actor: {
                const Imagen& im = imagenDeActor(j, o.actor);
                v.push_back({n, {o.x1 + im.left, o.y1 + im.top, o.x2 + im.left, o.y2 + im.top}, {o.x + im.left, o.y + im.top}});
                break;
            }
            case ClaseObjetivo::Entrada:
                if (o.entrada >= 0 && static_cast<size_t>(o.entrada) < filas.size()) {
                    const Recuadro& c = filas[static_cast<size_t>(o.entrada)];
                    v.push_back({n, c, {enRejilla((c.x1 + c.x2) / 2), enRejilla((c.y1 + c.y2) / 2)}});
                }
                break;
        }
    }
    return v;
}

// On a tie the slower speed counts as nearest: 1.75 is taken as 1.5, and one step up gives 2.
float OtraVelocidad(float ahora, int paso) {
    const int n = static_cast<int>(std::size(kVelocidades));
    int cerca = 0;
    for (int i = 1; i < n; ++i)
        if (std::abs(kVelocidades[i] - ahora) < std::abs(kVelocidades[cerca] - ahora)) cerca = i;
    return kVelocidades[std::clamp(cerca + paso, 0, n - 1)];
}

Punto VelocidadDelStick(Stick s, float velocidad) {
    const float m = std::hypot(s.x, s.y);
    // Leaving here also keeps a zero length out of the division below.
    if (m <= kZonaMuerta) return {0, 0};
    // A diagonal can be longer than 1, hence the cap. A deflection of 0.6 gives 0.5 here, squared
    // 0.25, so about 1875 twips a second at normal speed.
    const float pasado = (std::min(m, 1.f) - kZonaMuerta) / (1 - kZonaMuerta);
    const float rapidez = pasado * pasado * kTwipsPorSegundo * std::clamp(velocidad, kVelocidadMinima, kVelocidadMaxima);
    return {s.x / m * rapidez, s.y / m * rapidez};
}

Recuadro LimitesDelPuntero() {
    const Sitio& c = DisposicionJuego().cliente;
    return recuadroDe(0, 0, static_cast<float>(c.width), static_cast<float>(c.height));
}

Punto PunteroAlEmpezar() {
    for (const Control& c : DisposicionJuego().controles)
        if (c.nombre == "Image1")
            return {enRejilla(c.sitio.left + c.sitio.width / 2.f), enRejilla(c.sitio.top + c.sitio.height / 2.f)};
    return {0, 0};
}

Punto MoverPuntero(Punto p, Stick s, double segundos, const std::vector<Blanco>& blancos, ReglasDelPuntero r) {
    Punto v = VelocidadDelStick(s, r.velocidad);
    if (v.x == 0 && v.y == 0) return p;
    // Nearness is judged where the step starts, and the brake applies once however many targets
    // are near.
    if (r.iman && std::any_of(blancos.begin(), blancos.end(), [&](const Blanco& b) {
            const Recuadro cerca{b.caja.x1 - kCercania, b.caja.y1 - kCercania, b.caja.x2 + kCercania, b.caja.y2 + kCercania};
            return cerca.Contiene(p);
        })) {
        v = {v.x * kFreno, v.y * kFreno};
    }
    const float dt = static_cast<float>(segundos);
    Punto q{p.x + v.x * dt, p.y + v.y * dt};
    if (r.iman) {
        // Above any value `entrada` returns, so the first box met is always taken.
        float primera = 2;
        const Recuadro* donde = nullptr;
        for (const Blanco& b : blancos) {
            // A box that already holds the pointer would be entered at 0 and pin it there for
            // good.
            if (b.caja.Contiene(p)) continue;
            if (const std::optional<float> t = entrada(p, q, b.caja); t && *t < primera) {
                primera = *t;
                donde = &b.caja;
            }
        }
        // The clamp removes rounding error: the point must count as inside the box, or the next
        // step would stop at it again.
        if (donde) q = dentro({p.x + (q.x - p.x) * primera, p.y + (q.y - p.y) * primera}, *donde);
    }
    return dentro(q, LimitesDelPuntero());
}

LoDeDebajo LoQueHayBajo(const Juego& j, Punto p, std::span<const Recuadro> filas) {
    using Q = LoDeDebajo::Que;
    // The mouse reports the whole pixel it is on.
    p = {enRejilla(p.x), enRejilla(p.y)};
    // Controls are matched by name here and below, so one renamed only in the layout would no
    // longer be found.
    const std::pair<std::string_view, const Etiqueta*> etiquetas[] = {
        {"pista", &j.pista},     {"Resultado2", &j.Resultado2}, {"resultado", &j.resultado},
        {"Label1", &j.Label1},   {"acciones", &j.acciones},     {"muestra", &j.muestra},
    };
    struct Boton {
        std::string_view control;
        const Imagen* imagen;
        Figura figura;
        Q que;
    };
    const Boton botones[] = {
        {"PalMenu", &j.PalMenu, Figura::Menu, Q::Menu},
        {"PalPista", &j.PalPista, Figura::Pista, Q::Pista},
        {"Siguiente", &j.Siguiente, Figura::Siguiente, Q::Siguiente},
    };
    for (const Control& c : DisposicionJuego().controles) {
        const Recuadro sitio = recuadroDe(static_cast<float>(c.sitio.left), static_cast<float>(c.sitio.top),
                                  static_cast<float>(c.sitio.width), static_cast<float>(c.sitio.height));
        // The list takes the point even between its rows, so nothing beneath it is reached.
        if (c.tipo == Tipo::Lista) {
            if (!sitio.Contiene(p)) continue;
            for (size_t i = 0; i < filas.size(); ++i)
                if (filas[i].Contiene(p)) return {Q::Entrada, {}, {}, static_cast<int>(i)};
            return {};
        }
        for (const auto& [nombre, e] : etiquetas)
            if (c.nombre == nombre && e->visible && sitio.Contiene(p)) return {};
        if (c.tipo != Tipo::Imagen) continue;
        for (const Actor a : {Actor::Virgen, Actor::Fantasma}) {
            const Imagen& im = imagenDeActor(j, a);
            // Actors are tested where their image stands now, with the drawing's size; the layout
            // gives only their place in the stack.
            if (c.nombre == NombreDeActor(a) && im.visible &&
                recuadroDe(im.left, im.top, DibujoDe(a == Actor::Virgen ? Figura::Virgen : Figura::Fantasma)).Contiene(p)) {
                LoDeDebajo d{Q::Actor};
                d.actor = a;
                return d;
            }
        }
        // The corner comes from the layout but the size from the drawing, here and for the verbs.
        for (const Boton& b : botones)
            if (c.nombre == b.control && b.imagen->visible && recuadroDe(sitio.x1, sitio.y1, DibujoDe(b.figura)).Contiene(p))
                return {b.que};
        for (const VerboDelJuego& v : kVerbos)
            if (c.nombre == v.control && (j.*v.imagen).visible && recuadroDe(sitio.x1, sitio.y1, DibujoDe(v.figura)).Contiene(p)) {
                LoDeDebajo d{Q::Verbo};
                d.verbo = v.verbo;
                return d;
            }
        if (c.nombre == "Image3" && j.Image3.visible) {
            // With no drawing the layout's size serves; the pixel added back is the one
            // `recuadroDe` took off.
            const Dibujo* d = DibujoDe(j.Image3.picture);
            const Recuadro monje = d ? recuadroDe(j.Image3.left, j.Image3.top, *d)
                                 : recuadroDe(j.Image3.left, j.Image3.top, sitio.x2 - sitio.x1 + kTwipsPorPixel,
                                          sitio.y2 - sitio.y1 + kTwipsPorPixel);
            if (monje.Contiene(p)) return {};
        }
        if (c.nombre == "Image1" && j.Image1.visible) {
            const Dibujo* d = DibujoDe(j.Image1.picture);
            // Subtracting the corner gives the scene's own twips, the measure hotspots use before
            // BlancosDelPuntero shifts them.
            if (d && recuadroDe(kEsquinaX, kEsquinaY, *d).Contiene(p)) return {Q::Escena, {p.x - kEsquinaX, p.y - kEsquinaY}};
        }
    }
    return {};
}

}  // namespace garrofo
