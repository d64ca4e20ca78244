#pragma once
// What the game needs from a speech engine. The Qt binding speaks with Qt TextToSpeech off the
// window thread; the tests record what would be said. What is said and when is decided by the
// reader (voz/lector.h), never by an engine.
#include <string>

namespace garrofo {

class Voz {
public:
    virtual ~Voz() = default;
    // Cuts off whatever is being said or waits to be said, then says `texto`.
    virtual void Decir(const std::string& texto) = 0;
    // Says `texto` once everything asked before it has been said.
    virtual void Anadir(const std::string& texto) = 0;
    // Stops at once and forgets what waits.
    virtual void Callar() = 0;
    // Something is being said or waits to be said.
    virtual bool Hablando() const = 0;
};

}  // namespace garrofo
