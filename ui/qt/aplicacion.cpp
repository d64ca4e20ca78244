#include "ui/qt/aplicacion.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include "ui/qt/dibujo/dibujos.h"
#include "ui/qt/ventanas/disposicion.h"
#include "ui/qt/ventanas/modales_a_la_vista.h"

namespace garrofo::qt {

namespace {

QString variable(const char* nombre) {
    const QByteArray v = qgetenv(nombre);
    return v.isEmpty() ? QString("(sin definir)") : QString::fromLocal8Bit(v);
}

// The only fatal message before the application exists is the platform's: no display.
void sinPantalla(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo != QtFatalMsg) return qt_message_output(tipo, contexto, texto);
    std::fprintf(stderr,
                 "garrofo3: no se puede abrir la pantalla: el juego necesita un escritorio gráfico "
                 "(DISPLAY=%s, WAYLAND_DISPLAY=%s).\n",
                 qPrintable(variable("DISPLAY")), qPrintable(variable("WAYLAND_DISPLAY")));
    std::fflush(stderr);
    std::_Exit(1);
}

// The game has no context menus: a right press on a control (the list's scroll bar has one of
// its own) opens nothing.
class SinMenusContextuales : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ContextMenu; }
};

// Once, as soon as a window has painted for the first time.
class TrasPintar : public QObject {
public:
    TrasPintar(QObject* contexto, std::function<void()> hacer) : QObject(contexto), hacer_(std::move(hacer)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, parent(), hacer_);
        }
        return false;
    }

private:
    std::function<void()> hacer_;
};

}  // namespace

void DescartarConfigRelativa() {
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (!config.isEmpty() && !QDir::isAbsolutePath(QString::fromLocal8Bit(config))) qunsetenv("XDG_CONFIG_HOME");
}

void PrepararArranque() {
    DescartarConfigRelativa();
    qInstallMessageHandler(sinPantalla);
}

void ArranqueHecho() { qInstallMessageHandler(nullptr); }

void PrepararAplicacion(QApplication& app) {
    // One style everywhere, so buttons and lists look and measure the same on every desktop.
    app.setStyle(QStyleFactory::create("Fusion"));
    QPalette pal = app.style()->standardPalette();
    pal.setColor(QPalette::ButtonText, Color(kTextoDeBoton));
    pal.setColor(QPalette::WindowText, Color(kTextoDeVentana));
    pal.setColor(QPalette::HighlightedText, Color(kTextoResaltado));
    pal.setColor(QPalette::Base, Color(kFondoDeVentana));
    app.setPalette(pal);
    app.setFont(FuenteDe(Letra{}));
    // The icon in every size a desktop shows costs a quarter of the work before the first window
    // is on the screen: it is drawn and given to every window once the first one has been painted.
    TrasLaPrimeraPintura(&app, [] { QApplication::setWindowIcon(IconoDelJuego()); });
    // The program ends only through the game's own way out, never because a window closed.
    app.setQuitOnLastWindowClosed(false);
    // Qt's own words (the boxes' buttons among them) in Spanish, like the game's.
    auto* qt = new QTranslator(&app);
    if (qt->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) app.installTranslator(qt);
    app.installEventFilter(new SinMenusContextuales(&app));
    MantenerModalesALaVista(app);
}

void TrasLaPrimeraPintura(QObject* contexto, std::function<void()> hacer) {
    qApp->installEventFilter(new TrasPintar(contexto, std::move(hacer)));
}

bool EnWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

QIcon IconoDelJuego() {
    // Every size a desktop shows, drawn once: the task switcher takes the large ones.
    static const QIcon icono = [] {
        const Dibujo& d = DibujoDe(Figura::Icono);
        QIcon i;
        for (int lado : kLadosDelIcono) i.addPixmap(QPixmap::fromImage(Dibujar(d, QSize(lado, lado))));
        return i;
    }();
    return icono;
}

}  // namespace garrofo::qt
