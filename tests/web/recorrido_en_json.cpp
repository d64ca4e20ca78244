// The walkthrough (tests/comun/recorrido.h) for the browser tests, as JSON on standard output:
// each move as the clicks and keys a player makes (the verb's control and key, the scene points
// that pick the thing, the actor, the inventory entry, the dialogue's presses, the diary's
// buttons, the safe's combination, the end window's button) and what must hold after it. The
// same moves are played here on the core, checked against the table, and the saved game's bytes
// are written after the chosen moves into the folder given, for the browser's exports to be
// compared with byte for byte. Exits non-zero when the core does not follow the table.
//
//   recorrido_en_json <folder for the saves>
//   recorrido_en_json --voz    a short play with reading aloud on, and every text said
//   recorrido_en_json --disposicion   the windows' layout tables in pixels at 1x, and the scenes' pictures
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "programa/acciones.h"
#include "programa/primero.h"
#include "save/partida.h"
#include "programa/ventanas_laterales.h"
#include "scenes/catalogo.h"
#include "scenes/objetivos.h"
#include "side/caja.h"
#include "side/diario.h"
#include "tests/comun/recorrido.h"
#include "tests/core/fake_toolkit.h"
#include "vista/disposicion.h"
#include "vista/escala.h"
#include "vista/verbos.h"

namespace garrofo {
namespace {

using recorrido::Jugada;
using recorrido::Paso;

// The moves after which the saved game is written, numbered from 1: a first find, the ghost's
// dialogue, the diary read, the safe opened, the brew made, the moon's brew.
const std::set<size_t> kHitos = {2, 13, 17, 23, 30, 33};
// Points offered per scene press: the browser takes the first no element of its own covers.
constexpr int kPuntosPorCosa = 6;

std::string Json(std::string_view s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            case '\t': r += "\\t"; break;
            default:
                if (c < 0x20) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\u%04x", c);
                    r += b;
                } else {
                    r += static_cast<char>(c);
                }
        }
    }
    return r + "\"";
}

template <class Lista>
std::string JsonLista(const Lista& v) {
    std::string r = "[";
    for (const auto& s : v) r += (r.size() > 1 ? ", " : "") + Json(s);
    return r + "]";
}

constexpr std::string_view kJugadas[] = {"Ir", "Verbo", "UsarCon", "Conversacion", "Diario", "Caja", "Tirar"};

// ---- where a press on the scene picture is not taken by a control over it

struct Encima {
    std::string_view control;
    bool (*visible)(const Juego&);
    const Imagen* (*imagen)(const Juego&);  // a picture that stands where the game puts it
};

template <auto M>
bool visible(const Juego& j) { return (j.*M).visible; }
template <auto M>
const Imagen* imagenDe(const Juego& j) { return &(j.*M); }
bool siempre(const Juego&) { return true; }

// The game window's controls over the scene picture, with what says each is on show.
const Encima kEncima[] = {
    {"objetos", siempre, nullptr},
    {"pista", visible<&Juego::pista>, nullptr},
    {"Fantasma", visible<&Juego::Fantasma>, imagenDe<&Juego::Fantasma>},
    {"Virgen", visible<&Juego::Virgen>, imagenDe<&Juego::Virgen>},
    {"PalMenu", visible<&Juego::PalMenu>, nullptr},
    {"PalPista", visible<&Juego::PalPista>, nullptr},
    {"Siguiente", visible<&Juego::Siguiente>, nullptr},
    {"Resultado2", visible<&Juego::Resultado2>, nullptr},
    {"resultado", visible<&Juego::resultado>, nullptr},
    {"Label1", visible<&Juego::Label1>, nullptr},
    {"Image3", visible<&Juego::Image3>, imagenDe<&Juego::Image3>},
};

const Dibujo* dibujoDe(std::string_view control, const Imagen& im) {
    if (control == "Virgen") return &DibujoDe(Figura::Virgen);
    if (control == "Fantasma") return &DibujoDe(Figura::Fantasma);
    return DibujoDe(im.picture);
}

// The point of the picture (twips from its corner) lies under none of the controls on show.
bool Libre(const Juego& j, Punto p) {
    const float x = p.x + static_cast<float>(kEsquinaDeLaEscena.left);
    const float y = p.y + static_cast<float>(kEsquinaDeLaEscena.top);
    for (const Encima& e : kEncima) {
        if (!e.visible(j)) continue;
        Sitio s = ControlDe(DisposicionJuego(), e.control).sitio;
        if (e.imagen) {
            const Imagen& im = *e.imagen(j);
            s.left = static_cast<int>(im.left);
            s.top = static_cast<int>(im.top);
            if (const Dibujo* d = dibujoDe(e.control, im)) {
                s.width = d->ancho * static_cast<int>(kTwipsPorPixel);
                s.height = d->alto * static_cast<int>(kTwipsPorPixel);
            }
        }
        // The slack of a pixel: the browser's rounding of a control's edge.
        const float margen = kTwipsPorPixel;
        if (x >= s.left - margen && x < s.left + s.width + margen && y >= s.top - margen && y < s.top + s.height + margen)
            return false;
    }
    return true;
}

// Points that pick `nombre` in the scene on show, free ones first, each once.
std::vector<Punto> PuntosDe(const Juego& j, std::string_view nombre) {
    std::vector<Punto> v;
    auto nuevo = [&](Punto p) {
        for (const Punto& q : v)
            if (q.x == p.x && q.y == p.y) return false;
        return true;
    };
    for (bool soloLibres : {true, false}) {
        while (static_cast<int>(v.size()) < kPuntosPorCosa) {
            const auto p = PuntoQueElige(j, nombre, [&](Punto p) { return nuevo(p) && (!soloLibres || Libre(j, p)); });
            if (!p) break;
            v.push_back(*p);
        }
    }
    return v;
}

std::string JsonPuntos(const std::vector<Punto>& v) {
    std::ostringstream o;
    o << "[";
    for (size_t i = 0; i < v.size(); ++i) o << (i ? ", " : "") << "[" << v[i].x << ", " << v[i].y << "]";
    o << "]";
    return o.str();
}

// ---- the key table

constexpr std::string_view kAmbitos[] = {"Juego", "Todas", "Teclas", "Diario", "Caja", "Fin", "Menu", "Partidas", "Avisos"};
static_assert(std::size(kAmbitos) == static_cast<size_t>(Ambito::Avisos) + 1, "a name for every window");
constexpr std::string_view kOrdenes[] = {
    "IrA", "Mirar", "Hablar", "Coger", "Usar", "Siguiente", "Anterior", "CambiarDeGrupo", "PrimerObjetivo",
    "UltimoObjetivo", "Letra", "Intro", "Menu", "Pista", "PaginaAnterior", "PaginaSiguiente", "YaLoHeLeido",
    "NiPutaIdea", "Fin", "CerrarPartidas", "MoverPuntero", "PulsarPuntero", "PunteroSiguiente", "PunteroAnterior",
    "VerboAnterior", "VerboSiguiente", "VerTodoMientras", "VerTodo", "Teclas", "SeccionAnterior",
    "SeccionSiguiente", "PrimeraSeccion", "UltimaSeccion", "PaginaArriba", "PaginaAbajo", "Agrandar", "Achicar",
    "TamanoNormal", "PantallaCompleta", "Voz", "BotonElegido", "DelBoton", "CargarPartida", "BorrarPartida",
    "BotonAnterior", "BotonSiguiente", "FilaAnterior", "FilaSiguiente", "CerrarTeclas", "CerrarAviso",
    "PunteroMasRapido", "PunteroMasLento", "CambiarIman",
};
static_assert(std::size(kOrdenes) == static_cast<size_t>(Orden::CambiarIman) + 1, "a name for every order");

std::string JsonTeclas() {
    std::string r = "[";
    for (const Accion& a : Acciones())
        for (const Atajo& t : a.atajos) {
            if (static_cast<size_t>(t.orden) >= std::size(kOrdenes)) continue;
            r += std::string(r.size() > 1 ? ",\n    " : "") + "{\"ambito\": " + Json(kAmbitos[static_cast<size_t>(a.ambito)]) +
                 ", \"tecla\": " + Json(t.tecla) + ", \"orden\": " + Json(kOrdenes[static_cast<size_t>(t.orden)]) + "}";
        }
    return r + "]";
}

// ---- playing on the core

struct Fallo {
    std::string que;
};

void exigir(bool bien, const std::string& que) {
    if (!bien) throw Fallo{que};
}

void esperar(Juego& j) {
    for (int i = 0; i < 2000 && j.Timer1.enabled; ++i) {
        PasoDeCamino(j);
        if (j.TimerAndando.enabled) TickAndando(j);
        if (j.AndandoAtras.enabled) TickAndandoAtras(j);
    }
}

Actor actorLlamado(std::string_view nombre) {
    for (Actor a : {Actor::Virgen, Actor::Fantasma})
        if (NombreDeActor(a) == nombre) return a;
    throw Fallo{std::string(nombre) + " is no actor"};
}

void escena(test::Banco& b, std::string_view nombre, const std::vector<Punto>& puntos) {
    exigir(!puntos.empty(), "no point picks " + std::string(nombre) + " in scene " + std::to_string(b.j().pantalla));
    PulsarEscena(b.p, puntos.front().x, puntos.front().y);
}

void lista(test::Banco& b, std::string_view item) {
    const auto& e = b.j().objetos.entries;
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i] == item) return ElegirDeLista(b.p, static_cast<int>(i));
    throw Fallo{std::string(item) + " is not in the inventory"};
}

// The move on the core, with the player's hand in any window it opens.
void jugar(test::Banco& b, const Paso& paso, const std::vector<Punto>& puntos) {
    bool abierta = false;
    switch (paso.jugada) {
        case Jugada::Ir:
        case Jugada::Verbo:
            PulsarVerbo(b.p, paso.verbo);
            escena(b, paso.cosa, puntos);
            break;
        case Jugada::UsarCon:
            PulsarVerbo(b.p, paso.verbo);
            escena(b, paso.cosa, puntos);
            lista(b, paso.objeto);
            break;
        case Jugada::Conversacion:
            PulsarVerbo(b.p, paso.verbo);
            PulsarActor(b.p, actorLlamado(paso.cosa));
            for (int i = 0; i < recorrido::kSiguientesDelFantasma; ++i) {
                exigir(b.j().Siguiente.visible, "the dialogue ended early");
                PulsarSiguiente(b.j());
            }
            exigir(!b.j().Siguiente.visible, "the dialogue goes on");
            break;
        case Jugada::Diario:
            b.tk.enModal = [&](Ventana v) {
                abierta = v == Ventana::LibroAbierto;
                for (int pagina = 2; pagina <= recorrido::kPaginasDelDiario; ++pagina) PulsarSiguientePagina(b.p.diario);
                PulsarYaLoHeLeido(b.p);
            };
            PulsarVerbo(b.p, paso.verbo);
            lista(b, paso.objeto);
            break;
        case Jugada::Caja:
            b.tk.enModal = [&](Ventana v) {
                abierta = v == Ventana::CajaFuerte;
                for (Simbolo s : recorrido::kCombinacion) PulsarSimbolo(b.p, s);
            };
            PulsarVerbo(b.p, paso.verbo);
            escena(b, paso.cosa, puntos);
            break;
        case Jugada::Tirar:
            b.tk.enModal = [&](Ventana v) {
                abierta = v == Ventana::YasTa;
                PulsarFin(b.p);
            };
            PulsarVerbo(b.p, paso.verbo);
            lista(b, paso.objeto);
            PulsarActor(b.p, actorLlamado(paso.cosa));
            break;
    }
    b.tk.enModal = nullptr;
    if (paso.jugada == Jugada::Diario || paso.jugada == Jugada::Caja || paso.jugada == Jugada::Tirar)
        exigir(abierta, "the move's window did not open");
    esperar(b.j());
}

void comprobar(const Juego& j, const Paso& paso) {
    exigir(j.pantalla == paso.escena, "in scene " + std::to_string(j.pantalla));
    for (std::string_view item : paso.ganados) {
        bool tiene = false;
        for (const std::string& e : j.objetos.entries) tiene |= e == item;
        exigir(tiene, std::string(item) + " is not held");
    }
    if (paso.cuentas)
        exigir(j.Brebaje == paso.cuentas->brebaje && j.CogiLaLlave == paso.cuentas->cogiLaLlave, "counters differ");
    if (paso.inventario) exigir(j.objetos.entries == *paso.inventario, "inventory differs");
    if (paso.respuesta) exigir(j.resultado.caption == *paso.respuesta, "reply differs");
}

// What the move asks of the browser, and what must hold after it.
std::string JsonPaso(size_t n, const Paso& paso, const std::vector<Punto>& puntos, const Juego& j,
                     const std::string& partida) {
    std::ostringstream o;
    o << "{\"n\": " << n + 1 << ", \"descripcion\": " << Json(recorrido::Describir(n, paso))
      << ", \"jugada\": " << Json(kJugadas[static_cast<size_t>(paso.jugada)])
      << ", \"verbo\": " << Json(VerboDe(paso.verbo).control) << ", \"cosa\": " << Json(paso.cosa)
      << ", \"objeto\": " << Json(paso.objeto) << ", \"puntos\": " << JsonPuntos(puntos);
    if (paso.jugada == Jugada::Conversacion) o << ", \"siguientes\": " << recorrido::kSiguientesDelFantasma;
    if (paso.jugada == Jugada::Diario) {
        std::vector<std::string_view> botones(recorrido::kPaginasDelDiario - 1, "Command2");
        botones.push_back("Command1");
        o << ", \"botones\": " << JsonLista(botones);
    }
    if (paso.jugada == Jugada::Caja) {
        std::vector<std::string_view> botones;
        for (Simbolo s : recorrido::kCombinacion) botones.push_back(recorrido::ControlDelSimbolo(s));
        o << ", \"botones\": " << JsonLista(botones);
    }
    if (paso.jugada == Jugada::Tirar) o << ", \"botones\": [\"Command1\"]";
    o << ",\n   \"despues\": {\"escena\": " << paso.escena << ", \"ganados\": " << JsonLista(paso.ganados)
      << ", \"inventario\": " << JsonLista(j.objetos.entries) << ", \"brebaje\": " << j.Brebaje
      << ", \"cogiLaLlave\": " << j.CogiLaLlave;
    if (paso.respuesta) o << ", \"respuesta\": " << Json(*paso.respuesta);
    o << "}";
    if (!partida.empty()) o << ", \"partida\": " << Json(partida);
    o << "}";
    return o.str();
}

// "Jugar", reading aloud turned on (Ctrl L), then a look at the moon and a walk to the graveyard,
// each event through the session as a front-end sends it: the moves and what the voice was given.
int ConVoz() {
    test::Banco b;
    b.s.Atender(PulsarJugar);
    b.s.EncenderVoz();
    std::string pasos;
    const std::pair<Verbo, std::string_view> jugadas[] = {{Verbo::Mirar, "Luna"}, {Verbo::Abrir, "Cementerio"}};
    for (const auto& [verbo, cosa] : jugadas) {
        const std::vector<Punto> puntos = PuntosDe(b.j(), cosa);
        if (puntos.empty()) {
            std::fprintf(stderr, "no point picks %s\n", std::string(cosa).c_str());
            return 1;
        }
        b.s.Atender([v = verbo](Programa& p) { PulsarVerbo(p, v); });
        b.s.Atender([p = puntos.front()](Programa& pr) { PulsarEscena(pr, p.x, p.y); });
        b.s.Atender([](Programa& p) { esperar(p.juego()); });
        pasos += std::string(pasos.empty() ? "" : ", ") + "{\"verbo\": " + Json(VerboDe(verbo).control) +
                 ", \"cosa\": " + Json(cosa) + ", \"puntos\": " + JsonPuntos(puntos) + "}";
    }
    std::vector<std::string> dicho;
    for (const std::string& d : b.voz.dicho) dicho.push_back(d.substr(2));  // without the way it was queued
    std::printf("{\"pasos\": [%s],\n \"dicho\": %s}\n", pasos.c_str(), JsonLista(dicho).c_str());
    return 0;
}

constexpr std::string_view kTipos[] = {"Imagen", "Etiqueta", "Lista", "Boton"};

int Disposiciones() {
    FijarZoom(1);
    const std::pair<std::string_view, const Disposicion*> ventanas[] = {
        {"Primero", &DisposicionPrimero()}, {"Juego", &DisposicionJuego()},   {"LibroAbierto", &DisposicionDiario()},
        {"CajaFuerte", &DisposicionCaja()}, {"YasTa", &DisposicionFin()},     {"Partidas", &DisposicionPartidas()},
    };
    std::ostringstream o;
    o << "{\"ventanas\": {";
    for (size_t i = 0; i < std::size(ventanas); ++i) {
        const Disposicion& d = *ventanas[i].second;
        const Tamano t = TamanoSinZoom(d.cliente);
        o << (i ? ",\n  " : "\n  ") << Json(ventanas[i].first) << ": {\"titulo\": " << Json(d.titulo)
          << ", \"ancho\": " << t.ancho << ", \"alto\": " << t.alto << ", \"controles\": [";
        for (size_t k = 0; k < d.controles.size(); ++k) {
            const Control& c = d.controles[k];
            const Rectangulo r = PixelesDe(c.sitio);
            o << (k ? ",\n    " : "\n    ") << "{\"nombre\": " << Json(c.nombre) << ", \"tipo\": "
              << Json(kTipos[static_cast<size_t>(c.tipo)]) << ", \"x\": " << r.x << ", \"y\": " << r.y
              << ", \"ancho\": " << r.ancho << ", \"alto\": " << r.alto << ", \"texto\": " << Json(c.texto) << "}";
        }
        o << "]}";
    }
    o << "},\n \"escenas\": {";
    for (int n = 1; n <= 12; ++n) {
        const Dibujo* d = DibujoDe(HolderDeEscena(n));
        o << (n > 1 ? ", " : "") << "\"" << n << "\": {\"archivo\": " << Json(d->archivo) << ", \"ancho\": " << d->ancho
          << ", \"alto\": " << d->alto << "}";
    }
    o << "}}\n";
    std::fputs(o.str().c_str(), stdout);
    return 0;
}

int Principal(const std::filesystem::path& carpeta) {
    std::filesystem::create_directories(carpeta);
    test::Banco b;
    PulsarJugar(b.p);

    std::string pasos;
    const auto& tabla = recorrido::Pasos();
    for (size_t n = 0; n < tabla.size(); ++n) {
        const Paso& paso = tabla[n];
        try {
            const bool enEscena = paso.jugada == Jugada::Ir || paso.jugada == Jugada::Verbo ||
                                  paso.jugada == Jugada::UsarCon || paso.jugada == Jugada::Caja;
            const std::vector<Punto> puntos = enEscena ? PuntosDe(b.j(), paso.cosa) : std::vector<Punto>{};
            jugar(b, paso, puntos);
            comprobar(b.j(), paso);
            std::string partida;
            if (kHitos.count(n + 1)) {
                partida = "partida-" + std::to_string(n + 1);
                const auto fallo = GuardarPartida(b.j(), (carpeta / partida).string(), false);
                exigir(!fallo, "the save failed: " + fallo.value_or(""));
            }
            pasos += std::string(n ? ",\n  " : "  ") + JsonPaso(n, paso, puntos, b.j(), partida);
        } catch (const Fallo& f) {
            std::fprintf(stderr, "%s: %s\n", recorrido::Describir(n, paso).c_str(), f.que.c_str());
            return 1;
        }
    }
    if (!b.p.terminado) {
        std::fprintf(stderr, "the game did not end with \"Fin\"\n");
        return 1;
    }
    std::printf("{\"twipsPorPixel\": %g,\n \"esquinaDeLaEscena\": [%d, %d],\n \"pasos\": [\n%s],\n \"teclas\": %s}\n",
                kTwipsPorPixel, kEsquinaDeLaEscena.left, kEsquinaDeLaEscena.top, pasos.c_str(), JsonTeclas().c_str());
    return 0;
}

}  // namespace
}  // namespace garrofo

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("uso: recorrido_en_json <carpeta de las partidas> | --voz\n", stderr);
        return 2;
    }
    if (std::string_view(argv[1]) == "--voz") return garrofo::ConVoz();
    if (std::string_view(argv[1]) == "--disposicion") return garrofo::Disposiciones();
    return garrofo::Principal(argv[1]);
}
