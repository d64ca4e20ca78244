#pragma once
// The diary reader `LibroAbierto`: seven pages of the mansion owner's diary.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/modelo.h"

namespace garrofo {

struct LibroAbierto {
    bool cargado = false;  // loaded: keeps its page while only hidden
    int16_t pagina = 0;
    Etiqueta Label1;                 // date line
    std::array<Etiqueta, 14> Label2;  // body lines
    Boton Command1;                  // "Ya lo he leido todo"
    Boton Command2;                  // "Siguiente página"
    Boton Command3;                  // "Anterior página"
    bool operator==(const LibroAbierto&) const = default;
};

struct PaginaDiario {
    std::string_view fecha;
    std::span<const std::string_view> lineas;
};
std::span<const PaginaDiario> PaginasDelDiario();
// The page that lists the brew's ingredients.
inline constexpr int16_t kPaginaDeLaReceta = 6;

void CargarDiario(LibroAbierto& d);     // window load: page 1
void MostrarPagina(LibroAbierto& d);
// The page on show as one text: its date, then its body with the lines joined where they were cut.
std::string TextoDeLaPagina(const LibroAbierto& d);
void PulsarSiguientePagina(LibroAbierto& d);
void PulsarAnteriorPagina(LibroAbierto& d);

}  // namespace garrofo
