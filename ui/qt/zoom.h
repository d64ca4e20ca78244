#pragma once
// How large the game is drawn: the zoom steps and full screen (their rules in vista/zoom.h) on the
// screens Qt reports, and remembering them. A change lays every window out again from its layout
// table, at once.
#include <functional>
#include <memory>
#include <vector>

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include "vista/zoom.h"

class QObject;
class QWindow;

namespace garrofo::qt {

class Enlace;
class GuardaDelSitio;
struct Ajustes;

class ControlDeZoom {
public:
    explicit ControlDeZoom(Enlace& enlace);
    ~ControlDeZoom();

    // The zoom and full screen this run starts with (`ZoomDelPrincipio`).
    void Empezar(const Ajustes& a, bool segunPantalla = true);

    // Lays out every window at `zoom` now; saves nothing and checks nothing.
    void PonerZoom(double zoom);

    // The keys: the next step up or down (not taken when the game window would not fit the
    // screen), back to 1x, full screen on or off. Each remembers what it changed. The zoom keys
    // return their notice for the player: the zoom now, or why it stays.
    QString Acercar();
    QString Alejar();
    QString Normal();
    void CambiarPantallaCompleta();
    void PonerPantallaCompleta(bool si);

    bool PantallaCompleta() const { return pantallaCompleta_; }

    // The window manager changed the game window's state (its own keys or buttons): while the
    // window is on show, the game follows it. On hiding it the manager may drop full screen:
    // before the game window shows again it gets back the state the game keeps.
    void SeguirVentana();
    void AntesDeMostrarElJuego();

private:
    bool cabe(double zoom, double parteDelAlto = 1.0) const;
    // Applies a zoom key's step and gives its notice.
    QString dar(const PasoDeZoom& paso);
    void elegir(double zoom);
    // Where the windowed game window was before full screen, or an empty rectangle, and whether
    // it was maximised.
    void recordarVentana();
    void volverALaVentana();
    // Asks the window manager for the state in pantallaCompleta_.
    void pedir();
    void alResponderElCompositor();


    Enlace& enlace_;
    double zoomEnVentana_ = 1.0;
    bool pantallaCompleta_ = false;
    QRect enVentana_;  // the game window's client area before full screen, at zoomEnVentana_
    bool maximizada_ = false;  // and whether it was maximised then
    bool minimizada_ = false;  // the game window as last seen
    // Wayland: full screen asked for or left, and the compositor's answer still to come; and the
    // player's change of mind meanwhile, asked for once the answer is in.
    bool esperando_ = false;
    bool deNuevo_ = false;
    std::unique_ptr<QObject> oyente_;
    std::unique_ptr<GuardaDelSitio> guarda_;  // X11: the windowed place kept from the manager's
    QPointer<QWindow> oida_;
};

}  // namespace garrofo::qt
