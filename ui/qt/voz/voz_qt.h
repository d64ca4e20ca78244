#pragma once
// The game's voice on Qt TextToSpeech. The engine lives on a thread of its own and is built
// there the first time speech is wanted (building the speech-dispatcher one takes seconds), so
// no window ever waits for it, nor for its voices when they come late. When it cannot speak, or
// stays speaking far longer than its text could take, it stops and says why, once.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QString>
#include <QThread>

#include "voz/voz.h"

class QAbstractButton;

namespace garrofo::qt {

// A button's name as speech says it on focus: its caption without the & that marks its shortcut
// key ("&Aceptar" is "Aceptar"; "&&" is an &).
std::string NombreDeBoton(const QAbstractButton& boton);

class Locutor;

class VozQt : public Voz {
public:
    VozQt();
    ~VozQt() override;
    VozQt(const VozQt&) = delete;
    VozQt& operator=(const VozQt&) = delete;

    // The engine, by the name its plugin gives; set before the first Preparar.
    QString motor = QStringLiteral("speechd");
    // The longest a text may take: a fixed part, and a part for each of its characters.
    std::chrono::milliseconds plazoFijo{10000};
    std::chrono::milliseconds plazoPorLetra{200};
    // A speech-dispatcher still starting, or going away after the last run, lists no Spanish voice
    // for a moment: at the start the engine is built again, this long apart, this many times in
    // all, before speech stops for want of one. What is asked meanwhile waits for the voice.
    // Read on the voice's thread at each build: lowered, the wait ends at the next one.
    std::chrono::milliseconds esperaEntreIntentos{500};
    std::atomic<int> intentos{16};
    // Called on the window thread when speech has stopped for good, with the reason for the player.
    std::function<void(const QString&)> alFallar;

    // Builds the engine on its thread unless it is built; after a failure, tries afresh.
    void Preparar();

    void Decir(const std::string& texto) override;
    void Anadir(const std::string& texto) override;
    void Callar() override;
    bool Hablando() const override { return atendidos_.load() < pedidos_.load(); }

private:
    friend class Locutor;
    void enHilo(std::function<void(Locutor&)> f);
    void fallar(const QString& porque);  // from the engine's thread

    QThread hilo_;
    Locutor* locutor_;      // lives on hilo_
    QObject aqui_;          // lives on the window thread: where failures are told
    std::atomic<uint64_t> pedidos_{0};    // requests made
    std::atomic<uint64_t> atendidos_{0};  // requests said, cut off or dropped
};

// Why speech stopped, for the "Aviso" box.
extern const char* const kSinMotorDeVoz;
extern const char* const kSinServicioDeVoz;
extern const char* const kServicioQueNoArranca;
extern const char* const kServicioParado;
extern const char* const kSinVozEnEspanol;
extern const char* const kVozAtascada;

}  // namespace garrofo::qt
