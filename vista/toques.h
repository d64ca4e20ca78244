#pragma once
// A finger has no hover: the first tap on a thing says its name, as the pointer over it would; a
// second tap on the same thing presses it.
#include <optional>
#include <string>

namespace garrofo {

class Toques {
public:
    // A tap, once the pointer's move to it has shown `nombre` (what the game names under it):
    // whether it also presses.
    bool Pulsa(const std::string& nombre);
    // Something else was done (a mouse press): the next tap starts again.
    void Olvidar() { tocado_.reset(); }

private:
    std::optional<std::string> tocado_;  // the name the last tap showed
};

}  // namespace garrofo
