/*
 * Turns a key or pad button into an Orden, and an Orden into a call on the session. kAcciones is
 * built once at start-up, when conLetras fills in its letter row, and stays constant afterwards,
 * so the lookups can hand out views and pointers into it. A pad press finds its order through
 * OrdenDelBoton, which depends on the window; Hacer then carries the order out, or returns false
 * to leave it to the caller. BotonesDe and TituloDe supply the texts for showing the same table to
 * the player.
 */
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
using B = BotonDelMando;

// LetraDe searches this string too, so only these capitals count as letters there.
constexpr std::string_view kLetras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The key names of the letters, alone and with Shift: the table keeps pointers into them.
const std::vector<std::string> kNombresDeLetras = [] {
    // The 26 bare letters come first, then "Shift+A" to "Shift+Z", 52 names in all. The table
    // stores c_str() of these strings, so the vector must not change once the table is built:
    // growing it could leave those pointers dangling.
    std::vector<std::string> v;
    for (char c : kLetras) v.push_back(std::string(1, c));
    for (char c : kLetras) v.push_back("Shift+" + std::string(1, c));
    return v;
}();

// Takes the table by value, fills the letter row and gives the table back. I, M, H, C, U and P
// already have orders in the game window, so the row receives the other 20 letters and all 26 with
// Shift, 46 keys.
std::vector<Accion> conLetras(std::vector<Accion> v) {
    // Looks at the rows of the game window alone, since a key may have another meaning elsewhere.
    // Comparing t.tecla with a std::string compares the text, not the pointer.
    auto tomada = [&](const std::string& tecla) {
        for (const Accion& a : v)
            for (const Atajo& t : a.atajos)
                if (a.ambito == Ambito::Juego && t.tecla == tecla) return true;
        return false;
    };
    for (Accion& a : v) {
        // The row of the letters: in the game window, with its keys named and none bound yet.
        if (a.ambito != Ambito::Juego || !a.atajos.empty() || a.teclas.empty()) continue;
        std::vector<Atajo> letras;
        // The reference matters: c_str() has to point into kNombresDeLetras, not into a copy that
        // dies with the iteration.
        for (const std::string& tecla : kNombresDeLetras)
            if (!tomada(tecla)) letras.push_back({tecla.c_str(), O::Letra});
        a.atajos = std::move(letras);
    }
    return v;
}

// Must stay below kNombresDeLetras: objects of one source file are initialised in the order of
// their definition, and conLetras reads those names while building this one. In the game window a
// row with key text but no shortcuts is taken for the letter row, so a row for the pad alone
// leaves its key text empty.
const std::vector<Accion> kAcciones = conLetras({
    {Ambito::Juego, "1 a 5, o I M H C U", "Ir a, Mirar, Hablar con, Coger, Usar",
     {{"1", O::IrA}, {"I", O::IrA}, {"2", O::Mirar}, {"M", O::Mirar}, {"3", O::Hablar}, {"H", O::Hablar},
      {"4", O::Coger}, {"C", O::Coger}, {"5", O::Usar}, {"U", O::Usar}},
     {{B::X, O::Usar}, {B::Izquierda, O::VerboAnterior}, {B::Derecha, O::VerboSiguiente}}},
    {Ambito::Juego, "→", "lo siguiente que se puede señalar", {{"Right", O::Siguiente}}, {{B::RB, O::PunteroSiguiente}}},
    {Ambito::Juego, "←", "lo anterior", {{"Left", O::Anterior}}, {{B::LB, O::PunteroAnterior}}},
    {Ambito::Juego, "", "mover el puntero; va más despacio sobre lo que se puede señalar", {}, {{B::Stick, O::MoverPuntero}}},
    {Ambito::Juego, "", "el puntero más deprisa o más despacio", {},
     {{B::Arriba, O::PunteroMasRapido}, {B::Abajo, O::PunteroMasLento}}},
    {Ambito::Juego, "", "el puntero se detiene en lo que se puede señalar, o no", {}, {{B::StickPulsado, O::CambiarIman}}},
    {Ambito::Juego, "↑ o ↓", "saltar entre el dibujo y la lista de objetos",
     {{"Up", O::CambiarDeGrupo}, {"Down", O::CambiarDeGrupo}}},
    {Ambito::Juego, "Inicio y Fin", "lo primero y lo último que se puede señalar",
     {{"Home", O::PrimerObjetivo}, {"End", O::UltimoObjetivo}}},
    // Filled by conLetras: the letters no other key of the game takes, and every one with Shift.
    {Ambito::Juego, "A a Z (Mayús + I M H C U P)", "lo siguiente cuyo nombre empieza por esa letra", {}},
    {Ambito::Juego, "Intro", "«Siguiente» en una conversación; si no, actuar sobre lo señalado",
     {{"Return", O::Intro}, {"Enter", O::Intro}}},
    {Ambito::Juego, "", "«Siguiente» en una conversación; si no, pulsar donde está el puntero", {}, {{B::A, O::PulsarPuntero}}},
    {Ambito::Juego, "Espacio (mantenido)", "ver todo lo que se puede señalar", {{"Space", O::VerTodoMientras}},
     {{B::Vista, O::VerTodoMientras}}},
    {Ambito::Juego, "Tab", "ver todo, o dejar de verlo", {{"Tab", O::VerTodo}}},
    {Ambito::Juego, "P", "una pista; cuantas más pidas, más clara", {{"P", O::Pista}}, {{B::Y, O::Pista}}},
    {Ambito::Juego, "Escape", "Menú", {{"Esc", O::Menu}}, {{B::Inicio, O::Menu}, {B::B, O::Menu}}},

    {Ambito::Todas, "F1", "esta lista de teclas", {{"F1", O::Teclas}}},
    {Ambito::Todas, "Ctrl + + (o Ctrl + =)", "más grande", {{"Ctrl++", O::Agrandar}, {"Ctrl+=", O::Agrandar}}},
    {Ambito::Todas, "Ctrl + -", "más pequeño", {{"Ctrl+-", O::Achicar}}},
    {Ambito::Todas, "Ctrl + 0", "tamaño normal", {{"Ctrl+0", O::TamanoNormal}}},
    {Ambito::Todas, "F11 (o Alt + Intro)", "pantalla completa",
     {{"F11", O::PantallaCompleta}, {"Alt+Return", O::PantallaCompleta}, {"Alt+Enter", O::PantallaCompleta}}},
    {Ambito::Todas, "Ctrl + L", "leer en voz alta, o dejar de leer", {{"Ctrl+L", O::Voz}}},

    {Ambito::Teclas, "↑ y ↓", "la parte anterior y la siguiente",
     {{"Up", O::SeccionAnterior}, {"Down", O::SeccionSiguiente}},
     {{B::Arriba, O::SeccionAnterior}, {B::Abajo, O::SeccionSiguiente}}},
    {Ambito::Teclas, "Re Pág y Av Pág", "una página arriba o abajo", {{"PgUp", O::PaginaArriba}, {"PgDown", O::PaginaAbajo}}},
    {Ambito::Teclas, "Inicio y Fin", "la primera y la última parte", {{"Home", O::PrimeraSeccion}, {"End", O::UltimaSeccion}}},
    {Ambito::Teclas, "Intro o Escape", "cerrar la lista", {{"Return", O::DelBoton}, {"Esc", O::DelBoton}},
     {{B::A, O::CerrarTeclas}, {B::B, O::CerrarTeclas}}},

    {Ambito::Diario, "← y →", "pasar las páginas", {{"Left", O::PaginaAnterior}, {"Right", O::PaginaSiguiente}},
     {{B::Izquierda, O::PaginaAnterior}, {B::Derecha, O::PaginaSiguiente}}},
    {Ambito::Diario, "", "pulsar el botón elegido", {}, {{B::A, O::BotonElegido}}},
    {Ambito::Diario, "Escape", "Ya lo he leido todo", {{"Esc", O::YaLoHeLeido}}, {{B::B, O::YaLoHeLeido}}},

    {Ambito::Caja, "Tab y Espacio", "elegir y pulsar los símbolos", {{"Tab", O::DelBoton}, {"Space", O::DelBoton}},
     {{B::Izquierda, O::BotonAnterior}, {B::Derecha, O::BotonSiguiente}, {B::A, O::BotonElegido}}},
    {Ambito::Caja, "Escape", "Ni puta idea", {{"Esc", O::NiPutaIdea}}, {{B::B, O::NiPutaIdea}}},

    {Ambito::Fin, "Intro", "Fin", {{"Return", O::Fin}, {"Enter", O::Fin}}, {{B::A, O::Fin}, {B::B, O::Fin}}},

    {Ambito::Menu, "Tab, Intro y Espacio", "elegir y pulsar los botones («Jugar» está elegido, o «Continuar» si lo hay)",
     {{"Tab", O::DelBoton}, {"Return", O::BotonElegido}, {"Enter", O::BotonElegido}, {"Space", O::DelBoton}},
     {{B::Izquierda, O::BotonAnterior}, {B::Derecha, O::BotonSiguiente}, {B::Arriba, O::BotonAnterior},
      {B::Abajo, O::BotonSiguiente}, {B::A, O::BotonElegido}}},

    {Ambito::Partidas, "↑ y ↓", "elegir una partida", {{"Up", O::DelBoton}, {"Down", O::DelBoton}},
     {{B::Arriba, O::FilaAnterior}, {B::Abajo, O::FilaSiguiente}}},
    {Ambito::Partidas, "Intro (o doble clic)", "cargar la partida elegida",
     {{"Return", O::CargarPartida}, {"Enter", O::CargarPartida}}, {{B::A, O::CargarPartida}}},
    {Ambito::Partidas, "Supr", "borrar la partida automática elegida, tras preguntar", {{"Del", O::BorrarPartida}}},
    {Ambito::Partidas, "Escape", "cerrar", {{"Esc", O::CerrarPartidas}}, {{B::B, O::CerrarPartidas}}},

    // A message box, and the question before deleting.
    {Ambito::Avisos, "Tab, Intro y Espacio", "elegir y pulsar los botones",
     {{"Tab", O::DelBoton}, {"Return", O::DelBoton}, {"Enter", O::DelBoton}, {"Space", O::DelBoton}},
     {{B::Izquierda, O::BotonAnterior}, {B::Derecha, O::BotonSiguiente}, {B::A, O::BotonElegido}}},
    {Ambito::Avisos, "Escape", "cerrar; en la pregunta, «No»", {{"Esc", O::CerrarAviso}}, {{B::B, O::CerrarAviso}}},
});

// Gives PulsarVerbo the one-argument form that Atender is passed here. The verb is captured by
// copy, so the callable does not depend on this function's parameter.
void verbo(Sesion& s, Verbo v) {
    s.Atender([v](Programa& p) { PulsarVerbo(p, v); });
}

}  // namespace

std::span<const Accion> Acciones() { return kAcciones; }

// Joins the names in the row's own order. In the verbs row X starts the text, Izquierda adds ",
// cruceta ←", and Derecha, which follows another arrow, adds only " →", giving "X, cruceta ← →".
std::string BotonesDe(const Accion& a, Marca m) {
    std::string t;
    for (size_t i = 0; i < a.botones.size(); ++i) {
        const BotonDelMando b = a.botones[i].boton;
        bool antes = false;  // said already: a D-pad's arrows go together, as "cruceta ← →"
        // Only the entries before i are searched, so a button bound twice in a row is named at its
        // first place.
        for (size_t k = 0; k < i; ++k) antes = antes || a.botones[k].boton == b;
        if (antes) continue;
        const std::string_view nombre = NombreDeBoton(b, m);
        // This range test, like the next one, relies on BotonDelMando keeping the arrows together,
        // from Izquierda to Abajo, with nothing else between them.
        const bool cruceta = b >= B::Izquierda && b <= B::Abajo;
        const bool seguida = cruceta && i > 0 && a.botones[i - 1].boton >= B::Izquierda &&
                             a.botones[i - 1].boton <= B::Abajo;
        // Keeps the last space and what follows it, so an arrow's name has to contain a space;
        // without one, rfind gives npos and substr throws.
        if (seguida) t += nombre.substr(nombre.rfind(' '));
        else t += (t.empty() ? "" : ", ") + std::string(nombre);
    }
    return t;
}

// Goes through the table once for the rows of every window and once for those of `ventana`; the
// first match wins. The same button can thus differ by window: B is Menu in the game but
// YaLoHeLeido in the diary. The pointer leads into kAcciones, so it stays valid and the caller
// does not free it.
const Orden* OrdenDelBoton(BotonDelMando b, Ambito ventana) {
    for (Ambito donde : {Ambito::Todas, ventana})
        for (const Accion& a : kAcciones)
            if (a.ambito == donde)
                for (const Pulsador& p : a.botones)
                    if (p.boton == b) return &p.orden;
    return nullptr;
}

// "Shift+C" loses its six-character prefix and gives 'C'. "Esc" is too long and "1" is not among
// kLetras, so both give 0, as does an empty name.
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
        case Ambito::Avisos: return "En los avisos";
    }
    // Reached only by a value outside the enum. Having no default above lets a compiler warn when
    // a new Ambito lacks its heading.
    return "";
}

// True means the order was dealt with here, even if it changed nothing. An order added to the enum
// needs a case here or handling by the caller, since the default quietly returns false.
bool Hacer(Sesion& s, Orden o, std::string_view tecla) {
    switch (o) {
        // The verb the player sees as "Ir a" is Verbo::Abrir in the sentence builder.
        case O::IrA: verbo(s, Verbo::Abrir); return true;
        case O::Mirar: verbo(s, Verbo::Mirar); return true;
        case O::Hablar: verbo(s, Verbo::Hablar); return true;
        case O::Coger: verbo(s, Verbo::Coger); return true;
        case O::Usar: verbo(s, Verbo::Usar); return true;
        case O::Siguiente: s.MoverFoco(1); return true;
        case O::Anterior: s.MoverFoco(-1); return true;
        case O::CambiarDeGrupo: s.CambiarDeGrupo(); return true;
        // The flag picks the end: false for the first target, true for the last.
        case O::PrimerObjetivo: s.IrAlExtremo(false); return true;
        case O::UltimoObjetivo: s.IrAlExtremo(true); return true;
        case O::Letra:
            // Without a letter in `tecla`, which is empty by default, nothing moves, yet the order
            // still counts as done.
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
        case O::Teclas: s.Atender(AbrirTeclas); return true;
        case O::CerrarTeclas: s.Atender(CerrarTeclas); return true;
        case O::BorrarPartida: {
            // Noted before the call, because afterwards a question opened by this press would look
            // the same as one already open, and only the new one is to be announced.
            const bool antes = s.programa().ventanas.Abierto(Cuadro::Pregunta);
            s.Atender(PreguntarBorrar);
            // Said as the name of what takes the focus: a screen reader would read the box.
            if (!antes && s.programa().ventanas.Abierto(Cuadro::Pregunta)) s.NombreEnfocado(s.programa().ventanas.pregunta);
            return true;
        }
        // The pad pointer's orders end here, and so do those such as Agrandar, BotonElegido and
        // CargarPartida.
        default: return false;
    }
}

}  // namespace garrofo
