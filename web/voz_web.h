#pragma once
// Speech through the page's speechSynthesis, in a Spanish voice when the browser has one. The
// reader (voz/lector.h) decides what is said and when; this only speaks.
#include <string>

#include "voz/voz.h"

namespace garrofo::web {

// The one notice when the browser cannot speak.
inline constexpr const char* kNavegadorSinVoz =
    "No se puede leer en voz alta: este navegador no tiene ninguna voz. Ctrl+L vuelve a intentarlo.";

class VozWeb : public Voz {
public:
    void Decir(const std::string& texto) override;
    void Anadir(const std::string& texto) override;
    void Callar() override;
    bool Hablando() const override;
};

}  // namespace garrofo::web
