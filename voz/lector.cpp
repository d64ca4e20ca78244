#include "voz/lector.h"

#include "game/programa.h"
#include "side/fin.h"

namespace garrofo {

const std::string_view kVozEncendida = "Leer en voz alta";

namespace {

std::string siVisible(const Etiqueta& e) { return e.visible ? e.caption : std::string(); }

// The page on show: its date, then its body as one text, the lines joined where they were cut.
std::string paginaDelDiario(const LibroAbierto& d) {
    std::string t = d.Label1.caption;
    std::string cuerpo;
    for (const Etiqueta& l : d.Label2) {
        if (l.caption.empty()) continue;
        if (!cuerpo.empty()) cuerpo += ' ';
        cuerpo += l.caption;
    }
    if (!t.empty() && !cuerpo.empty()) t += '\n';
    return t + cuerpo;
}

}  // namespace

Lector::Visto Lector::ver() const {
    Visto v;
    if (!programa_) return v;
    if (programa_->JuegoCreado()) {
        const Juego& j = programa_->juego();
        v.resultado = siVisible(j.resultado);
        v.resultado2 = siVisible(j.Resultado2);
        v.muestra = j.muestra.caption;
    }
    if (diarioAbierto_) v.pagina = paginaDelDiario(programa_->diario);
    return v;
}

void Lector::comparar() {
    // Off, nothing is looked at: turning on starts from what is on show then.
    if (!encendido_) return;
    const Visto antes = visto_;
    visto_ = ver();
    // A dialogue shows one line at a time, in either label; a reply uses the first.
    for (auto campo : {&Visto::resultado, &Visto::resultado2, &Visto::pagina})
        if (!(visto_.*campo).empty() && visto_.*campo != antes.*campo) texto(visto_.*campo);
    if (!visto_.muestra.empty() && visto_.muestra != antes.muestra) nombre(visto_.muestra);
}

void Lector::texto(const std::string& t) {
    if (yaCorto_) {
        voz_.Anadir(t);
    } else {
        voz_.Decir(t);
        yaCorto_ = true;
    }
    ultimoEsTexto_ = true;
}

void Lector::nombre(const std::string& n) {
    if (ultimoEsTexto_ && voz_.Hablando()) return;
    voz_.Decir(n);
    ultimoEsTexto_ = false;
}

void Lector::Atender(Programa& p, const std::function<void(Programa&)>& manejador) {
    programa_ = &p;
    yaCorto_ = false;
    manejador(p);
    if (!p.terminado) comparar();
}

void Lector::Encender(Programa& p) {
    programa_ = &p;
    visto_ = ver();
    encendido_ = true;
    voz_.Decir(std::string(kVozEncendida));
    ultimoEsTexto_ = false;
}

void Lector::Apagar() {
    encendido_ = false;
    voz_.Callar();
}

void Lector::NombreEnfocado(std::string_view n) {
    if (encendido_ && !n.empty()) nombre(std::string(n));
}

void Lector::MostrarModal(Ventana v) {
    // What the handler changed so far is on show before the window; the window's text follows it.
    if (v == Ventana::LibroAbierto) diarioAbierto_ = true;
    comparar();
    if (v == Ventana::YasTa && encendido_) {
        texto(std::string(kTituloFin));
        texto(std::string(kTextoFin));
    }
    tk_.MostrarModal(v);
    if (v == Ventana::LibroAbierto) diarioAbierto_ = false;
}

void Lector::Mensaje(const std::string& t, const std::string& titulo, Icono icono) {
    comparar();
    if (encendido_) texto(t);
    tk_.Mensaje(t, titulo, icono);
}

}  // namespace garrofo
