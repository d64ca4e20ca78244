// libFuzzer target for the saved-game reader: any bytes may come from disk. No crash, no
// sanitizer report, and every file it accepts, written back and read again, gives the same state.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "save/formato.h"

namespace {

void comprobar(bool bien, const char* que) {
    if (bien) return;
    std::fprintf(stderr, "saved-game round trip broken: %s\n", que);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace garrofo;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto leida = LeerPartida(bytes);
    if (!leida) return 0;
    comprobar(PartidaValida(*leida), "accepted a state the game cannot be in");
    const auto escrita = EscribirPartida(*leida);
    comprobar(escrita.has_value(), "an accepted file cannot be written back");
    const auto releida = LeerPartida(*escrita);
    comprobar(releida.has_value(), "the writer's bytes are refused");
    comprobar(*releida == *leida, "written back and read again, the state differs");
    comprobar(EscribirPartida(*releida) == escrita, "the writer's form is not stable");
    return 0;
}
