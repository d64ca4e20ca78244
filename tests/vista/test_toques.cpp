// A finger on the scene: the first tap names what is under it, a second on the same thing presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vista/toques.h"

namespace garrofo {
namespace {

TEST(Toques, TheSecondTapOnTheSameThingPresses) {
    struct Toque {
        const char* nombre;  // "" for a mouse press in between
        bool pulsa;
    };
    const std::vector<Toque> toques = {
        {"Puerta", false}, {"Puerta", true},   // named, then pressed
        {"Puerta", false},                     // after a press, named again
        {"Cuadro", false}, {"Puerta", false},  // another thing between: named again
        {"", false},       {"Puerta", false},  // a mouse press between: named again
        {"Puerta", true},
    };
    Toques t;
    for (size_t i = 0; i < toques.size(); ++i) {
        if (*toques[i].nombre == '\0') {
            t.Olvidar();
            continue;
        }
        EXPECT_EQ(t.Pulsa(toques[i].nombre), toques[i].pulsa) << "tap " << i << " on " << toques[i].nombre;
    }
}

}  // namespace
}  // namespace garrofo
