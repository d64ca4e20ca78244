#include "ui/qt/ventanas/ventana_juego.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QCoreApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "programa/pedir_pista.h"
#include "scenes/catalogo.h"
#include "scenes/lugares.h"
#include "ui/qt/ventanas/anillo_del_puntero.h"
#include "ui/qt/ventanas/boton.h"
#include "ui/qt/ventanas/control_imagen.h"
#include "ui/qt/ventanas/revelado.h"
#include "vista/foco.h"
#include "vista/periodos.h"
#include "vista/verbos.h"

namespace garrofo::qt {

namespace {

const std::vector<Objetivo> kNinguno;  // before the first refresh

constexpr int kEnfocada = Qt::UserRole + 1;  // an entry's flag: it has the keyboard's focus

// Two looks that cannot be taken for each other: the chosen entry (the game's last pick) is
// filled, as the list fills a selection; the focused one is ringed with the buttons' focus mark,
// its fill left alone.
class MarcaDeEntrada : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyledItemDelegate::paint(p, o, i);
        if (i.data(kEnfocada).toBool()) MarcarFoco(*p, o.rect, 1);
    }
};

// Enabling a running timer must not restart its period, or a frame would never come.
void sincronizar(QTimer& t, const Temporizador& m) {
    if (m.enabled && !t.isActive()) t.start();
    if (!m.enabled && t.isActive()) t.stop();
}

void prepararTimer(QTimer& t, const char* nombre, int ms, QObject* padre) {
    t.setParent(padre);
    t.setObjectName(nombre);
    t.setInterval(ms);
    t.setTimerType(Qt::PreciseTimer);
}

}  // namespace

VentanaJuego::VentanaJuego(Atender atender)
    : VentanaBase(DisposicionJuego()),
      c_(this, DisposicionJuego()),
      escena_(c_.De<ControlImagen>("Image1")),
      prota_(c_.De<ControlImagen>("Image3")),
      objetos_(c_.De<QListWidget>("objetos")),
      revelado_(new Revelado(this, escena_, c_.De<QWidget>("Virgen"), c_.De<QWidget>("Fantasma"))),
      anillo_(new AnilloDelPuntero(this)),
      objetivos_(&kNinguno),
      accesibles_(escena_, c_.De<QWidget>("Virgen"), c_.De<QWidget>("Fantasma"), objetos_, atender) {
    // The window itself takes the keys (the table of actions): none of its controls takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    escena_->setMouseTracking(true);
    escena_->alPulsar = [atender](float x, float y) { atender([=](Programa& p) { PulsarEscena(p, x, y); }); };
    escena_->alMover = [atender](float x, float y) { atender([=](Programa& p) { MoverSobreEscena(p.juego(), x, y); }); };

    for (const auto& [nombre, actor, figura] : {std::tuple{"Virgen", Actor::Virgen, Figura::Virgen},
                                                std::tuple{"Fantasma", Actor::Fantasma, Figura::Fantasma}}) {
        auto* im = c_.De<ControlImagen>(nombre);
        im->Mostrar(&DibujoDe(figura));
        im->setMouseTracking(true);
        const Actor a = actor;
        im->alPulsar = [atender, a](float, float) { atender([a](Programa& p) { PulsarActor(p, a); }); };
        im->alMover = [atender, a](float, float) { atender([a](Programa& p) { MoverSobreActor(p.juego(), a); }); };
    }

    for (const VerboDelJuego& v : kVerbos) {
        auto* im = c_.De<ControlImagen>(v.control);
        im->Mostrar(&DibujoDe(v.figura));
        const Verbo verbo = v.verbo;
        im->alHacerClic = [atender, verbo] { atender([verbo](Programa& p) { PulsarVerbo(p, verbo); }); };
    }

    auto* siguiente = c_.De<ControlImagen>("Siguiente");
    siguiente->Mostrar(&DibujoDe(Figura::Siguiente));
    siguiente->alHacerClic = [atender] { atender([](Programa& p) { PulsarSiguiente(p.juego()); }); };

    auto* menu = c_.De<ControlImagen>("PalMenu");
    menu->Mostrar(&DibujoDe(Figura::Menu));
    menu->alHacerClic = [atender] { atender([](Programa& p) { PulsarPalMenu(p); }); };

    auto* pista = c_.De<ControlImagen>("PalPista");
    pista->Mostrar(&DibujoDe(Figura::Pista));
    pista->alHacerClic = [atender] { atender(PedirPista); };

    objetos_->setItemDelegate(new MarcaDeEntrada(objetos_));
    objetos_->viewport()->installEventFilter(this);
    QObject::connect(objetos_, &QListWidget::itemClicked, this, [this, atender](QListWidgetItem* item) {
        const int fila = objetos_->row(item);
        atender([fila](Programa& p) { ElegirDeLista(p, fila); });
    });

    prepararTimer(timer1_, "Timer1", kMsPaso, this);
    prepararTimer(timerAndando_, "TimerAndando", kMsFotograma, this);
    prepararTimer(andandoAtras_, "AndandoAtras", kMsFotograma, this);
    QObject::connect(&timer1_, &QTimer::timeout, this, [atender] { atender([](Programa& p) { PasoDeCamino(p.juego()); }); });
    QObject::connect(&timerAndando_, &QTimer::timeout, this, [atender] { atender([](Programa& p) { TickAndando(p.juego()); }); });
    QObject::connect(&andandoAtras_, &QTimer::timeout, this, [atender] { atender([](Programa& p) { TickAndandoAtras(p.juego()); }); });

    alCerrar = [atender] { atender([](Programa& p) { CerrarJuego(p); }); };
}

void VentanaJuego::Refrescar(Sesion& s) {
    const Juego& j = s.programa().juego();
    // Something came up over the game, or went: Space's release goes to it, and a button held on
    // the list ends there too (the list shows the game's pick again, below).
    if (const bool b = s.programa().ventanas.Bloqueada(Ventana::Juego); b != bloqueada_) {
        bloqueada_ = b;
        espacio_ = false;
    }
    for (const auto& [nombre, e] : {std::pair{"acciones", &j.acciones}, std::pair{"muestra", &j.muestra},
                                    std::pair{"resultado", &j.resultado}, std::pair{"Resultado2", &j.Resultado2},
                                    std::pair{"pista", &j.pista}, std::pair{"Label1", &j.Label1}}) {
        auto* l = c_.De<QLabel>(nombre);
        PonerTexto(l, e->caption);
        PonerVisible(l, e->visible);
    }

    using Imagenes = std::initializer_list<std::pair<const char*, const Imagen*>>;
    auto mostrar = [&](Imagenes imagenes) {
        for (const auto& [nombre, im] : imagenes) PonerVisible(c_.De<QWidget>(nombre), im->visible);
    };
    mostrar({{"Image1", &j.Image1}, {"Image3", &j.Image3}, {"Virgen", &j.Virgen}, {"Fantasma", &j.Fantasma}});
    for (const VerboDelJuego& v : kVerbos) PonerVisible(c_.De<QWidget>(v.control), (j.*v.imagen).visible);
    mostrar({{"Siguiente", &j.Siguiente}, {"PalMenu", &j.PalMenu}, {"PalPista", &j.PalPista}});
    escena_->Mostrar(DibujoDe(j.Image1.picture));
    // A screen reader names the scene picture by the scene on show.
    if (const QString lugar = QString::fromUtf8(NombreDeLugar(j.pantalla)); escena_->accessibleName() != lugar)
        escena_->setAccessibleName(lugar);
    // Only the monk moves; every other control stays where the layout puts it.
    const QPoint donde = c_.Origen() + QPoint(APixeles(j.Image3.left), APixeles(j.Image3.top));
    const bool seMueve = prota_->pos() != donde;
    // While he walks, a new frame alone waits for his next step, at most one step away, rather
    // than costing a painting of its own: ten paintings a second fewer.
    prota_->Mostrar(DibujoDe(j.Image3.picture), seMueve || !j.Timer1.enabled);
    if (seMueve) prota_->move(donde);

    objetivos_ = &s.Objetivos();
    const Objetivo* enfocado = s.Enfocado();
    enfocado_ = enfocado ? static_cast<int>(enfocado - objetivos_->data()) : -1;
    dialogo_ = j.Siguiente.visible;
    mostrarRevelado();
    accesibles_.Poner(*objetivos_, enfocado_);

    refrescarLista(j.objetos);

    sincronizar(timer1_, j.Timer1);
    sincronizar(timerAndando_, j.TimerAndando);
    sincronizar(andandoAtras_, j.AndandoAtras);
}

void VentanaJuego::refrescarLista(const Lista& l) {
    if (entradas_ != l.entries) {
        entradas_ = l.entries;
        objetos_->clear();
        entradaResaltada_ = -1;
        for (const std::string& e : entradas_) objetos_->addItem(QString::fromStdString(e));
    }
    seleccion_ = l.selected;
    mostrarSeleccion();

    // The focused entry is ringed apart from the selection, which is the game's last pick.
    const int resaltada = EntradaEnfocada(*objetivos_, enfocado_);
    if (resaltada == entradaResaltada_) return;
    for (int fila : {entradaResaltada_, resaltada}) {
        if (QListWidgetItem* item = fila >= 0 ? objetos_->item(fila) : nullptr) {
            QFont f = item->font();
            f.setUnderline(fila == resaltada);
            f.setBold(fila == resaltada);
            item->setFont(f);
            item->setData(kEnfocada, fila == resaltada);
        }
    }
    entradaResaltada_ = resaltada;
}

void VentanaJuego::mostrarRevelado() {
    const bool todos = RevelarTodos(espacio_, fijado_, dialogo_);
    revelado_->Poner(*objetivos_, enfocado_, todos);
    PonerVisible(revelado_, RevelarAlgo(*objetivos_, enfocado_, todos, bloqueada_));
}

bool VentanaJuego::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate && espacio_) {
        espacio_ = false;  // and to whatever window took the keyboard
        mostrarRevelado();
    }
    return VentanaBase::event(e);
}

void VentanaJuego::hideEvent(QHideEvent* e) {
    espacio_ = false;
    VentanaBase::hideEvent(e);
}

void VentanaJuego::VerTodoMientras(bool repetida) {
    if (!repetida) espacio_ = true;
    mostrarRevelado();
}

void VentanaJuego::CambiarVerTodo() {
    fijado_ = !fijado_;
    mostrarRevelado();
}

void VentanaJuego::SoltarVerTodo() {
    espacio_ = false;
    mostrarRevelado();
}

void VentanaJuego::PonerPuntero(std::optional<Punto> p) {
    if (p) anillo_->Poner(c_.Origen() + QPoint(APixeles(p->x), APixeles(p->y)));
    PonerVisible(anillo_, p.has_value());
}

std::vector<Recuadro> VentanaJuego::FilasEnTwips() const {
    std::vector<Recuadro> v;
    const QRect vista = objetos_->viewport()->rect();
    for (int i = 0; i < objetos_->count(); ++i) {
        const QRect r = objetos_->visualItemRect(objetos_->item(i)).intersected(vista);
        if (r.isEmpty()) {
            v.push_back({1, 1, 0, 0});
            continue;
        }
        const QPoint a = objetos_->viewport()->mapTo(this, r.topLeft()) - c_.Origen();
        const QPoint b = objetos_->viewport()->mapTo(this, r.bottomRight()) - c_.Origen();
        v.push_back({ATwips(a.x()), ATwips(a.y()), ATwips(b.x()), ATwips(b.y())});
    }
    return v;
}

void VentanaJuego::mostrarSeleccion() {
    const QList<QListWidgetItem*> elegidas = objetos_->selectedItems();
    const bool comoElJuego = objetos_->currentRow() == seleccion_ &&
                             (seleccion_ < 0 ? elegidas.isEmpty()
                                             : elegidas.size() == 1 && objetos_->row(elegidas.front()) == seleccion_);
    if (comoElJuego) return;
    if (seleccion_ < 0) {
        objetos_->clearSelection();
        objetos_->setCurrentRow(-1);
    } else {
        objetos_->setCurrentRow(seleccion_);
    }
}

// The list highlights the entry under a pressed button at once, but only a click picks it. When
// the button is let go the list shows the game's pick again: a release away from the pressed
// entry picks nothing, and a click refreshes the list from the game anyway.
// The list handles the release first (a click picks an entry and refreshes the list from the
// game); what it shows afterwards is set back to the game's pick.
bool VentanaJuego::eventFilter(QObject* o, QEvent* e) {
    if (o == objetos_->viewport() && e->type() == QEvent::MouseButtonRelease && !soltando_) {
        soltando_ = true;
        QCoreApplication::sendEvent(o, e);
        soltando_ = false;
        mostrarSeleccion();
        return true;
    }
    return VentanaBase::eventFilter(o, e);
}

void VentanaJuego::PararTemporizadores() {
    timer1_.stop();
    timerAndando_.stop();
    andandoAtras_.stop();
}

}  // namespace garrofo::qt
