#include "programa/acciones.h"

#include <string>

#include "programa/pedir_pista.h"
#include "programa/sesion.h"
#include "programa/guardar_cargar.h"
#include "programa/ventanas_laterales.h"
#include "side/diario.h"

namespace garrofo {

namespace {

using O = Orden;

constexpr std::string_view kLetras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The key names of the letters, alone and with Shift: the table keeps pointers into them.
const std::vector<std::string> kNombresDeLetras = [] {
    std::vector<std::string> v;
    for (char c : kLetras) v.push_back(std::string(1, c));
    for (char c : kLetras) v.push_back("Shift+" + std::string(1, c));
    return v;
}();

std::vector<Accion> conLetras(std::vector<Accion> v) {
    auto tomada = [&](const std::string& tecla) {
        for (const Accion& a : v)
            for (const Atajo& t : a.atajos)
                if (a.ambito == Ambito::Juego && t.tecla == tecla) return true;
        return false;
    };
    for (Accion& a : v) {
        if (a.ambito != Ambito::Juego || !a.atajos.empty()) continue;
        std::vector<Atajo> letras;
        for (const std::string& tecla : kNombresDeLetras)
            if (!tomada(tecla)) letras.push_back({tecla.c_str(), O::Letra});
        a.atajos = std::move(letras);
    }
    return v;
}

const std::vector<Accion> kAcciones = conLetras({
    {Ambito::Juego, "1 a 5, o I M H C U", "Ir a, Mirar, Hablar con, Coger, Usar",
     {{"1", O::IrA}, {"I", O::IrA}, {"2", O::Mirar}, {"M", O::Mirar}, {"3", O::Hablar}, {"H", O::Hablar},
      {"4", O::Coger}, {"C", O::Coger}, {"5", O::Usar}, {"U", O::Usar}}},
    {Ambito::Juego, "→", "lo siguiente que se puede señalar", {{"Right", O::Siguiente}}},
    {Ambito::Juego, "←", "lo anterior", {{"Left", O::Anterior}}},
    {Ambito::Juego, "↑ o ↓", "saltar entre el dibujo y la lista de objetos",
     {{"Up", O::CambiarDeGrupo}, {"Down", O::CambiarDeGrupo}}},
    {Ambito::Juego, "Inicio y Fin", "lo primero y lo último que se puede señalar",
     {{"Home", O::PrimerObjetivo}, {"End", O::UltimoObjetivo}}},
    // Filled by conLetras: the letters no other key of the game takes, and every one with Shift.
    {Ambito::Juego, "A a Z (Mayús + I M H C U P)", "lo siguiente cuyo nombre empieza por esa letra", {}},
    {Ambito::Juego, "Intro", "«Siguiente» en una conversación; si no, actuar sobre lo señalado",
     {{"Return", O::Intro}, {"Enter", O::Intro}}},
    {Ambito::Juego, "Espacio (mantenido)", "ver todo lo que se puede señalar", {{"Space", O::VerTodoMientras}}},
    {Ambito::Juego, "Tab", "ver todo, o dejar de verlo", {{"Tab", O::VerTodo}}},
    {Ambito::Juego, "P", "una pista; cuantas más pidas, más clara", {{"P", O::Pista}}},
    {Ambito::Juego, "Escape", "Menú", {{"Esc", O::Menu}}},

    {Ambito::Todas, "F1", "esta lista de teclas", {{"F1", O::Teclas}}},
    {Ambito::Todas, "Ctrl + + (o Ctrl + =)", "más grande", {{"Ctrl++", O::Agrandar}, {"Ctrl+=", O::Agrandar}}},
    {Ambito::Todas, "Ctrl + -", "más pequeño", {{"Ctrl+-", O::Achicar}}},
    {Ambito::Todas, "Ctrl + 0", "tamaño normal", {{"Ctrl+0", O::TamanoNormal}}},
    {Ambito::Todas, "F11 (o Alt + Intro)", "pantalla completa",
     {{"F11", O::PantallaCompleta}, {"Alt+Return", O::PantallaCompleta}, {"Alt+Enter", O::PantallaCompleta}}},
    {Ambito::Todas, "Ctrl + L", "leer en voz alta, o dejar de leer", {{"Ctrl+L", O::Voz}}},

    {Ambito::Teclas, "↑ y ↓", "la parte anterior y la siguiente",
     {{"Up", O::SeccionAnterior}, {"Down", O::SeccionSiguiente}}},
    {Ambito::Teclas, "Re Pág y Av Pág", "una página arriba o abajo", {{"PgUp", O::PaginaArriba}, {"PgDown", O::PaginaAbajo}}},
    {Ambito::Teclas, "Inicio y Fin", "la primera y la última parte", {{"Home", O::PrimeraSeccion}, {"End", O::UltimaSeccion}}},
    {Ambito::Teclas, "Intro o Escape", "cerrar la lista", {{"Return", O::DelBoton}, {"Esc", O::DelBoton}}},

    {Ambito::Diario, "← y →", "pasar las páginas", {{"Left", O::PaginaAnterior}, {"Right", O::PaginaSiguiente}}},
    {Ambito::Diario, "Escape", "Ya lo he leido todo", {{"Esc", O::YaLoHeLeido}}},

    {Ambito::Caja, "Tab y Espacio", "elegir y pulsar los símbolos", {{"Tab", O::DelBoton}, {"Space", O::DelBoton}}},
    {Ambito::Caja, "Escape", "Ni puta idea", {{"Esc", O::NiPutaIdea}}},

    {Ambito::Fin, "Intro", "Fin", {{"Return", O::Fin}, {"Enter", O::Fin}}},

    {Ambito::Menu, "Tab, Intro y Espacio", "elegir y pulsar los botones («Jugar» está elegido, o «Continuar» si lo hay)",
     {{"Tab", O::DelBoton}, {"Return", O::BotonElegido}, {"Enter", O::BotonElegido}, {"Space", O::DelBoton}}},

    {Ambito::Partidas, "↑ y ↓", "elegir una partida", {{"Up", O::DelBoton}, {"Down", O::DelBoton}}},
    {Ambito::Partidas, "Intro (o doble clic)", "cargar la partida elegida",
     {{"Return", O::CargarPartida}, {"Enter", O::CargarPartida}}},
    {Ambito::Partidas, "Supr", "borrar la partida automática elegida, tras preguntar", {{"Del", O::BorrarPartida}}},
    {Ambito::Partidas, "Escape", "cerrar", {{"Esc", O::CerrarPartidas}}},
});

void verbo(Sesion& s, Verbo v) {
    s.Atender([v](Programa& p) { PulsarVerbo(p, v); });
}

}  // namespace

std::span<const Accion> Acciones() { return kAcciones; }

char LetraDe(std::string_view tecla) {
    if (tecla.starts_with("Shift+")) tecla.remove_prefix(6);
    return tecla.size() == 1 && kLetras.find(tecla[0]) != std::string_view::npos ? tecla[0] : 0;
}

std::string_view TituloDe(Ambito a) {
    switch (a) {
        case Ambito::Juego: return "En el juego";
        case Ambito::Todas: return "En todas las ventanas";
        case Ambito::Teclas: return "En la lista de teclas";
        case Ambito::Diario: return "En el diario";
        case Ambito::Caja: return "En la caja fuerte";
        case Ambito::Fin: return "Al final";
        case Ambito::Menu: return "En el menú";
        case Ambito::Partidas: return "En la lista de partidas";
    }
    return "";
}

bool Hacer(Sesion& s, Orden o, std::string_view tecla) {
    switch (o) {
        case O::IrA: verbo(s, Verbo::Abrir); return true;
        case O::Mirar: verbo(s, Verbo::Mirar); return true;
        case O::Hablar: verbo(s, Verbo::Hablar); return true;
        case O::Coger: verbo(s, Verbo::Coger); return true;
        case O::Usar: verbo(s, Verbo::Usar); return true;
        case O::Siguiente: s.MoverFoco(1); return true;
        case O::Anterior: s.MoverFoco(-1); return true;
        case O::CambiarDeGrupo: s.CambiarDeGrupo(); return true;
        case O::PrimerObjetivo: s.IrAlExtremo(false); return true;
        case O::UltimoObjetivo: s.IrAlExtremo(true); return true;
        case O::Letra:
            if (const char c = LetraDe(tecla)) s.SaltarALetra(c);
            return true;
        case O::Intro: s.PulsarIntro(); return true;
        case O::Menu: s.Atender(PulsarPalMenu); return true;
        case O::Pista: s.Atender(PedirPista); return true;
        // A hidden button takes no key: the handlers check that, as they do for a click.
        case O::PaginaAnterior: s.Atender([](Programa& p) { PulsarAnteriorPagina(p.diario); }); return true;
        case O::PaginaSiguiente: s.Atender([](Programa& p) { PulsarSiguientePagina(p.diario); }); return true;
        case O::YaLoHeLeido: s.Atender(PulsarYaLoHeLeido); return true;
        case O::NiPutaIdea: s.Atender(NiPutaIdea); return true;
        case O::Fin: s.Atender(PulsarFin); return true;
        case O::CerrarPartidas: s.Atender(CerrarPartidas); return true;
        default: return false;
    }
}

}  // namespace garrofo
