/*
 * Forwards speech to the page's garrofoPagina object, looked up afresh on each call; Decir and
 * Anadir share its "decir" and differ only in the flag.
 */
#include "web/voz_web.h"

#include <emscripten/val.h>

namespace garrofo::web {

namespace {
emscripten::val pagina() { return emscripten::val::global("garrofoPagina"); }
}  // namespace

void VozWeb::Decir(const std::string& texto) { pagina().call<void>("decir", texto, true); }
void VozWeb::Anadir(const std::string& texto) { pagina().call<void>("decir", texto, false); }
void VozWeb::Callar() { pagina().call<void>("callar"); }
bool VozWeb::Hablando() const { return pagina().call<bool>("hablando"); }

}  // namespace garrofo::web
