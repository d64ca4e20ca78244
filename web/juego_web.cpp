/*
 * Draws the game window from the program's model and turns page events into calls on that model.
 * Evento wraps the matching program function in a closure and gives it to atender_, so the model
 * is changed only inside those closures. Refrescar goes the other way, copying captions, pictures,
 * the list and the reveal marks to the page. The list, the scene's name and the marks each keep a
 * record of what was last drawn and are rebuilt only when it differs. VerTodo only sets flags,
 * which take effect at the next Refrescar.
 */
#include "web/juego_web.h"

#include <algorithm>
#include <cmath>

#include "programa/pedir_pista.h"
#include "scenes/catalogo.h"
#include "scenes/lugares.h"
#include "vista/disposicion.h"
#include "vista/escala.h"
#include "vista/foco.h"
#include "vista/revelado.h"
#include "vista/verbos.h"

namespace garrofo::web {

namespace {

// The widths medir returns hold only for labels drawn in this same font.
constexpr const char* kFuenteDeRotulo = "bold 11px \"Liberation Sans\", Arial, sans-serif";

// Without a picture the element gets an empty file name and the unzoomed size of its place in the
// layout, so a null `d` is a normal case.
void ponerDibujo(Elemento& e, const Dibujo* d, const Sitio& sinDibujo) {
    if (!d) {
        const Tamano t = TamanoSinZoom(sinDibujo);
        e.Dibujo({}, t.ancho, t.alto, false);
        return;
    }
    e.Dibujo(std::string(d->archivo), d->ancho, d->alto, d->espejo);
}

// A name's size in the reveal's labels, measured by the page.
Tamano medir(std::string_view nombre) {
    // The canvas is made at the first call, never joins the page, and serves all later
    // measurements with the font set once.
    static val contexto = [] {
        val c = Documento().call<val>("createElement", std::string("canvas")).call<val>("getContext", std::string("2d"));
        c.set("font", kFuenteDeRotulo);
        return c;
    }();
    const double ancho = contexto.call<val>("measureText", std::string(nombre))["width"].as<double>();
    // Rounded up so the label is never narrower than its text: a width of 40.2 gives 41. The
    // height is fixed.
    return {static_cast<int>(std::ceil(ancho)), 13};
}

std::string px(int v) { return std::to_string(v) + "px"; }

void colocar(val e, const Rectangulo& r) { Colocar(e, r.x, r.y, r.ancho, r.alto); }

}  // namespace

// The handlers set here capture `this`, so the object has to stay at its address for as long as v_
// can call them. Each has two layers: the outer one runs on the click, the inner one when atender_
// supplies the program.
JuegoWeb::JuegoWeb(val escenario, Atender atender)
    : v_(Ventana::Juego, DisposicionJuego(), escenario), atender_(std::move(atender)) {
    for (const VerboDelJuego& v : kVerbos) {
        ponerDibujo(v_[v.control], &DibujoDe(v.figura), ControlDe(DisposicionJuego(), v.control).sitio);
        const Verbo verbo = v.verbo;
        v_.AlPulsar(v.control, [this, verbo] { atender_([verbo](Programa& p) { PulsarVerbo(p, verbo); }); });
    }
    for (const auto& [control, figura] : {std::pair{"Siguiente", Figura::Siguiente}, std::pair{"PalMenu", Figura::Menu},
                                          std::pair{"PalPista", Figura::Pista}, std::pair{"Virgen", Figura::Virgen},
                                          std::pair{"Fantasma", Figura::Fantasma}})
        ponerDibujo(v_[control], &DibujoDe(figura), ControlDe(DisposicionJuego(), control).sitio);
    v_.AlPulsar("Siguiente", [this] { atender_([](Programa& p) { PulsarSiguiente(p.juego()); }); });
    v_.AlPulsar("PalMenu", [this] { atender_([](Programa& p) { PulsarPalMenu(p); }); });
    v_.AlPulsar("PalPista", [this] { atender_(PedirPista); });
    v_.AlPulsar("cerrar", [this] { atender_([](Programa& p) { CerrarJuego(p); }); });

    // The marks lie over the scene picture and let every press through to it.
    revelado_ = Crear("div", v_["Image1"].el()["parentNode"], "revelado");
    revelado_["classList"].call<void>("add", std::string("revelado"));
    // The layer starts hidden to agree with an empty marcas_: while there are no marks the key is
    // empty too, and ponerRevelado returns before touching the layer.
    revelado_.set("hidden", true);
    revelado_.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));

    val anillo = Crear("div", v_["Image1"].el()["parentNode"], "punteroDelMando");
    anillo.set("className", "anillo");
    anillo.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    anillo_ = Elemento(anillo);
    anillo_.Visible(false);
}

// Gives one rectangle per list entry, in list order, in twips. The entries' offsets are added to
// the list's own, which is right only while the list is their offset parent, that is, a positioned
// element.
std::vector<Recuadro> JuegoWeb::FilasEnTwips() {
    std::vector<Recuadro> v;
    val lista = v_["objetos"].el();
    const double x = lista["offsetLeft"].as<double>() + lista["clientLeft"].as<double>();
    const double y = lista["offsetTop"].as<double>() + lista["clientTop"].as<double>();
    const double arriba = lista["scrollTop"].as<double>(), alto = lista["clientHeight"].as<double>();
    for (Elemento& e : entradas_) {
        // A row scrolled out of the list's view is not there to point at.
        const double t = e.el()["offsetTop"].as<double>() - arriba, h = e.el()["offsetHeight"].as<double>();
        if (t + h <= 0 || t >= alto) {
            // Right and bottom come before left and top, so no point lies inside. The slot is
            // still filled to keep each rectangle at its entry's index.
            v.push_back({1, 1, 0, 0});
            continue;
        }
        const double l = e.el()["offsetLeft"].as<double>(), w = e.el()["offsetWidth"].as<double>();
        // A row partly scrolled out is cut to the visible part, and the edges are inclusive
        // pixels. With t = -5, h = 20 and alto = 100, it runs from y + 0 to y + 14.
        v.push_back({ATwips(x + l), ATwips(y + std::max(t, 0.0)), ATwips(x + l + w - 1), ATwips(y + std::min(t + h, alto) - 1)});
    }
    return v;
}

// The point comes in twips and the ring moves in pixels. With no point it is hidden and keeps its
// last place.
void JuegoWeb::PonerAnillo(std::optional<Punto> p) {
    anillo_.Visible(p.has_value());
    if (p) anillo_.Mover(p->x / kTwipsPorPixel, p->y / kTwipsPorPixel);
}

// The result tells whether this control takes this kind of event, not whether the game did
// anything with it.
bool JuegoWeb::Evento(const std::string& control, const std::string& tipo, double x, double y, int indice) {
    const float tx = ATwips(x), ty = ATwips(y);
    if (tipo == "toque") return tocar(control, tx, ty);
    // Any press, on whatever control, drops what toques_ keeps from earlier taps.
    if (tipo == "pulsar") toques_.Olvidar();
    if (control == "Image1") {
        if (tipo == "pulsar") atender_([=](Programa& p) { PulsarEscena(p, tx, ty); });
        else if (tipo == "mover") atender_([=](Programa& p) { MoverSobreEscena(p.juego(), tx, ty); });
        else return false;
        return true;
    }
    for (const auto& [nombre, actor] : {std::pair{"Virgen", Actor::Virgen}, std::pair{"Fantasma", Actor::Fantasma}}) {
        if (control != nombre) continue;
        // The closures carry their own copy of the actor, since the pair it comes from lasts only
        // as long as the loop.
        const Actor a = actor;
        if (tipo == "pulsar") atender_([a](Programa& p) { PulsarActor(p, a); });
        else if (tipo == "mover") atender_([a](Programa& p) { MoverSobreActor(p.juego(), a); });
        else return false;
        return true;
    }
    if (control == "objetos") {
        // A negative index names no row, so nothing is sent to the game.
        if (tipo != "clic" || indice < 0) return false;
        atender_([indice](Programa& p) { ElegirDeLista(p, indice); });
        return true;
    }
    // The remaining controls, verbs included, answer only to a click, through the handlers the
    // constructor registered.
    return tipo == "clic" && v_.Pulsado(control);
}

// Buttons, verbs and the list act on the first tap; the scene and the actors name what is under
// the finger first.
bool JuegoWeb::tocar(const std::string& control, float x, float y) {
    const bool escena = control == "Image1";
    if (!escena && control != "Virgen" && control != "Fantasma") return false;
    // For the scene this also comes out as Fantasma, but then it is not read.
    const Actor a = control == "Virgen" ? Actor::Virgen : Actor::Fantasma;
    atender_([=, this](Programa& p) {
        Juego& j = p.juego();
        if (escena) MoverSobreEscena(j, x, y);
        else MoverSobreActor(j, a);
        // The move above has just set the caption, so the question must be asked after it and
        // inside the closure. On a refusal the tap has only named the thing; otherwise the same
        // tap also presses it.
        if (!toques_.Pulsa(j.muestra.caption)) return;
        if (escena) PulsarEscena(p, x, y);
        else PulsarActor(p, a);
    });
    return true;
}

void JuegoWeb::Refrescar(Sesion& s, bool bloqueada) {
    const Juego& j = s.programa().juego();
    for (const auto& [nombre, e] : {std::pair{"acciones", &j.acciones}, std::pair{"muestra", &j.muestra},
                                    std::pair{"resultado", &j.resultado}, std::pair{"Resultado2", &j.Resultado2},
                                    std::pair{"pista", &j.pista}, std::pair{"Label1", &j.Label1}}) {
        v_[nombre].Texto(e->caption);
        v_[nombre].Visible(e->visible);
    }
    for (const auto& [nombre, im] : {std::pair{"Image1", &j.Image1}, std::pair{"Image3", &j.Image3},
                                     std::pair{"Virgen", &j.Virgen}, std::pair{"Fantasma", &j.Fantasma},
                                     std::pair{"Siguiente", &j.Siguiente}, std::pair{"PalMenu", &j.PalMenu},
                                     std::pair{"PalPista", &j.PalPista}})
        v_[nombre].Visible(im->visible);
    // `imagen` is a pointer to a member of Juego, so one loop can read a different picture for
    // each verb.
    for (const VerboDelJuego& v : kVerbos) v_[v.control].Visible((j.*v.imagen).visible);

    ponerDibujo(v_["Image1"], DibujoDe(j.Image1.picture), ControlDe(DisposicionJuego(), "Image1").sitio);
    // A screen reader names the scene picture by the scene on show.
    if (const std::string lugar(NombreDeLugar(j.pantalla)); lugar != lugar_) {
        lugar_ = lugar;
        v_["Image1"].Atributo("aria-label", lugar);
    }
    ponerDibujo(v_["Image3"], DibujoDe(j.Image3.picture), ControlDe(DisposicionJuego(), "Image3").sitio);
    // Image3 is placed again at each refresh because its position comes from the model, in twips,
    // and not from the layout.
    v_["Image3"].Mover(APixeles(j.Image3.left), APixeles(j.Image3.top));

    // A visible Siguiente is taken to mean a dialogue is on. This has to be set before
    // ponerRevelado, which reads it below.
    dialogo_ = j.Siguiente.visible;
    const Objetivo* enfocado = s.Enfocado();
    // The focused target points into the vector Objetivos returns, so the subtraction gives its
    // index; -1 stands for no focus.
    const int e = enfocado ? static_cast<int>(enfocado - s.Objetivos().data()) : -1;
    refrescarLista(j.objetos, EntradaEnfocada(s.Objetivos(), e));
    ponerRevelado(s, bloqueada);
}

void JuegoWeb::refrescarLista(const Lista& l, int enfocada) {
    val lista = v_["objetos"].el();
    if (textos_ != l.entries) {
        textos_ = l.entries;
        // Emptying the text also removes the old rows from the page, and entradas_ must be cleared
        // with them.
        lista.set("textContent", "");
        entradas_.clear();
        for (size_t i = 0; i < textos_.size(); ++i) {
            val li = Crear("li", lista);
            li.call<void>("setAttribute", std::string("role"), std::string("option"));
            // The row's number, counted from 0 as in the model's entries, travels on the element
            // itself.
            li["dataset"].set("indice", static_cast<int>(i));
            li.set("textContent", textos_[i]);
            entradas_.emplace_back(li);
        }
        // New rows carry no marks, so both records are set to -2, which is no row's index. The two
        // blocks below then run even when the selection or focus is the same number as before.
        seleccion_ = enfocada_ = -2;
    }
    if (l.selected != seleccion_) {
        seleccion_ = l.selected;
        for (size_t i = 0; i < entradas_.size(); ++i)
            entradas_[i].Atributo("aria-selected", static_cast<int>(i) == seleccion_ ? "true" : "false");
    }
    // The focused entry is ringed apart from the selection, which is the game's last pick.
    if (enfocada != enfocada_) {
        enfocada_ = enfocada;
        for (size_t i = 0; i < entradas_.size(); ++i)
            entradas_[i].el()["classList"].call<void>("toggle", std::string("enfocada"), static_cast<int>(i) == enfocada);
    }
}

// With `mientras` the names show while a key is held: its press sets espacio_ and its release
// clears it. Without it each call flips fijado_ and `soltada` is ignored, so calling on both press
// and release would undo itself.
void JuegoWeb::VerTodo(bool mientras, bool soltada) {
    if (mientras) espacio_ = !soltada;
    else fijado_ = !fijado_;
}

void JuegoWeb::ponerRevelado(Sesion& s, bool bloqueada) {
    const std::vector<Objetivo>& objetivos = s.Objetivos();
    const Objetivo* f = s.Enfocado();
    const int enfocado = f ? static_cast<int>(f - objetivos.data()) : -1;
    const bool todos = RevelarTodos(espacio_, fijado_, dialogo_);
    const bool algo = RevelarAlgo(objetivos, enfocado, todos, bloqueada);

    const Juego& j = s.programa().juego();
    const Dibujo* escena = DibujoDe(j.Image1.picture);
    // Without a picture the control's unzoomed layout size stands in, so the marks still have an
    // area to be placed in.
    const Tamano imagen = escena ? Tamano{escena->ancho, escena->alto} : TamanoSinZoom(ControlDe(DisposicionJuego(), "Image1").sitio);
    const auto origen = [&](Actor a) {
        // Actor positions are in window twips, while marks count from the scene's corner in
        // pixels. With left at 1500 and the corner at 300, the 1200 twips between them are
        // converted.
        const Imagen& im = a == Actor::Virgen ? j.Virgen : j.Fantasma;
        return PuntoEnPixeles{APixeles(im.left - kEsquinaDeLaEscena.left), APixeles(im.top - kEsquinaDeLaEscena.top)};
    };
    const std::vector<MarcaDeRevelado> marcas =
        algo ? MarcasDelRevelado(objetivos, enfocado, todos, imagen, origen, medir) : std::vector<MarcaDeRevelado>{};

    // Rebuilt only when it shows something new: a walk's steps leave it alone.
    std::string clave;
    // Each mark adds a piece such as "puerta|10,20,4,1;". Only these fields are compared, so
    // anything new that should cause a redraw has to join the key.
    for (const MarcaDeRevelado& m : marcas)
        clave += m.nombre + '|' + std::to_string(m.rectangulo.x) + ',' + std::to_string(m.rectangulo.y) + ',' +
                 std::to_string(m.rotulo.x) + ',' + std::to_string(m.enfocada) + ';';
    if (clave == marcas_) return;
    marcas_ = clave;

    const Rectangulo sitio = PixelesDe(ControlDe(DisposicionJuego(), "Image1").sitio);
    // The layer takes the picture's own size at the scene's place, and the marks are its children,
    // so their coordinates count from the picture's corner.
    Colocar(revelado_, sitio.x, sitio.y, imagen.ancho, imagen.alto);
    revelado_.set("textContent", "");
    revelado_.set("hidden", marcas.empty());
    // Each mark becomes three sibling elements: a frame, a dot or exit sign at its centre, and a
    // label. Focus adds a class to all three.
    for (const MarcaDeRevelado& m : marcas) {
        val marco = Crear("div", revelado_);
        marco.set("className", m.enfocada ? "marca enfocada" : "marca");
        colocar(marco, m.rectangulo);
        val punto = Crear("div", revelado_);
        punto.set("className", std::string(m.salida ? "salida" : "punto") + (m.enfocada ? " enfocada" : ""));
        punto["style"].set("left", px(m.centro.x));
        punto["style"].set("top", px(m.centro.y));
        val rotulo = Crear("div", revelado_);
        rotulo.set("className", m.enfocada ? "rotulo enfocada" : "rotulo");
        rotulo.set("textContent", m.nombre);
        colocar(rotulo, m.rotulo);
    }
}

}  // namespace garrofo::web
