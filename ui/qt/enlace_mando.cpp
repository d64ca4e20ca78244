// The binding's part for the pads: a button does the order the table gives it in the window in
// front, as a key of that window would; the stick moves the game window's pointer.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include "ui/qt/enlace.h"
#include "ui/qt/mando/mandos_sdl.h"
#include "ui/qt/preferencias.h"
#include "ui/qt/teclas/caja_de_teclas.h"
#include "ui/qt/ventanas/ventana_de.h"
#include "ui/qt/ventanas/ventana_juego.h"
#include "ui/qt/ventanas/ventana_partidas.h"
#include "ui/qt/ventanas/ventana_primero.h"
#include "vista/avisos_del_mando.h"

namespace garrofo::qt {

void Enlace::PulsarBoton(BotonDelMando b, bool pulsado) {
    if (sesion_.Terminado()) return;
    // The view button shows every target while it is held, as Space does.
    if (!pulsado) {
        if (b == BotonDelMando::Vista) juego().SoltarVerTodo();
        return;
    }
    // Whatever window is active: the pads are read only while the game is the active application.
    const std::optional<Ambito> donde = programa().ventanas.AmbitoDelTeclado();
    if (!donde) return;
    if (const Orden* o = OrdenDelBoton(b, *donde)) hacerDelMando(*o);
}

void Enlace::MoverStick(Stick s, double segundos) {
    // The game window alone has the pointer, and only while nothing blocks it.
    if (sesion_.Terminado() || !programa().ventanas.Visible(Ventana::Juego) || programa().ventanas.Bloqueada(Ventana::Juego))
        return;
    const Punto antes = mando_.Puntero();
    mando_.Mover(s, segundos, juego().FilasEnTwips());
    if (sesion_.Terminado()) return;
    if (mando_.Puntero().x != antes.x || mando_.Puntero().y != antes.y) Refrescar();
}

namespace {

// A key of the toolkit's own, as the player would press it in window `ventana`: to its focused
// control, or to the window.
void teclaDelToolkit(QWidget* ventana, Qt::Key tecla, Qt::KeyboardModifiers mods = {}) {
    if (!ventana) return;
    QWidget* destino = QApplication::focusWidget();
    if (!destino || VentanaDe(destino) != ventana) destino = ventana;
    QKeyEvent pulsada(QEvent::KeyPress, tecla, mods), soltada(QEvent::KeyRelease, tecla, mods);
    QApplication::sendEvent(destino, &pulsada);
    QApplication::sendEvent(destino, &soltada);
}

}  // namespace

void Enlace::hacerDelMando(Orden o) {
    if (mando_.Hacer(o, juego().FilasEnTwips()) || garrofo::Hacer(sesion_, o)) {
        if (!sesion_.Terminado()) Refrescar();
        return;
    }
    QWidget* frente = VentanaEnFrente();
    switch (o) {
        case Orden::VerTodoMientras: juego().VerTodoMientras(false); break;
        case Orden::BotonElegido:
            if (auto* boton = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) boton->click();
            break;
        case Orden::BotonAnterior: teclaDelToolkit(frente, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Orden::BotonSiguiente: teclaDelToolkit(frente, Qt::Key_Tab); break;
        case Orden::FilaAnterior: teclaDelToolkit(frente, Qt::Key_Up); break;
        case Orden::FilaSiguiente: teclaDelToolkit(frente, Qt::Key_Down); break;
        case Orden::CerrarAviso: cerrarAviso(); break;
        case Orden::SeccionAnterior:
        case Orden::SeccionSiguiente: MoverEnTeclas(VentanaQueBloquea(), o); break;
        case Orden::CargarPartida: partidas().Intro(); break;
        case Orden::PunteroMasRapido:
        case Orden::PunteroMasLento: {
            const float v = OtraVelocidad(mando_.reglas.velocidad, o == Orden::PunteroMasRapido ? 1 : -1);
            mando_.reglas.velocidad = v;
            GuardarVelocidadDelPuntero(v);
            avisar(QString::fromStdString(VelocidadDelPuntero(v)));
            break;
        }
        case Orden::CambiarIman: {
            mando_.reglas.iman = !mando_.reglas.iman;
            GuardarImanDelPuntero(mando_.reglas.iman);
            const std::string_view iman = ImanDelPuntero(mando_.reglas.iman);
            avisar(QString::fromUtf8(iman.data(), static_cast<qsizetype>(iman.size())));
            break;
        }
        default: break;
    }
}

void Enlace::cambioDeMando() {
    const bool hay = mandos_ && mandos_->Hay();
    if (hay != habiaMando_) {
        habiaMando_ = hay;
        avisar(QString::fromStdString(hay ? MandoConectado(mandos_->Nombre().toStdString())
                                          : std::string(kMandoDesconectado)));
    }
    if (!sesion_.Terminado()) Refrescar();
}

}  // namespace garrofo::qt
