#pragma once
// A voice for the tests: notes what it is asked to say, and is "speaking" from then until the
// test says the speech is over.
#include <string>
#include <vector>

#include "voz/voz.h"

namespace garrofo::test {

class VozGrabada : public Voz {
public:
    // "D text" for a text that cuts off what is said, "A text" for one that waits its turn.
    std::vector<std::string> dicho;
    bool hablando = false;

    void Decir(const std::string& t) override { anotar("D ", t); }
    void Anadir(const std::string& t) override { anotar("A ", t); }
    void Callar() override { hablando = false; }
    bool Hablando() const override { return hablando; }

private:
    void anotar(const char* modo, const std::string& t) {
        dicho.push_back(modo + t);
        hablando = true;
    }
};

}  // namespace garrofo::test
