#include "vista/revelado.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "vista/escala.h"

namespace garrofo {

namespace {

double z(double pixeles) { return pixeles * Zoom(); }

// Moves a label into `dentro`, as far as it fits.
Rectangulo meter(Rectangulo r, const Rectangulo& dentro) {
    r.x = std::clamp(r.x, dentro.izquierda(), std::max(dentro.izquierda(), dentro.derecha() - r.ancho + 1));
    r.y = std::clamp(r.y, dentro.arriba(), std::max(dentro.arriba(), dentro.abajo() - r.alto + 1));
    return r;
}

// Where a label of `tamano` wants to be: below its frame, else above it, else beside it, so that
// it covers nothing the frame holds (a painting that is a clue); inside it only when the
// picture has no room round it.
Rectangulo deseado(const Rectangulo& marco, Tamano tamano, const Rectangulo& dentro) {
    const int hueco = static_cast<int>(std::lround(z(kHuecoDeRotulo)));
    const PuntoEnPixeles c = marco.centro();
    const int x = c.x - tamano.ancho / 2, y = c.y - tamano.alto / 2;
    const Rectangulo opciones[] = {
        {x, marco.abajo() + 1 + hueco, tamano.ancho, tamano.alto},
        {x, marco.arriba() - hueco - tamano.alto, tamano.ancho, tamano.alto},
        {marco.derecha() + 1 + hueco, y, tamano.ancho, tamano.alto},
        {marco.izquierda() - hueco - tamano.ancho, y, tamano.ancho, tamano.alto},
    };
    for (const Rectangulo& r : opciones)
        if (dentro.contiene(meter(r, dentro)) && !meter(r, dentro).corta(marco)) return meter(r, dentro);
    return meter({x, c.y + static_cast<int>(z(2 * kRadioDePunto * kCrecerEnfocada)), tamano.ancho, tamano.alto}, dentro);
}

// The labels, in the order of the targets: each where it wants to be if that is free, else the
// nearest free place a label's height up or down, then sideways. Free means clear of the labels
// placed before it and, where the picture has room, of every frame. Always the same for the
// same targets.
void colocar(std::vector<MarcaDeRevelado>& marcas, const Rectangulo& dentro) {
    std::vector<Rectangulo> puestos;
    for (MarcaDeRevelado& m : marcas) {
        const Rectangulo quiere = m.rotulo;
        const int alto = quiere.alto + 2, ancho = quiere.ancho / 2 + 2;
        auto buscar = [&](bool tambienMarcos) -> std::optional<Rectangulo> {
            auto libre = [&](const Rectangulo& r) {
                auto choca = [&](const Rectangulo& p) { return p.corta(r); };
                if (std::any_of(puestos.begin(), puestos.end(), choca)) return false;
                return !tambienMarcos || std::none_of(marcas.begin(), marcas.end(),
                                                      [&](const MarcaDeRevelado& o) { return choca(o.rectangulo); });
            };
            if (libre(quiere)) return quiere;
            for (int paso = 1; paso <= 40; ++paso) {
                const int k = (paso + 1) / 2 * (paso % 2 ? 1 : -1);  // 1, -1, 2, -2, ...
                for (int dx : {0, ancho * k, -ancho * k}) {
                    const Rectangulo r = meter(quiere.movido(dx, alto * k), dentro);
                    if (libre(r)) return r;
                }
            }
            return std::nullopt;
        };
        // A label inside its own frame (no room round it) may lie over frames.
        const bool fuera = !quiere.corta(m.rectangulo);
        m.rotulo = (fuera ? buscar(true) : std::nullopt).value_or(buscar(false).value_or(quiere));
        puestos.push_back(m.rotulo);
    }
}

// A frame never smaller than its marker with room round it, so that a small hotspot's frame
// shows outside its dot; kept inside the picture.
Rectangulo marcoVisible(Rectangulo r, bool salida, const Rectangulo& dentro) {
    const int minimo = static_cast<int>(
        std::lround(z((salida ? 8 : kRadioDePunto) * kCrecerEnfocada * 2 + 4 * kMarcoDeRevelado + 4)));
    const PuntoEnPixeles centro = r.centro();
    if (r.ancho < minimo) r = {centro.x - minimo / 2, r.y, minimo, r.alto};
    if (r.alto < minimo) r = {r.x, centro.y - minimo / 2, r.ancho, minimo};
    return meter(r, dentro);
}

}  // namespace

std::vector<MarcaDeRevelado> MarcasDelRevelado(const std::vector<Objetivo>& objetivos, int enfocado, bool todos,
                                               Tamano imagen, const OrigenDeActor& origen, const MedirTexto& medir) {
    const Rectangulo dentro{0, 0, imagen.ancho, imagen.alto};
    std::vector<MarcaDeRevelado> marcas;
    for (size_t i = 0; i < objetivos.size(); ++i) {
        const Objetivo& o = objetivos[i];
        const bool enfocada = static_cast<int>(i) == enfocado;
        if (o.clase == ClaseObjetivo::Entrada || !(todos || enfocada)) continue;
        const PuntoEnPixeles desde = o.clase == ClaseObjetivo::Actor ? origen(o.actor) : PuntoEnPixeles{};
        const Rectangulo objetivo = EntreEsquinas({APixeles(o.x1), APixeles(o.y1)}, {APixeles(o.x2), APixeles(o.y2)})
                                        .movido(desde.x, desde.y);
        const Rectangulo r = marcoVisible(objetivo, o.salida, dentro);
        const Tamano texto = medir(o.nombre);
        const Tamano rotulo{texto.ancho + Escalar(2 * kHolguraDeRotulo), texto.alto + Escalar(kHolguraDeRotulo)};
        marcas.push_back({o.nombre, r, objetivo.centro(), o.salida, enfocada, deseado(r, rotulo, dentro)});
    }
    colocar(marcas, dentro);
    return marcas;
}

}  // namespace garrofo
