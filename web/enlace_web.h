#pragma once
// The browser's binding: the running program, its windows on the page, and the one path from a
// page event to the game and back to the page. Nothing waits: every call returns to the browser.
#include <memory>
#include <set>
#include <string>

#include "programa/acciones.h"
#include "programa/mando.h"
#include "programa/sesion.h"
#include "web/escritor_web.h"
#include "web/juego_web.h"
#include "web/laterales_web.h"
#include "web/voz_web.h"

namespace garrofo::web {

class CajasDeLaPagina;

class EnlaceWeb : public Toolkit {
public:
    EnlaceWeb();
    ~EnlaceWeb() override;

    // The title menu at the zoom the page fits; autosaves kept in `carpeta`.
    void Empezar(const std::string& carpeta);

    // ---- what the page's script sends
    // A press, a move or a tap on a control of a window, at (x, y) CSS pixels of the 1x layout
    // inside the control; `indice` a list's row.
    void Evento(const std::string& ventana, const std::string& control, const std::string& tipo, double x, double y,
                int indice);
    // A key by its name in the table ("Ctrl+L", "Right", "Esc"); true when the game took it.
    bool Tecla(const std::string& nombre, bool repetida, bool soltada);
    // The page's size in CSS pixels, and whether it fills the screen.
    void Pagina(double ancho, double alto, bool pantallaCompleta);
    void Importar(const std::string& bytes);
    void SinVoz(const std::string& porque);
    void AlIrse();  // the page is hidden or left: the game is autosaved
    // The pad: one came (`usable`: the browser knows its buttons' places) or went; a button
    // of the standard layout pressed or let go; the left stick held for `segundos`.
    void MandoDentro(const std::string& id, bool usable);
    void MandoFuera();
    void Boton(int indice, bool pulsado);
    void Stick(double x, double y, double segundos);
    val Estado();

    // ---- the toolkit: the windows are drawn from the program's model after every event
    void Mostrar(Ventana) override {}
    void Ocultar(Ventana) override {}
    void MostrarModal(Ventana) override {}
    void Mensaje(const std::string&, const std::string&, Icono) override {}
    void Terminar() override;
    long SegundosDesdeMedianoche() override;

    void Atender(const Sesion::Manejador& m);
    Sesion& sesion() { return sesion_; }

private:
    void refrescar();
    void dibujarVentanas();
    void sincronizarTemporizadores();
    void hacer(Orden o, const std::string& tecla, bool repetida, bool soltada);
    void ponerZoom();
    void avisar(const std::string& texto);
    void hacerDelMando(Orden o);
    void moverFocoEntreBotones(int paso);
    void cerrarAviso();
    bool pulsarElEnfocado();
    void cambiarVoz(bool encender, bool recordar);
    VentanaWeb& ventana(Ventana v);
    std::optional<Ambito> ambito();

    VozWeb voz_;
    Sesion sesion_{*this, voz_};
    EscritorWeb escritor_;
    val escenario_;
    std::unique_ptr<PrimeroWeb> primero_;
    std::unique_ptr<JuegoWeb> juego_;
    std::unique_ptr<DiarioWeb> diario_;
    std::unique_ptr<CajaWeb> caja_;
    std::unique_ptr<FinWeb> fin_;
    std::unique_ptr<PartidasWeb> partidas_;
    std::unique_ptr<CajasDeLaPagina> cajas_;
    long temporizadores_[3] = {0, 0, 0};
    double zoom_ = 1.0;          // the windowed zoom, the player's step
    bool zoomElegido_ = false;   // the player chose one in an earlier visit
    double ancho_ = 1024, alto_ = 768;
    bool pantallaCompleta_ = false;
    bool terminado_ = false;
    Mando mando_{sesion_};
    bool hayMando_ = false;
    Marca marca_ = Marca::Xbox;
    std::set<std::string> mandosAvisados_;  // pads the game cannot use, told once each
};

}  // namespace garrofo::web
