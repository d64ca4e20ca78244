// The finished sentence is looked up in the common rows, then in the rows of the current scene,
// then answered by a fallback reply.
#include "story/interprete.h"

#include <random>

#include "story/conversaciones.h"
#include "story/escenas.h"
#include "story/filas.h"

namespace garrofo {

namespace {

bool seCumple(const Juego& j, Condicion c) {
    return c == Condicion::Ninguna || (c == Condicion::LlaveCogida && j.CogiLaLlave == -1);
}

void cogerIngrediente(Juego& j, std::string_view item) {
    if (!CogerObjeto(j, item)) return;
    j.Brebaje = static_cast<int16_t>(j.Brebaje + 1);
    if (j.Brebaje == 6) ComprobarIngredientes(j);
}

// Runs the first row of `filas` that knows `frase`; none when no row does.
std::optional<Pendiente> probarFilas(Juego& j, std::span<const Fila> filas, const std::string& frase) {
    for (const Fila& fila : filas) {
        bool nombrada = false;
        for (std::string_view f : fila.frases) nombrada = nombrada || f == frase;
        if (!nombrada || !seCumple(j, fila.condicion)) continue;
        return SeguirPasos(j, fila.pasos);
    }
    return std::nullopt;
}

}  // namespace

std::span<const Fila> FilasDeEscena(int16_t pantalla) {
    return pantalla <= 3 ? FilasExteriores(pantalla) : FilasDeLaCasa(pantalla);
}

Pendiente SeguirPasos(Juego& j, std::span<const Paso> pasos) {
    for (size_t n = 0; n < pasos.size(); ++n) {
        const Paso& paso = pasos[n];
        switch (paso.tipo) {
            case Paso::Tipo::Responder: MostrarRespuesta(j, paso.texto); break;
            case Paso::Tipo::Coger: CogerObjeto(j, paso.texto); break;
            case Paso::Tipo::CogerIngrediente: cogerIngrediente(j, paso.texto); break;
            case Paso::Tipo::Quitar: QuitarObjeto(j, paso.texto); break;
            case Paso::Tipo::IrA: IrAPantalla(j, paso.escena, paso.x, paso.frame, paso.fantasma, paso.virgen); break;
            case Paso::Tipo::AbrirVentana:
                MostrarRespuestaVacia(j);
                return {paso.ventana, pasos.subspan(n + 1)};
            case Paso::Tipo::Conversar: AbrirConversacion(j, paso.con); break;
        }
    }
    return {};
}

Pendiente EjecutarFrase(Juego& j, long segundos) {
    const std::string frase = Mayusculas(j.acciones.caption);
    if (auto hecho = probarFilas(j, FilasComunes(), frase)) return *hecho;
    if (auto hecho = probarFilas(j, FilasDeEscena(j.pantalla), frase)) return *hecho;

    const std::string& linea = j.acciones.caption;
    if (ContienePalabras("MIRAR", linea))
        MostrarRespuesta(j, kRespuestaMirar);
    else if (ContienePalabras("HABLAR CON", linea))
        MostrarRespuesta(j, kRespuestaHablar);
    else if (ContienePalabras("IR A", linea))
        MostrarRespuesta(j, kRespuestaIr);
    else
        RespuestaAlAzar(j, segundos);
    return {};
}

bool ContienePalabras(std::string_view palabras, std::string_view frase) {
    if (palabras.empty() || frase.empty()) return false;
    const std::string p = Mayusculas(palabras);
    const std::string f = Mayusculas(frase);
    // A word runs up to and including the next blank, or to the end: "HABLAR CON" is "HABLAR " and
    // "CON". Words are searched as plain runs of characters, not at word boundaries.
    size_t inicio = 0;
    while (inicio < p.size()) {
        const size_t blanco = p.find(' ', inicio);
        const size_t fin = blanco == std::string::npos ? p.size() : blanco + 1;
        if (f.find(std::string_view(p).substr(inicio, fin - inicio)) == std::string::npos) return false;
        inicio = fin;
    }
    return true;
}

void RespuestaAlAzar(Juego& j, long segundos) {
    j.resultado.caption.clear();
    std::mt19937 generador(static_cast<std::mt19937::result_type>(segundos));
    const double r = std::generate_canonical<double, 53>(generador);
    const auto textos = RespuestasAlAzar();
    const size_t n = std::min(static_cast<size_t>(r * 5), textos.size() - 1);
    MostrarRespuesta(j, textos[n]);
}

void ComprobarIngredientes(Juego& j) {
    if (j.Brebaje != 6) return;
    MostrarRespuesta(j, kTodosLosIngredientes);
    CogerObjeto(j, "Brebaje");
    j.Brebaje = 1;
}

}  // namespace garrofo
