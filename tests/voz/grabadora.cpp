// A text-to-speech engine for the tests, chosen by the name "grabadora": it speaks nothing and
// notes every text it is asked to say, with the name of the thread that asked, in the file
// GRABADORA_ARCHIVO ("thread\ttext\0" per say). GRABADORA_MODO, read when the engine is built,
// makes it misbehave: "atascada" stays Speaking for ever, "sin-espanol" has no Spanish voice,
// "sin-servicio" is in Error from the start, as the real one is with no daemon to talk to;
// "tarde" lists its Spanish voices only once the file GRABADORA_VOCES is there when it is built, as
// a speech-dispatcher still starting lists none, and notes "motor" at each build.
// GRABADORA_LENTA=ms makes building it take that long, as the real one does.
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QTimer>
#include <QVoice>
#include <QtTextToSpeech/QTextToSpeechEngine>
#include <QtTextToSpeech/QTextToSpeechPlugin>

namespace {

class Grabadora : public QTextToSpeechEngine {
public:
    explicit Grabadora(QObject* padre)
        : QTextToSpeechEngine(padre),
          modo_(qEnvironmentVariable("GRABADORA_MODO")),
          archivo_(qEnvironmentVariable("GRABADORA_ARCHIVO")) {
        QThread::msleep(qEnvironmentVariableIntValue("GRABADORA_LENTA"));
        if (modo_ == "tarde") {
            sinEspanol_ = !QFile::exists(qEnvironmentVariable("GRABADORA_VOCES"));
            QFile f(archivo_);
            if (f.open(QIODevice::Append)) f.write(QByteArray("motor\t") + '\0');
        }
        locale_ = availableLocales().first();
    }

    QList<QLocale> availableLocales() const override {
        if (modo_ == "sin-espanol" || sinEspanol_) return {QLocale(QLocale::English, QLocale::UnitedStates)};
        return {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Spanish, QLocale::Mexico),
                QLocale(QLocale::Spanish, QLocale::Spain)};
    }
    QList<QVoice> availableVoices() const override { return {}; }

    void say(const QString& texto) override {
        QFile f(archivo_);
        if (f.open(QIODevice::Append)) {
            f.write(QThread::currentThread()->objectName().toUtf8() + '\t' + texto.toUtf8() + '\0');
        }
        if (modo_ == "atascada") return cambiar(QTextToSpeech::Speaking);
        // Begins a moment later, as speech-dispatcher does; cut off before that, it tells nothing.
        const int esta = ++vez_;
        QTimer::singleShot(5, this, [this, esta] {
            if (esta != vez_) return;
            cambiar(QTextToSpeech::Speaking);
            QTimer::singleShot(5, this, [this, esta] {
                if (esta == vez_) cambiar(QTextToSpeech::Ready);
            });
        });
    }
    void stop(QTextToSpeech::BoundaryHint) override {
        if (modo_ == "atascada") return;
        ++vez_;
        cambiar(QTextToSpeech::Ready);
    }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}

    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale& l) override {
        locale_ = l;
        QFile f(archivo_);
        if (f.open(QIODevice::Append)) f.write("idioma\t" + l.name().toUtf8() + '\0');
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice&) override { return false; }
    QTextToSpeech::State state() const override {
        return modo_ == "sin-servicio" ? QTextToSpeech::Error : estado_;
    }
    QTextToSpeech::ErrorReason errorReason() const override { return QTextToSpeech::ErrorReason::NoError; }
    QString errorString() const override { return {}; }

private:
    void cambiar(QTextToSpeech::State s) {
        if (s == estado_) return;
        estado_ = s;
        emit stateChanged(s);
    }

    QString modo_, archivo_;
    bool sinEspanol_ = false;  // "tarde", built before the voices came
    int vez_ = 0;  // the say under way
    QLocale locale_;
    QTextToSpeech::State estado_ = QTextToSpeech::Ready;
};

}  // namespace

class PluginGrabadora : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "grabadora.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* padre, QString*) const override {
        return new Grabadora(padre);
    }
};

#include "grabadora.moc"
