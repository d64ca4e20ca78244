#include "programa/sesion.h"

#include <string>

#include "programa/pedir_pista.h"
#include "scenes/lugares.h"
#include "side/caja.h"
#include "side/fin.h"

namespace garrofo {

namespace {
std::string siVisible(const Etiqueta& e) { return e.visible ? e.caption : std::string(); }
}  // namespace

void Sesion::Atender(const Manejador& m) {
    if (programa_.terminado) return;
    lector_.NuevoEvento();
    const Momento antes = MomentoDe(programa_);
    m(programa_);
    programa_.Seguir();
    // After the end nothing more runs: the windows are closed and the process is leaving.
    if (programa_.terminado) return;
    if (programa_.JuegoCreado() && programa_.juego().pantalla != antes.pantalla) Autoguardar(programa_);
    SeguirPistas(programa_, antes);
    lector_.Comparar(ver());
    // The focus follows the game at once: a front-end only reads it.
    Enfocado();
}

Visto Sesion::ver() {
    Visto v;
    if (programa_.JuegoCreado()) {
        const Juego& j = programa_.juego();
        if (programa_.ventanas.Visible(Ventana::Juego)) v.escena = std::string(NombreDeLugar(j.pantalla));
        // As the command line shows it; the trailing space of "Usar Migas con " is not a word.
        v.frase = j.acciones.caption;
        while (!v.frase.empty() && v.frase.back() == ' ') v.frase.pop_back();
        v.resultado = siVisible(j.resultado);
        v.resultado2 = siVisible(j.Resultado2);
        // In a dialogue each line is said with who says it: the monk in one label, the partner in
        // the other.
        if (j.HablarConVirgen == 1 || j.HablarConFantasma == 1) {
            const char* otro = NombreDeActor(j.HablarConVirgen == 1 ? Actor::Virgen : Actor::Fantasma);
            if (!v.resultado.empty()) v.resultado = "Monje: " + v.resultado;
            if (!v.resultado2.empty()) v.resultado2 = otro + (": " + v.resultado2);
        }
        v.muestra = j.muestra.caption;
        v.pista = siVisible(j.pista);
        v.pistasPedidas = programa_.pistas.pedidas;
    }
    v.partidasCargadas = programa_.partidasCargadas;
    if (programa_.ventanas.Visible(Ventana::LibroAbierto)) {
        const LibroAbierto& d = programa_.diario;
        v.pagina = "Página " + std::to_string(d.pagina) + " de " + std::to_string(PaginasDelDiario().size()) + ".\n" +
                   TextoDeLaPagina(d);
    }
    return v;
}

void Sesion::MostrarModal(Ventana v) {
    // What the handler changed so far is on show before the window; the window's text follows it.
    lector_.Comparar(ver());
    if (v == Ventana::CajaFuerte) lector_.Texto(std::string(kCajaFuerteAbierta));
    if (v == Ventana::YasTa) {
        lector_.Texto(std::string(kTituloFin));
        lector_.Texto(std::string(kTextoFin));
        lector_.Texto(LineaDePistas(programa_.pistas.pedidas));
    }
    tk_.MostrarModal(v);
}

void Sesion::Mostrar(Ventana v) { tk_.Mostrar(v); }

void Sesion::Ocultar(Ventana v) {
    // The diary closed: its page is no longer read.
    if (v == Ventana::LibroAbierto) lector_.Callar();
    tk_.Ocultar(v);
}

void Sesion::Anunciar(const std::string& texto) {
    lector_.NuevoEvento();
    lector_.Texto(texto);
}

void Sesion::Mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
    lector_.Comparar(ver());
    lector_.Texto(texto);
    tk_.Mensaje(texto, titulo, icono);
}

void Sesion::EncenderVoz() { lector_.Encender(ver()); }
void Sesion::ApagarVoz() { lector_.Apagar(); }

void Sesion::seguirObjetivos() {
    if (!programa_.JuegoCreado()) {
        objetivos_.clear();
        return;
    }
    const Juego& j = programa_.juego();
    auto clave = std::tuple(j.pantalla, j.Image1.picture, j.Virgen.visible, j.Fantasma.visible, j.objetos.entries);
    if (clave == claveObjetivos_) return;
    objetivos_ = ObjetivosDelMomento(j);
    claveObjetivos_ = std::move(clave);
}

const std::vector<Objetivo>& Sesion::Objetivos() {
    seguirObjetivos();
    return objetivos_;
}

const Objetivo* Sesion::Enfocado() {
    seguirObjetivos();
    if (!programa_.JuegoCreado()) return nullptr;
    return garrofo::Enfocado(foco_, programa_.juego().pantalla, objetivos_);
}

void Sesion::MoverFoco(int paso) {
    Atender([this, paso](Programa& p) { garrofo::MoverFoco(p.juego(), foco_, paso); });
}

void Sesion::CambiarDeGrupo() {
    Atender([this](Programa& p) { garrofo::CambiarDeGrupo(p.juego(), foco_); });
}

void Sesion::IrAlExtremo(bool ultimo) {
    Atender([this, ultimo](Programa& p) { garrofo::IrAlExtremo(p.juego(), foco_, ultimo); });
}

void Sesion::SaltarALetra(char letra) {
    Atender([this, letra](Programa& p) { garrofo::SaltarALetra(p.juego(), foco_, letra); });
}

void Sesion::PulsarIntro() {
    Atender([this](Programa& p) { garrofo::PulsarIntro(p, foco_); });
}

}  // namespace garrofo
