#pragma once
// The binding: the running program, its five windows on screen, and the single path from a
// window event to the game and back to the screen.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "programa/acciones.h"
#include "programa/mando.h"
#include "programa/sesion.h"
#include "ui/qt/atender.h"
#include "ui/qt/opciones.h"
#include "ui/qt/toolkit_qt.h"
#include "ui/qt/voz/voz_qt.h"

class QKeyEvent;
class QString;
class QWidget;

namespace garrofo::qt {

class VentanaBase;
class VentanaCaja;
class VentanaDiario;
class VentanaFin;
class VentanaJuego;
class VentanaPrimero;
class VentanaPartidas;
class TeclasDelPrograma;
class ControlDeZoom;
struct Ajustes;
class DibujosDeAntemano;
class EscritorQt;
class NotaBreve;
class MandosSdl;

class Enlace {
public:
    // `salir` ends the process; tests put a flag in its place.
    explicit Enlace(std::function<void()> salir = SalirDelPrograma);
    ~Enlace();
    Enlace(const Enlace&) = delete;
    Enlace& operator=(const Enlace&) = delete;

    // The program starts at the title menu, at the zoom the command line or the player's
    // preferences ask.
    void Empezar(const Opciones& opciones = {});
    // The game autosaves into `carpeta` (the game's own does; a test gives a folder of its own),
    // also when the desktop session ends.
    void Autoguardar(const std::string& carpeta);

    // Every event of the windows goes through the session; then the windows are redrawn from
    // the models, unless the program has ended.
    void Atender(const Manejador& m);
    void Refrescar();
    // A key of the table of actions: the core's orders go through the session like a click.
    void Hacer(Orden o, const QKeyEvent& e);
    // A pad's button pressed or let go: the window in front does the table's order for it. The
    // stick held at `s` for `segundos`: the pointer moves over the game window.
    void PulsarBoton(BotonDelMando b, bool pulsado);
    void MoverStick(Stick s, double segundos);
    // The pads, read on a timer of their own unless `sondearMandos` was false when the binding
    // was made (the tests read them by hand).
    static inline bool sondearMandos = true;
    MandosSdl& mandos() { return *mandos_; }
    Mando& mando() { return mando_; }
    // Draws ahead what the windows may show next at the present zoom, and lets go of the rest.
    void PrepararDibujos();

    Sesion& sesion() { return sesion_; }
    Programa& programa() { return sesion_.programa(); }
    ToolkitQt& toolkit() { return tk_; }
    VentanaBase& ventana(Ventana v);
    // The windows besides the title menu are made once it is painted, or when first reached:
    // those made so far.
    std::vector<VentanaBase*> VentanasHechas();
    VentanaJuego& juego() {
        crearVentanas();
        return *juego_;
    }
    VentanaPrimero& primero() { return *primero_; }
    VentanaDiario& diario() {
        crearVentanas();
        return *diario_;
    }
    VentanaCaja& caja() {
        crearVentanas();
        return *caja_;
    }
    VentanaFin& fin() {
        crearVentanas();
        return *fin_;
    }
    VentanaPartidas& partidas() {
        crearVentanas();
        return *partidas_;
    }
    TeclasDelPrograma& teclas() { return *teclas_; }
    ControlDeZoom& zoom() { return *zoom_; }
    DibujosDeAntemano& dibujosDeAntemano() { return *dibujosDeAntemano_; }

    // The first start's zoom comes from the screen; the tests' bench starts at 1x.
    bool zoomSegunPantalla = true;
    // The notice of a zoom key, on the window in front.
    const NotaBreve& nota() const { return *nota_; }

    // Reading aloud: on or off, and whether the choice is kept for the next runs.
    void CambiarVoz(bool encender, bool recordar);
    VozQt& voz() { return voz_; }

private:
    std::optional<Ambito> ambitoDe(QWidget* ventana);
    void EmpezarVoz(const Ajustes& a);
    void avisar(const QString& texto);
    void cerrarAviso();
    void hacerDelMando(Orden o);
    void cambioDeMando();
    void crearVentanas();

    ToolkitQt tk_;
    VozQt voz_;
    Sesion sesion_{tk_, voz_};
    std::unique_ptr<VentanaPrimero> primero_;
    std::unique_ptr<VentanaJuego> juego_;
    std::unique_ptr<VentanaDiario> diario_;
    std::unique_ptr<VentanaCaja> caja_;
    std::unique_ptr<VentanaFin> fin_;
    std::unique_ptr<VentanaPartidas> partidas_;
    std::unique_ptr<TeclasDelPrograma> teclas_;
    std::unique_ptr<ControlDeZoom> zoom_;
    std::unique_ptr<DibujosDeAntemano> dibujosDeAntemano_;
    std::unique_ptr<EscritorQt> escritor_;  // before the session goes: its last write is waited for
    std::unique_ptr<NotaBreve> nota_;
    Mando mando_{sesion_};
    std::unique_ptr<MandosSdl> mandos_;
    bool habiaMando_ = false;
    int16_t escenaPreparada_ = 0;  // the scene whose neighbours are drawn ahead
};

}  // namespace garrofo::qt
