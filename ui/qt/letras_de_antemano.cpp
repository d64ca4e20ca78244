#include "ui/qt/letras_de_antemano.h"

#include <thread>

#include <fontconfig/fontconfig.h>

namespace garrofo::qt {

void LeerLetrasDeAntemano() {
    // Nothing to wait for or to free: the configuration is fontconfig's for the whole process.
    std::thread([] { FcInit(); }).detach();
}

}  // namespace garrofo::qt
