#include "ui/qt/enlace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSessionManager>
#include <QKeySequence>

#include <string>

#include "ui/qt/aplicacion.h"
#include "ui/qt/zoom.h"
#include "ui/qt/mando/mandos_sdl.h"
#include "ui/qt/escritor_qt.h"
#include "ui/qt/ajustes.h"
#include "ui/qt/teclas/caja_de_teclas.h"
#include "ui/qt/dibujo/dibujos_de_antemano.h"
#include "ui/qt/teclas/teclas.h"
#include "ui/qt/ventanas/ventana_caja.h"
#include "ui/qt/ventanas/ventana_diario.h"
#include "ui/qt/ventanas/ventana_fin.h"
#include "ui/qt/ventanas/ventana_juego.h"
#include "ui/qt/ventanas/ventana_partidas.h"
#include "ui/qt/ventanas/ventana_primero.h"
#include "ui/qt/ventanas/nota_breve.h"
#include "ui/qt/ventanas/ventana_de.h"
#include "vista/escala.h"

namespace garrofo::qt {

Enlace::Enlace(std::function<void()> salir) : tk_(*this, std::move(salir)) {
    dibujosDeAntemano_ = std::make_unique<DibujosDeAntemano>();
    dibujosDeAntemano_->PrepararTitulo();
    primero_ = std::make_unique<VentanaPrimero>([this](const Manejador& m) { Atender(m); });
    // The other windows and the rest of what is drawn ahead wait for the title menu to be on the
    // screen: making them at start-up delayed its first painting.
    TrasLaPrimeraPintura(primero_.get(), [this] {
        crearVentanas();
        PrepararDibujos();
    });
    PreguntarA(&tk_);
    teclas_ = std::make_unique<TeclasDelPrograma>([this](QWidget* w) { return ambitoDe(w); },
                                                   [this](Orden o, const QKeyEvent& e) { Hacer(o, e); });
    zoom_ = std::make_unique<ControlDeZoom>(*this);
    nota_ = std::make_unique<NotaBreve>();
    mandos_ = std::make_unique<MandosSdl>(
        MandosSdl::Manos{[this](BotonDelMando b, bool pulsado) { PulsarBoton(b, pulsado); },
                         [this](Stick s, double segundos) { MoverStick(s, segundos); }, [this] { cambioDeMando(); },
                         [this](const QString& t) { avisar(t); }},
        sondearMandos);
}

// Made once, by the first that needs them: the title menu's first painting, or anything that
// reaches a window before it (a zoom that must fit the game window, a test).
void Enlace::crearVentanas() {
    if (juego_) return;
    const qt::Atender atender = [this](const Manejador& m) { Atender(m); };
    juego_ = std::make_unique<VentanaJuego>(atender);
    diario_ = std::make_unique<VentanaDiario>(atender);
    caja_ = std::make_unique<VentanaCaja>(atender);
    fin_ = std::make_unique<VentanaFin>(atender);
    partidas_ = std::make_unique<VentanaPartidas>(atender, [this](const std::string& t) { sesion_.NombreEnfocado(t); });
    partidas_->alBorrar = [this] {
        garrofo::Hacer(sesion_, Orden::BorrarPartida);
        Refrescar();
    };
    // Made at the zoom in force; showing what the models hold now.
    const Programa& p = programa();
    diario_->Refrescar(p.diario);
    fin_->Refrescar(p.pistas.pedidas);
    partidas_->Refrescar(p.partidas);
    QObject::connect(juego_.get(), &VentanaBase::estadoCambiado, juego_.get(), [this] { zoom_->SeguirVentana(); });
    // Full screen moves the layout in the game window: the monk follows.
    QObject::connect(juego_.get(), &VentanaBase::recolocada, juego_.get(), [this] {
        if (!sesion_.Terminado()) Refrescar();
    });
}

void Enlace::Autoguardar(const std::string& carpeta) {
    escritor_ = std::make_unique<EscritorQt>([this](const Manejador& m) { Atender(m); });
    EmpezarAutoguardados(programa(), *escritor_, carpeta);
    // The desktop ending its session, or the application asked to quit: the game is written first.
    auto alIrse = [this] { Atender(AutoguardarAntesDeIrse); };
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, primero_.get(), alIrse);
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, primero_.get(), [alIrse](QSessionManager&) { alIrse(); });
#endif
}

Enlace::~Enlace() {
    DejarDePreguntarA(&tk_);
    // The zoom belongs to this program; a next one (the tests make many) starts at 1x.
    if (Zoom() != 1.0) {
        FijarZoom(1.0);
        qApp->setFont(FuenteDe(Letra{}));
    }
}

void Enlace::Empezar(const Opciones& opciones) {
    const Ajustes a = Resolver(opciones, LeerPreferencias());
    programa().partidaDeUsuario = a.partidaDeUsuario;
    zoom_->Empezar(a, zoomSegunPantalla);
    EmpezarVoz(a);
    mando_.reglas = {static_cast<float>(a.velocidadDelPuntero), a.imanDelPuntero};
    programa().Mostrar(Ventana::Primero);
    Refrescar();
}

void Enlace::Atender(const Manejador& m) {
    sesion_.Atender(m);
    // After the end nothing is drawn: the windows are closed and the process is leaving.
    if (!sesion_.Terminado()) Refrescar();
}

std::optional<Ambito> Enlace::ambitoDe(QWidget* ventana) {
    if (ventana && ventana == tk_.EnFrente()) return sesion_.programa().ventanas.AmbitoDelTeclado();
    // A window the program has just left behind, until it is drawn so.
    const std::pair<const QWidget*, Ventana> ventanas[] = {
        {primero_.get(), Ventana::Primero}, {juego_.get(), Ventana::Juego}, {diario_.get(), Ventana::LibroAbierto},
        {caja_.get(), Ventana::CajaFuerte}, {fin_.get(), Ventana::YasTa},  {partidas_.get(), Ventana::Partidas},
    };
    for (const auto& [w, v] : ventanas)
        if (w == ventana) return AmbitoDe(v);
    if (EsCajaDeTeclas(ventana)) return Ambito::Teclas;
    return std::nullopt;
}

void Enlace::Hacer(Orden o, const QKeyEvent& e) {
    // The key's own name, for the letters: Shift does not change it.
    const std::string tecla = QKeySequence(e.key()).toString(QKeySequence::PortableText).toStdString();
    if (garrofo::Hacer(sesion_, o, tecla)) {
        if (!sesion_.Terminado()) Refrescar();
        return;
    }
    switch (o) {
        case Orden::VerTodoMientras:
            if (e.type() == QEvent::KeyRelease) juego().SoltarVerTodo();
            else juego().VerTodoMientras(e.isAutoRepeat());
            break;
        case Orden::VerTodo: juego().CambiarVerTodo(); break;
        case Orden::SeccionAnterior:
        case Orden::SeccionSiguiente:
        case Orden::PrimeraSeccion:
        case Orden::UltimaSeccion:
        case Orden::PaginaArriba:
        case Orden::PaginaAbajo: MoverEnTeclas(VentanaDe(QApplication::focusWidget()), o); break;  // where the key went
        case Orden::Agrandar: avisar(zoom_->Acercar()); break;
        case Orden::Achicar: avisar(zoom_->Alejar()); break;
        case Orden::TamanoNormal: avisar(zoom_->Normal()); break;
        case Orden::PantallaCompleta: zoom_->CambiarPantallaCompleta(); break;
        case Orden::Voz: CambiarVoz(!sesion_.VozEncendida(), true); break;
        case Orden::CargarPartida: partidas().Intro(); break;
        case Orden::CerrarAviso: cerrarAviso(); break;
        case Orden::BotonElegido:
            // Qt's buttons take Space; Enter, which a button outside a dialog leaves to its window,
            // presses the focused one too.
            if (auto* boton = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) boton->click();
            break;
        default: break;
    }
}

// A box's Escape: its one button, or "No" for the question.
void Enlace::cerrarAviso() {
    if (auto* caja = qobject_cast<QMessageBox*>(VentanaQueBloquea())) caja->reject();
}

void Enlace::avisar(const QString& texto) {
    QWidget* ventana = VentanaEnFrente();
    if (!ventana) ventana = juego_ && juego_->isVisible() ? static_cast<QWidget*>(juego_.get()) : primero_.get();
    nota_->Mostrar(*ventana, texto);
    sesion_.Anunciar(texto.toStdString());
}

void Enlace::Refrescar() {
    // After the end nothing is drawn, and no timer starts again from the models.
    if (sesion_.Terminado()) return;
    Programa& p = programa();
    if (p.JuegoCreado()) {
        if (p.juego().pantalla != escenaPreparada_) PrepararDibujos();
        juego().Refrescar(sesion_);
        // The ring shows while a pad plays.
        juego().PonerPuntero(mandos_ && mandos_->Hay() ? std::optional(mando_.Puntero()) : std::nullopt);
    }
    primero_->Refrescar(p);
    if (juego_) {  // else they are made later, from the models as they are then
        diario_->Refrescar(p.diario);
        fin_->Refrescar(p.pistas.pedidas);
        partidas_->Refrescar(p.partidas);
    }
    tk_.Dibujar();
}

void Enlace::PrepararDibujos() {
    if (!programa().JuegoCreado()) {
        dibujosDeAntemano_->PrepararInicio();
        return;
    }
    escenaPreparada_ = programa().juego().pantalla;
    dibujosDeAntemano_->PrepararEscena(escenaPreparada_);
}

std::vector<VentanaBase*> Enlace::VentanasHechas() {
    if (!juego_) return {primero_.get()};
    std::vector<VentanaBase*> hechas;
    for (Ventana v : kTodasLasVentanas) hechas.push_back(&ventana(v));
    return hechas;
}

VentanaBase& Enlace::ventana(Ventana v) {
    switch (v) {
        case Ventana::Primero: return *primero_;
        case Ventana::Juego: return juego();
        case Ventana::LibroAbierto: return diario();
        case Ventana::CajaFuerte: return caja();
        case Ventana::YasTa: return fin();
        case Ventana::Partidas: return partidas();
    }
    return *primero_;
}

}  // namespace garrofo::qt
