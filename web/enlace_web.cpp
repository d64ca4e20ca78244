/*
 * Joins the browser's page to the program. Clicks, keys, the pad, the timers and changes of the
 * page come in here, become handlers or orders run on the session, and a refresh then brings
 * windows, boxes and timers in line with the program's model. The model is the one source of what
 * is on show; kept here are the page's size, the zoom, the pad's state and the timers' handles.
 * Input is dropped once the session has ended, and whatever may have changed a saved game is
 * followed by GuardarAlmacen.
 */
#include "web/enlace_web.h"

#include <ctime>

#include <emscripten/eventloop.h>

#include "programa/autoguardar.h"
#include "programa/guardar_cargar.h"
#include "vista/escala.h"
#include "vista/periodos.h"
#include "vista/zoom.h"
#include "web/almacen.h"
#include "vista/avisos_del_mando.h"
#include "web/cajas_web.h"
#include "web/mando_web.h"
#include "web/teclas_web.h"

namespace garrofo::web {

namespace {

constexpr double kAltoDelTitulo = 22;  // the frame's title bar, CSS pixels at 1x

val pagina() { return val::global("garrofoPagina"); }

// The game window's timers: the walk's steps and the two walks' frames.
struct Temporizador {
    // Qualified because this struct hides the model's type of the same name. A pointer to member,
    // so the timer is looked up in the present game each time.
    const garrofo::Temporizador Juego::*modelo;
    int ms;
    void (*tick)(Juego&);
};
// Row i belongs to alVencer<i> and to temporizadores_[i]: a new row needs its entry in kAlVencer
// and a higher bound in sincronizarTemporizadores.
const Temporizador kTemporizadores[] = {
    {&Juego::Timer1, kMsPaso, PasoDeCamino},
    {&Juego::TimerAndando, kMsFotograma, TickAndando},
    {&Juego::AndandoAtras, kMsFotograma, TickAndandoAtras},
};

EnlaceWeb* enlace = nullptr;  // the timers' callbacks are plain functions

// One function for each row, since the interval passes no data: the row comes from the template
// argument. Going through Atender brings a refresh after the tick, which clears the interval if
// the tick has switched its own timer off.
template <int i>
void alVencer(void*) {
    enlace->Atender([](Programa& p) { kTemporizadores[i].tick(p.juego()); });
}
void (*const kAlVencer[])(void*) = {alVencer<0>, alVencer<1>, alVencer<2>};

}  // namespace

EnlaceWeb::EnlaceWeb() : escenario_(Documento().call<val>("getElementById", std::string("escenario"))) {
    enlace = this;
    // The windows share this handler, so what they do ends in a refresh. It holds `this`: the
    // object must stay at its address while they live.
    const auto atender = [this](const Sesion::Manejador& m) { Atender(m); };
    escritor_.Conectar(atender);
    primero_ = std::make_unique<PrimeroWeb>(
        escenario_, atender,
        [this] {
            Atender([](Programa& p) {
                if (const auto bytes = PartidaParaExportar(p)) Descargar("partida", *bytes);
            });
        },
        [] { pagina().call<void>("elegirFichero"); });
    juego_ = std::make_unique<JuegoWeb>(escenario_, atender);
    diario_ = std::make_unique<DiarioWeb>(escenario_, atender);
    caja_ = std::make_unique<CajaWeb>(escenario_, atender);
    fin_ = std::make_unique<FinWeb>(escenario_, atender);
    cajas_ = std::make_unique<CajasDeLaPagina>(escenario_, [this](const std::string& t) { sesion_.LeerParte(t); });
    partidas_ = std::make_unique<PartidasWeb>(
        escenario_, atender,
        [this] {
            // The order goes to the session without passing through Atender, so the refresh has to
            // be asked for.
            garrofo::Hacer(sesion_, Orden::BorrarPartida);
            refrescar();
        },
        [this](const std::string& t) { sesion_.NombreEnfocado(t); });
}

EnlaceWeb::~EnlaceWeb() { enlace = nullptr; }

// The order matters: the page's size and the preferences are read before the zoom is worked out,
// and the title window is shown and drawn before speech starts, which begins from what is on show.
void EnlaceWeb::Empezar(const std::string& carpeta) {
    EmpezarAutoguardados(sesion_.programa(), escritor_, carpeta);
    const val preferencias = pagina().call<val>("preferencias");
    // A preference that is missing is not a number, and then ZoomDelPrincipio chooses as on a
    // first start.
    zoomElegido_ = preferencias["zoom"].isNumber();
    if (zoomElegido_) zoom_ = preferencias["zoom"].as<double>();
    ancho_ = preferencias["ancho"].as<double>();
    alto_ = preferencias["alto"].as<double>();
    zoom_ = ZoomDelPrincipio(zoom_, zoomElegido_, false, true, [this](double z, double parte) {
        return CabeElJuego(z, {0, static_cast<int>(kAltoDelTitulo)}, {static_cast<int>(ancho_), static_cast<int>(alto_)}, parte);
    });
    ponerZoom();
    sesion_.programa().Mostrar(Ventana::Primero);
    refrescar();
    // Not recorded again: this is the stored choice itself.
    if (preferencias["voz"].as<bool>()) cambiarVoz(true, false);
    if (preferencias["velocidad"].isNumber()) mando_.reglas.velocidad = preferencias["velocidad"].as<float>();
    // Neither true nor false means nothing was stored, and the rule keeps its default.
    if (preferencias["iman"].isTrue() || preferencias["iman"].isFalse()) mando_.reglas.iman = preferencias["iman"].as<bool>();
}

void EnlaceWeb::Atender(const Sesion::Manejador& m) {
    sesion_.Atender(m);
    // The handler may have ended the program; a refresh then could show again the windows that
    // Terminar hid.
    if (!sesion_.Terminado()) refrescar();
}

// Brings the whole page in line with the model, whatever changed. The windows are filled first and
// shown afterwards, and the timers follow the model last.
void EnlaceWeb::refrescar() {
    Programa& p = sesion_.programa();
    if (p.JuegoCreado()) juego_->Refrescar(sesion_, p.ventanas.Bloqueada(Ventana::Juego));
    // The ring marks the pad's pointer, so without a pad or with the game window hidden there is
    // none.
    juego_->PonerAnillo(hayMando_ && p.ventanas.Visible(Ventana::Juego) ? std::optional(mando_.Puntero()) : std::nullopt);
    diario_->Refrescar(p.diario);
    fin_->Refrescar(p.pistas.pedidas);
    primero_->Refrescar(p);
    partidas_->Refrescar(p.partidas);
    dibujarVentanas();
    sincronizarTemporizadores();
}

void EnlaceWeb::dibujarVentanas() {
    const Ventanas& vs = sesion_.programa().ventanas;
    for (Ventana v : kTodasLasVentanas) {
        VentanaWeb& w = ventana(v);
        const auto it = std::find(vs.aLaVista.begin(), vs.aLaVista.end(), v);
        // The place in `aLaVista` gives the layer: the third window lies at 14, which leaves 13
        // for the cover under it.
        if (it != vs.aLaVista.end()) w.Capa(kCapaDeVentanas + 2 * static_cast<int>(it - vs.aLaVista.begin()));
        w.Mostrar(it != vs.aLaVista.end());
    }
    // The page's boxes over every window, in the order the program's pile has them; the cover
    // just under the top of the pile.
    int capa = kCapaDeCajas, capaDeMensaje = capa, capaDePregunta = capa, capaDeTeclas = capa;
    std::optional<int> velo;
    // Each entry overwrites `velo`, so the cover ends under the last. With a modal window at 12
    // and a message box over it, `velo` is 12 and then 1002, and the cover lies at 1001, over the
    // window.
    for (const Bloqueo& b : vs.Pila()) {
        if (b.que == Bloqueo::Que::Ventana) {
            velo = kCapaDeVentanas + 2 * static_cast<int>(std::find(vs.aLaVista.begin(), vs.aLaVista.end(), b.ventana) - vs.aLaVista.begin());
            continue;
        }
        capa += 2;
        velo = capa;
        (b.que == Bloqueo::Que::Caja ? capaDeMensaje : b.cuadro == Cuadro::Teclas ? capaDeTeclas : capaDePregunta) = capa;
    }
    cajas_->Mensaje(vs.cajas.empty() ? nullptr : &vs.cajas.front(), capaDeMensaje);
    cajas_->Pregunta(vs.Abierto(Cuadro::Pregunta) ? &vs.pregunta : nullptr, capaDePregunta);
    cajas_->Teclas(vs.Abierto(Cuadro::Teclas), marca_, capaDeTeclas);
    cajas_->Velo(velo);
}

void EnlaceWeb::sincronizarTemporizadores() {
    const bool hayJuego = sesion_.programa().JuegoCreado();
    for (int i = 0; i < 3; ++i) {
        // `hayJuego` comes first because the game may be read only once it has been created.
        const bool activo = hayJuego && (sesion_.programa().juego().*kTemporizadores[i].modelo).enabled;
        // Enabling a running timer must not restart its period, or a frame would never come.
        if (activo && !temporizadores_[i]) temporizadores_[i] = emscripten_set_interval(kAlVencer[i], kTemporizadores[i].ms, nullptr);
        // A handle of 0 means that no interval runs, so it is reset together with the clearing;
        // otherwise the timer could not start again.
        if (!activo && temporizadores_[i]) {
            emscripten_clear_interval(temporizadores_[i]);
            temporizadores_[i] = 0;
        }
    }
}

VentanaWeb& EnlaceWeb::ventana(Ventana v) {
    // With no default, a compiler can warn when a new window has no case here.
    switch (v) {
        case Ventana::Primero: return primero_->ventana();
        case Ventana::Juego: return juego_->ventana();
        case Ventana::LibroAbierto: return diario_->ventana();
        case Ventana::CajaFuerte: return caja_->ventana();
        case Ventana::YasTa: return fin_->ventana();
        case Ventana::Partidas: return partidas_->ventana();
    }
    return primero_->ventana();
}

// Takes an event of the page: a focus only has its name said, then the page's boxes are tried,
// then the window called `nombre` among those on show. A name not on show does nothing.
void EnlaceWeb::Evento(const std::string& nombre, const std::string& control, const std::string& tipo, double x, double y,
                       int indice) {
    if (sesion_.Terminado()) return;
    if (tipo == "foco") {
        sesion_.NombreEnfocado(control);
        return;
    }
    // The page's own boxes first: they lie over everything.
    if (control == "Aceptar" && tipo == "clic") return Atender(ContestarCaja);
    if ((control == "Si" || control == "No") && tipo == "clic") {
        Atender([si = control == "Si"](Programa& p) { ContestarPregunta(p, si); });
        // "Sí" may have deleted an autosave: the browser's storage must lose it too.
        GuardarAlmacen();
        return;
    }
    if (control == "CerrarTeclas" && tipo == "clic") return Atender(CerrarTeclas);
    const Ventanas& vs = sesion_.programa().ventanas;
    for (Ventana v : vs.aLaVista) {
        if (NombreDeVentana(v) != nombre) continue;
        // A window under a modal one or a box takes no press, as on the desktop.
        if (vs.Bloqueada(v)) return;
        // The game gets every kind of event with its position, the saved games' list its own with
        // the row, and the other controls just clicks.
        if (v == Ventana::Juego) juego_->Evento(control, tipo, x, y, indice);
        else if (v == Ventana::Partidas && control == "lista") partidas_->EventoDeLista(tipo, indice);
        else if (tipo == "clic") ventana(v).Pulsado(control);
        // Leaving the loop is necessary: the handler may have opened or closed windows, and
        // `aLaVista` must not be walked any further after that.
        break;
    }
    // Moves come in streams, and GuardarAlmacen reads the saved files whole to compare them.
    if (tipo != "mover") GuardarAlmacen();
}

std::optional<Ambito> EnlaceWeb::ambito() { return sesion_.programa().ventanas.AmbitoDelTeclado(); }

// Escape on a box: "No" for the question, the box's one button for a message box.
void EnlaceWeb::cerrarAviso() {
    const auto b = sesion_.programa().ventanas.Encima();
    // Straight to the session, as Tecla and hacerDelMando refresh once the order is done.
    if (b && b->que == Bloqueo::Que::Cuadro && b->cuadro == Cuadro::Pregunta) sesion_.Atender([](Programa& p) { ContestarPregunta(p, false); });
    else sesion_.Atender(ContestarCaja);
}

// Returns whether the key was used here; false leaves it to the page. The same key may give
// another order in another window, so it is looked up in the present scope.
bool EnlaceWeb::Tecla(const std::string& nombre, bool repetida, bool soltada) {
    if (sesion_.Terminado()) return false;
    const auto orden = OrdenDeTecla(nombre, ambito());
    if (!orden) return false;
    // A key let go only ends "everything shown while it is held".
    if (soltada) {
        if (*orden != Orden::VerTodoMientras) return false;
        juego_->VerTodo(true, true);
        refrescar();
        return true;
    }
    if (*orden == Orden::DelBoton) {
        // The page's own ways with a button (Tab, Space), but the arrows walk the saved games.
        if (ambito() == Ambito::Partidas && (nombre == "Up" || nombre == "Down")) {
            partidas_->Mover(nombre == "Up" ? -1 : 1);
            return true;
        }
        // In the keys list the focus lies on a section, not on its button, so the key closes the
        // list from here.
        if (ambito() == Ambito::Teclas) {
            Atender(CerrarTeclas);
            return true;
        }
        return false;
    }
    hacer(*orden, nombre, repetida, soltada);
    // The order may have ended the program.
    if (!sesion_.Terminado()) refrescar();
    GuardarAlmacen();
    return true;
}

void EnlaceWeb::hacer(Orden o, const std::string& tecla, bool repetida, bool) {
    // What every front-end does alike is tried first; the cases below are those that need the
    // page.
    if (garrofo::Hacer(sesion_, o, tecla)) return;
    switch (o) {
        case Orden::VerTodoMientras:
            // A key held down repeats, and only its first press starts the showing; letting it go
            // is handled in Tecla.
            if (!repetida) juego_->VerTodo(true, false);
            break;
        case Orden::VerTodo: juego_->VerTodo(false, false); break;
        case Orden::SeccionAnterior: cajas_->MoverEnTeclas(-1, false); break;
        case Orden::SeccionSiguiente: cajas_->MoverEnTeclas(1, false); break;
        case Orden::PrimeraSeccion: cajas_->MoverEnTeclas(-1, true); break;
        case Orden::UltimaSeccion: cajas_->MoverEnTeclas(1, true); break;
        case Orden::PaginaArriba: cajas_->MoverEnTeclas(-3, false); break;
        case Orden::PaginaAbajo: cajas_->MoverEnTeclas(3, false); break;
        case Orden::Agrandar:
        case Orden::Achicar:
        case Orden::TamanoNormal: {
            const Cabe cabe = [this](double z, double parte) {
                return CabeElJuego(z, {0, static_cast<int>(kAltoDelTitulo)}, {static_cast<int>(ancho_), static_cast<int>(alto_)}, parte);
            };
            const PasoDeZoom paso = o == Orden::Agrandar ? AcercarZoom(zoom_, pantallaCompleta_, cabe)
                                    : o == Orden::Achicar ? AlejarZoom(zoom_, pantallaCompleta_)
                                                          : ZoomNormal(pantallaCompleta_);
            // An empty zoom means that it stays as it is, in full screen or at the last step:
            // nothing is stored, but the notice still says why.
            if (paso.zoom) {
                zoom_ = *paso.zoom;
                pagina().call<void>("guardarPreferencia", std::string("zoom"), zoom_);
                ponerZoom();
            }
            avisar(paso.aviso);
            break;
        }
        case Orden::PantallaCompleta: pagina().call<void>("cambiarPantallaCompleta"); break;
        case Orden::Voz: cambiarVoz(!sesion_.VozEncendida(), true); break;
        case Orden::BotonElegido: pulsarElEnfocado(); break;
        case Orden::CerrarAviso: cerrarAviso(); break;
        case Orden::CargarPartida:
            // A focused button goes before the list: with the focus on one, Enter presses that
            // button instead of loading the chosen game.
            if (!pulsarElEnfocado()) sesion_.Atender(CargarElegida);
            break;
        default: break;
    }
}

// Enter on a button presses it, as Space does.
bool EnlaceWeb::pulsarElEnfocado() {
    const val foco = Documento()["activeElement"];
    // In an HTML document `tagName` comes in capitals.
    if (foco.isNull() || foco["tagName"].as<std::string>() != "BUTTON") return false;
    // click() runs the page's listeners before it returns, so the program may have ended by the
    // next line; the callers of `hacer` look before they refresh.
    foco.call<void>("click");
    return true;
}

void EnlaceWeb::avisar(const std::string& texto) {
    cajas_->Avisar(texto);
    sesion_.Anunciar(texto);
}

void EnlaceWeb::cambiarVoz(bool encender, bool recordar) {
    // Kept first: a browser with no speech at all fails at once, and that failure forgets it again.
    if (recordar) pagina().call<void>("guardarPreferencia", std::string("voz"), encender);
    if (encender) {
        // Each turning on may fail anew, and says so anew.
        pagina().call<void>("prepararVoz");
        sesion_.EncenderVoz();
    } else {
        sesion_.ApagarVoz();
    }
}

// Speech failed in the browser: it is turned off and the player is told in a message box. The
// stored preference is written only when it was on.
void EnlaceWeb::SinVoz(const std::string& porque) {
    Atender([this, porque](Programa& p) {
        sesion_.ApagarVoz();
        // Not a choice of the player's: the next visit would only fail again.
        if (pagina().call<val>("preferencias")["voz"].as<bool>()) pagina().call<void>("guardarPreferencia", std::string("voz"), false);
        p.Mensaje(porque, "Aviso", Icono::Aviso);
    });
}

void EnlaceWeb::Pagina(double ancho, double alto, bool pantallaCompleta) {
    ancho_ = ancho;
    alto_ = alto;
    pantallaCompleta_ = pantallaCompleta;
    ponerZoom();
}

void EnlaceWeb::ponerZoom() {
    // `zoom_` keeps the player's step and only the factor shown shrinks, so a page made small and
    // then large again comes back to that step.
    const double z = ZoomEnLaPagina(zoom_, pantallaCompleta_, ancho_, alto_, kAltoDelTitulo);
    Documento()["documentElement"]["style"].call<void>("setProperty", std::string("--zoom"), std::to_string(z));
}

void EnlaceWeb::Importar(const std::string& bytes) {
    // `bytes` is held by reference, which relies on the handler running before Atender returns.
    Atender([&bytes](Programa& p) { ImportarPartida(p, bytes); });
    GuardarAlmacen();
}

void EnlaceWeb::AlIrse() {
    // The autosave goes first, so that the folder already holds it when it is compared and sent.
    Atender(AutoguardarAntesDeIrse);
    GuardarAlmacen();
}

// Puts away what is on show by telling each view directly, since the model may still list open
// windows and a refresh would draw them.
void EnlaceWeb::Terminar() {
    terminado_ = true;
    for (long& t : temporizadores_)
        if (t) emscripten_clear_interval(t), t = 0;
    for (Ventana v : kTodasLasVentanas) ventana(v).Mostrar(false);
    cajas_->Mensaje(nullptr, kCapaDeCajas);
    cajas_->Pregunta(nullptr, kCapaDeCajas);
    cajas_->Teclas(false, marca_, kCapaDeCajas);
    cajas_->Velo(std::nullopt);
    cajas_->Terminado();
    GuardarAlmacen();
}

void EnlaceWeb::MandoDentro(const std::string& id, bool usable) {
    if (sesion_.Terminado()) return;
    if (!usable) {
        // `second` is true just the first time this id is inserted, so a pad that cannot be used
        // is announced once and not at each connection.
        if (mandosAvisados_.insert(id).second) avisar(MandoQueNoSeSabeUsar(id));
        return;
    }
    hayMando_ = true;
    marca_ = MarcaDelMando(id);
    avisar(MandoConectado(id));
    refrescar();
}

void EnlaceWeb::MandoFuera() {
    if (!hayMando_ || sesion_.Terminado()) return;
    hayMando_ = false;
    // A pad that has gone sends no release of its view button, so the showing it may have held is
    // ended here.
    juego_->VerTodo(true, true);
    avisar(std::string(kMandoDesconectado));
    refrescar();
}

void EnlaceWeb::Boton(int indice, bool pulsado) {
    const auto b = BotonDelIndice(indice);
    if (!b || sesion_.Terminado()) return;
    // The view button shows every target while it is held, as Space does.
    if (!pulsado) {
        if (*b == BotonDelMando::Vista) {
            juego_->VerTodo(true, true);
            refrescar();
        }
        return;
    }
    // A button does the order the table gives it in the window in front, as a key of that window would.
    const auto donde = ambito();
    // With no scope there is no table to look the button up in.
    if (!donde) return;
    if (const Orden* o = OrdenDelBoton(*b, *donde)) hacerDelMando(*o);
    GuardarAlmacen();
}

void EnlaceWeb::Stick(double x, double y, double segundos) {
    const Programa& p = sesion_.programa();
    // The game window alone has the pointer, and only while nothing blocks it.
    if (sesion_.Terminado() || !hayMando_ || !p.ventanas.Visible(Ventana::Juego) || p.ventanas.Bloqueada(Ventana::Juego)) return;
    // Kept to compare after the move: a stick at rest, or a pointer already against an edge, then
    // costs no refresh.
    const Punto antes = mando_.Puntero();
    mando_.Mover({static_cast<float>(x), static_cast<float>(y)}, segundos, juego_->FilasEnTwips());
    if (sesion_.Terminado()) return;
    if (mando_.Puntero().x != antes.x || mando_.Puntero().y != antes.y) refrescar();
}

// Tries an order in turn as the pointer's, as the program's and as one of the pad's own here; what
// is left goes the way of a key.
void EnlaceWeb::hacerDelMando(Orden o) {
    if (mando_.Hacer(o, juego_->FilasEnTwips()) || garrofo::Hacer(sesion_, o)) {
        if (!sesion_.Terminado()) refrescar();
        return;
    }
    switch (o) {
        case Orden::VerTodoMientras: juego_->VerTodo(true, false); break;
        case Orden::BotonAnterior: moverFocoEntreBotones(-1); break;
        case Orden::BotonSiguiente: moverFocoEntreBotones(1); break;
        case Orden::FilaAnterior: partidas_->Mover(-1); break;
        case Orden::FilaSiguiente: partidas_->Mover(1); break;
        case Orden::PunteroMasRapido:
        case Orden::PunteroMasLento:
            mando_.reglas.velocidad = OtraVelocidad(mando_.reglas.velocidad, o == Orden::PunteroMasRapido ? 1 : -1);
            pagina().call<void>("guardarPreferencia", std::string("velocidad"), mando_.reglas.velocidad);
            avisar(VelocidadDelPuntero(mando_.reglas.velocidad));
            break;
        case Orden::CambiarIman:
            mando_.reglas.iman = !mando_.reglas.iman;
            pagina().call<void>("guardarPreferencia", std::string("iman"), mando_.reglas.iman);
            avisar(std::string(ImanDelPuntero(mando_.reglas.iman)));
            break;
        // Passed as a fresh press with no key name, since a button has neither a name of that kind
        // nor repeats.
        default: hacer(o, {}, false, false); break;
    }
    if (!sesion_.Terminado()) refrescar();
}

// The focus to the previous or next button on show of what is in front, round its end.
void EnlaceWeb::moverFocoEntreBotones(int paso) {
    const Ventanas& vs = sesion_.programa().ventanas;
    std::string donde;
    // A message box goes before a question or the keys list, and these before a window. When the
    // block on top is a modal window, the last branch takes the window in front.
    if (const auto b = vs.Encima(); b && b->que == Bloqueo::Que::Caja) donde = "#mensaje";
    else if (b && b->que == Bloqueo::Que::Cuadro) donde = b->cuadro == Cuadro::Teclas ? "#teclas" : "#pregunta";
    else if (const auto v = vs.EnFrente()) donde = "#" + std::string(NombreDeVentana(*v));
    if (donde.empty()) return;
    const val botones = pagina().call<val>("botonesDe", donde);
    const int n = botones["length"].as<int>();
    if (n == 0) return;
    int i = botones.call<int>("indexOf", Documento()["activeElement"]);
    // With the focus on none of them, it enters at the first or the last. The n is added because a
    // remainder can be negative: from 0 of 3 a step back gives -1, then 2.
    i = i < 0 ? (paso > 0 ? 0 : n - 1) : ((i + paso) % n + n) % n;
    botones[i].call<void>("focus");
}

// In the player's local time: 01:02:03 gives 3600 + 120 + 3 = 3723.
long EnlaceWeb::SegundosDesdeMedianoche() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
}

val EnlaceWeb::Estado() {
    val e = val::object();
    Programa& p = sesion_.programa();
    e.set("terminado", sesion_.Terminado());
    // Before a game exists the object holds `terminado` alone, so a reader must expect the other
    // fields to be missing.
    if (!p.JuegoCreado()) return e;
    const Juego& j = p.juego();
    e.set("pantalla", j.pantalla);
    e.set("brebaje", j.Brebaje);
    e.set("cogiLaLlave", j.CogiLaLlave);
    // True when none of the three walking timers is on in the model, whatever the browser's
    // intervals are doing.
    e.set("quieto", !j.Timer1.enabled && !j.TimerAndando.enabled && !j.AndandoAtras.enabled);
    return e;
}

}  // namespace garrofo::web
