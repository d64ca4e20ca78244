#include "ui/qt/voz/voz_qt.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <deque>

#include <QAbstractButton>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QTimer>

namespace garrofo::qt {

const char* const kSinMotorDeVoz =
    "No se puede leer en voz alta: falta el motor de voz. Instala los paquetes "
    "qt6-speech-speechd-plugin, speech-dispatcher y speech-dispatcher-espeak-ng.";
const char* const kSinServicioDeVoz =
    "No se puede leer en voz alta: speech-dispatcher no responde. Instala los paquetes "
    "speech-dispatcher y speech-dispatcher-espeak-ng.";
const char* const kServicioQueNoArranca =
    "No se puede leer en voz alta: speech-dispatcher está instalado pero no arranca. "
    "Cuando funcione, Ctrl+L vuelve a encender la voz.";
const char* const kServicioParado =
    "Se ha dejado de leer en voz alta: speech-dispatcher se ha parado y no ha vuelto a arrancar. "
    "Cuando vuelva, Ctrl+L vuelve a encender la voz.";
const char* const kSinVozEnEspanol =
    "No se puede leer en voz alta: no hay ninguna voz en español. Instala el paquete "
    "speech-dispatcher-espeak-ng.";
const char* const kVozAtascada =
    "Se ha dejado de leer en voz alta: la voz se ha quedado atascada. Comprueba el sonido; "
    "Ctrl+L vuelve a encenderla.";

std::string NombreDeBoton(const QAbstractButton& boton) {
    return boton.text().replace(QRegularExpression("&(.)"), "\\1").toStdString();
}

namespace {

// Spain's Spanish if there is one, else any Spanish; an empty locale ("C") when none.
QLocale Espanol(const QList<QLocale>& hay) {
    for (const QLocale& l : hay)
        if (l.language() == QLocale::Spanish && l.territory() == QLocale::Spain) return l;
    for (const QLocale& l : hay)
        if (l.language() == QLocale::Spanish) return l;
    return QLocale::c();
}

// speech-dispatcher takes connections on its socket: it runs, whatever its modules can say.
bool servicioEnMarcha() {
    const QByteArray ruta =
        (QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/speech-dispatcher/speechd.sock").toLocal8Bit();
    sockaddr_un dir{};
    if (ruta.size() >= static_cast<qsizetype>(sizeof(dir.sun_path))) return false;
    dir.sun_family = AF_UNIX;
    std::memcpy(dir.sun_path, ruta.constData(), static_cast<size_t>(ruta.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const bool si = ::connect(s, reinterpret_cast<const sockaddr*>(&dir), sizeof(dir)) == 0;
    ::close(s);
    return si;
}

// Why the service does not answer: it had spoken this run and is gone; it runs but none of its
// modules gives a voice; it is installed but does not start; or it is not installed.
const char* sinServicio(const QString& motor, bool yaHablo) {
    if (yaHablo) return kServicioParado;
    if (motor != QStringLiteral("speechd")) return kSinServicioDeVoz;
    if (servicioEnMarcha()) return kSinVozEnEspanol;
    if (!QStandardPaths::findExecutable("speech-dispatcher").isEmpty()) return kServicioQueNoArranca;
    return kSinServicioDeVoz;
}

}  // namespace

// Everything here runs on the voice's own thread.
class Locutor : public QObject {
public:
    explicit Locutor(VozQt& voz) : voz_(voz) {
        perro_.setSingleShot(true);
        QObject::connect(&perro_, &QTimer::timeout, this, [this] { fallar(kVozAtascada); });
        // A text cut off before it began leaves the engine Ready, and it tells nothing.
        corte_.setSingleShot(true);
        corte_.setInterval(300);
        QObject::connect(&corte_, &QTimer::timeout, this, [this] { acabado(); });
        reintento_.setSingleShot(true);
        QObject::connect(&reintento_, &QTimer::timeout, this, [this] { construir(); });
    }

    void Preparar() {
        if (tts_ || reintento_.isActive()) return;
        roto_ = false;
        intento_ = 0;
        construir();
    }

    void Pedir(const QString& texto, uint64_t n, bool cortar) {
        ultimo_ = n;
        if (cortar) cortarTodo();
        if (!texto.isEmpty()) cola_.push_back(texto);
        if (!diciendo_) siguiente();
    }

    void Apagar() {
        perro_.stop();
        corte_.stop();
        reintento_.stop();
        // Later, since this may run inside one of the engine's own signals.
        if (tts_) tts_.release()->deleteLater();
        diciendo_ = false;
        cola_.clear();
    }

private:
    void construir() {
        if (!QTextToSpeech::availableEngines().contains(voz_.motor)) return fallar(kSinMotorDeVoz);
        auto tts = std::make_unique<QTextToSpeech>(voz_.motor);
        const QLocale es = Espanol(tts->availableLocales());
        const char* porque = tts->state() == QTextToSpeech::Error ? sinServicio(voz_.motor, yaHablo_)
                             : es.language() != QLocale::Spanish  ? kSinVozEnEspanol
                                                                  : nullptr;
        if (porque) {
            // The service answers, or is there to be started: its voices may be a moment away.
            // The engine lists them once, when it is built; a new one is asked.
            const bool puedeVenir = porque == kSinVozEnEspanol || porque == kServicioQueNoArranca;
            if (puedeVenir && ++intento_ < voz_.intentos) return reintento_.start(voz_.esperaEntreIntentos);
            return fallar(porque);
        }
        tts_ = std::move(tts);
        tts_->setLocale(es);
        QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Error) return fallar(sinServicio(voz_.motor, yaHablo_));
            if (s == QTextToSpeech::Speaking) yaHablo_ = true;
            if (s == QTextToSpeech::Ready) acabado();
        });
        siguiente();
    }

    void cortarTodo() {
        cola_.clear();
        // The next text waits for the engine to say it has stopped, or for a moment.
        if (diciendo_ && tts_) {
            tts_->stop();
            corte_.start();
        }
    }

    void acabado() {
        if (!diciendo_) return;
        diciendo_ = false;
        perro_.stop();
        corte_.stop();
        siguiente();
    }

    void siguiente() {
        if (diciendo_) return;
        // Off, or failed: what is asked is dropped. Waiting for the voices, it waits too.
        if (roto_ || (!tts_ && !reintento_.isActive())) cola_.clear();
        if (cola_.empty()) {
            voz_.atendidos_.store(ultimo_);
            return;
        }
        if (!tts_) return;
        const QString t = cola_.front();
        cola_.pop_front();
        diciendo_ = true;
        perro_.start(voz_.plazoFijo + voz_.plazoPorLetra * t.size());
        tts_->say(t);
    }

    void fallar(const char* porque) {
        if (roto_) return;
        roto_ = true;
        if (tts_) tts_->stop();
        Apagar();
        voz_.atendidos_.store(voz_.pedidos_.load());
        voz_.fallar(QString::fromUtf8(porque));
    }

    VozQt& voz_;
    std::unique_ptr<QTextToSpeech> tts_;
    std::deque<QString> cola_;
    QTimer perro_{this};  // the watchdog
    QTimer corte_{this};
    QTimer reintento_{this};  // the next build, while the voices may still come
    bool diciendo_ = false;
    bool roto_ = false;  // failed: nothing more is said until the next Preparar
    bool yaHablo_ = false;  // the service has spoken this run: a failure now means it went away
    uint64_t ultimo_ = 0;
    int intento_ = 0;  // builds that found no voice yet
};

VozQt::VozQt() : locutor_(new Locutor(*this)) {
    hilo_.setObjectName("voz");
    locutor_->moveToThread(&hilo_);
}

VozQt::~VozQt() {
    if (hilo_.isRunning()) {
        QMetaObject::invokeMethod(locutor_, [this] { locutor_->Apagar(); }, Qt::BlockingQueuedConnection);
        hilo_.quit();
        hilo_.wait();
    }
    delete locutor_;
}

void VozQt::enHilo(std::function<void(Locutor&)> f) {
    QMetaObject::invokeMethod(locutor_, [this, f = std::move(f)] { f(*locutor_); }, Qt::QueuedConnection);
}

void VozQt::fallar(const QString& porque) {
    QMetaObject::invokeMethod(&aqui_, [this, porque] {
        if (alFallar) alFallar(porque);
    }, Qt::QueuedConnection);
}

void VozQt::Preparar() {
    // libspeechd writes to its socket with plain write(): a daemon that dies would end the game
    // with SIGPIPE. Ignored, the write fails and the engine reports the error we tell the player.
    std::signal(SIGPIPE, SIG_IGN);
    // The thread too waits for the first time speech is wanted.
    if (!hilo_.isRunning()) hilo_.start();
    enHilo([](Locutor& l) { l.Preparar(); });
}

void VozQt::Decir(const std::string& texto) {
    const uint64_t n = ++pedidos_;
    enHilo([t = QString::fromStdString(texto), n](Locutor& l) { l.Pedir(t, n, true); });
}

void VozQt::Anadir(const std::string& texto) {
    const uint64_t n = ++pedidos_;
    enHilo([t = QString::fromStdString(texto), n](Locutor& l) { l.Pedir(t, n, false); });
}

void VozQt::Callar() {
    const uint64_t n = ++pedidos_;
    enHilo([n](Locutor& l) { l.Pedir({}, n, true); });
}

}  // namespace garrofo::qt
