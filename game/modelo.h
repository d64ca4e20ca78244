#pragma once
// Plain-data controls of the windows: what the game reads and writes of them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace garrofo {

// Positions and sizes are in twips, 15 to a pixel at the normal size.
inline constexpr float kTwipsPorPixel = 15;

// The five windows of the program.
enum class Ventana { Primero, Juego, LibroAbierto, CajaFuerte, YasTa, Partidas };
inline constexpr Ventana kTodasLasVentanas[] = {Ventana::Primero,    Ventana::Juego, Ventana::LibroAbierto,
                                                Ventana::CajaFuerte, Ventana::YasTa, Ventana::Partidas};

// The icon of a message box.
enum class Icono { Ninguno, Aviso };

// The pictures an image can show, named after the hidden holder control that keeps each one:
// Uno..Doce the twelve scenes, Prota1..Prota4 the monk's frames.
enum class Holder : uint8_t {
    Ninguno,
    Uno, Dos, Tres, Cuatro, Cinco, Seis, Siete, Ocho, Nueve, Diez, Once, Doce,
    Prota1, Prota2, Prota3, Prota4,
};

// Holder of the picture of scene n (1..12), Ninguno for any other number.
constexpr Holder HolderDeEscena(int n) {
    return n >= 1 && n <= 12 ? static_cast<Holder>(static_cast<int>(Holder::Uno) + n - 1) : Holder::Ninguno;
}

struct Etiqueta {
    std::string caption;
    bool visible = true;
    bool operator==(const Etiqueta&) const = default;
};

struct Imagen {
    bool visible = true;
    Holder picture = Holder::Ninguno;
    float left = 0, top = 0;  // twips; only the monk sprite moves
};

struct Boton {
    bool visible = true;
    bool operator==(const Boton&) const = default;
};

struct Temporizador {
    bool enabled = false;
};

struct Lista {
    std::vector<std::string> entries;
    int selected = -1;

    int Count() const { return static_cast<int>(entries.size()); }
    void AddItem(std::string_view s) { entries.emplace_back(s); }
    void RemoveItem(int i);
    void Clear() { entries.clear(); selected = -1; }
};

inline void Lista::RemoveItem(int i) {
    if (i < 0 || i >= Count()) return;
    entries.erase(entries.begin() + i);
    if (selected == i) selected = -1;
    else if (selected > i) --selected;
}

}  // namespace garrofo
