/*
 * Compares each tap with the last; a press clears it, so a third equal tap only names.
 */
#include "vista/toques.h"

namespace garrofo {

bool Toques::Pulsa(const std::string& nombre) {
    if (tocado_ != nombre) {
        tocado_ = nombre;
        return false;
    }
    tocado_.reset();
    return true;
}

}  // namespace garrofo
