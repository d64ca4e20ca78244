// The diary reader: a book page behind a date line, fourteen body lines and three buttons.
#include <array>
#include <vector>

#include "vista/disposicion.h"

namespace garrofo {

namespace {

constexpr std::string_view kLineas[14] = {
    "Label2(0)", "Label2(1)", "Label2(2)",  "Label2(3)",  "Label2(4)",  "Label2(5)",  "Label2(6)",
    "Label2(7)", "Label2(8)", "Label2(9)", "Label2(10)", "Label2(11)", "Label2(12)", "Label2(13)",
};

std::vector<Control> controles() {
    std::vector<Control> c{
        {"Command1", Tipo::Boton, {120, 5400, 855, 495}, "Ya lo he leido todo"},
        {"Command3", Tipo::Boton, {2280, 5400, 855, 495}, "Anterior página"},
        {"Command2", Tipo::Boton, {3240, 5400, 855, 495}, "Siguiente página"},
        {"Label1", Tipo::Etiqueta, {1080, 360, 2895, 255}, {}, {Familia::Arial, 8.25, true}, kTextoDeVentana, kBlanco},
    };
    // The body lines are in the default font's narrow cut: in the wider cut some diary lines
    // would wrap and lose their last word below the label.
    for (int i = 0; i < 14; ++i)
        c.push_back({kLineas[i], Tipo::Etiqueta, {1080, 600 + 240 * i, 3015, 255}, {}, {Familia::Estrecha},
                     kTextoDeVentana, kBlanco});
    // The page picture is larger than the window and starts left of it: the window cuts it off.
    c.push_back({"Image1", Tipo::Imagen, {-120, 0, 4500, 6915}});
    return c;
}

}  // namespace

const Disposicion& DisposicionDiario() {
    static const std::vector<Control> c = controles();
    static const std::array<Accesible, 1> a{{{"Image1", Rol::Grafico, "Página del diario"}}};
    // Turning the page, where Space (the game window's reveal key, pressed out of habit) does no
    // harm; not "Ya lo he leido todo", which would close the diary.
    static constexpr std::string_view foco[] = {"Command2", "Command3"};
    static const Disposicion d{"Diario de Mr. Davavezi", {0, 0, 4365, 6075}, false, std::nullopt, c, a, foco};
    return d;
}

}  // namespace garrofo
