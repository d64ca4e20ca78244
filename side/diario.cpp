/*
 * Turns the pages of the diary by writing the current one into the window's labels. The page
 * buttons change pagina by one, clear the labels and call MostrarPagina, which also updates the
 * buttons' visibility. TextoDeLaPagina reads the page back from the labels, so it reflects what
 * was last shown.
 */
#include "side/diario.h"

namespace garrofo {

namespace {
void limpiarPagina(LibroAbierto& d) {
    d.Label1.caption.clear();
    for (Etiqueta& l : d.Label2) l.caption.clear();
}
}  // namespace

void CargarDiario(LibroAbierto& d) {
    d = LibroAbierto{};
    d.cargado = true;
    d.Command3.visible = false;
    d.pagina = 1;
    MostrarPagina(d);
}

void MostrarPagina(LibroAbierto& d) {
    const auto paginas = PaginasDelDiario();
    if (d.pagina < 1 || d.pagina > static_cast<int>(paginas.size())) return;
    // Only the pages beside each end touch the buttons, which suffices because pages turn one at a
    // time: 6 to 7 hides Command2, and 7 to 6 brings it back.
    switch (d.pagina) {
        case 1: d.Command3.visible = false; break;
        case 2: d.Command3.visible = true; break;
        case 6: d.Command2.visible = true; break;
        case 7: d.Command2.visible = false; break;
        default: break;
    }
    const PaginaDiario& pag = paginas[d.pagina - 1];
    d.Label1.caption = pag.fecha;
    for (size_t n = 0; n < pag.lineas.size() && n < d.Label2.size(); ++n) d.Label2[n].caption = pag.lineas[n];
}

void PulsarSiguientePagina(LibroAbierto& d) {
    if (!d.Command2.visible) return;  // hidden buttons take no clicks
    d.pagina = static_cast<int16_t>(d.pagina + 1);
    // MostrarPagina writes only the lines a page has, so without this, going from page 5 (12
    // lines) to page 6 (10) would leave two old lines below.
    limpiarPagina(d);
    MostrarPagina(d);
}

void PulsarAnteriorPagina(LibroAbierto& d) {
    if (!d.Command3.visible) return;
    d.pagina = static_cast<int16_t>(d.pagina - 1);
    limpiarPagina(d);
    MostrarPagina(d);
}

std::string TextoDeLaPagina(const LibroAbierto& d) {
    std::string t = d.Label1.caption;
    std::string cuerpo;
    for (const Etiqueta& l : d.Label2) {
        if (l.caption.empty()) continue;
        if (!cuerpo.empty()) cuerpo += ' ';
        cuerpo += l.caption;
    }
    if (!t.empty() && !cuerpo.empty()) t += '\n';
    return t + cuerpo;
}

}  // namespace garrofo
