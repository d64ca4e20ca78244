/*
 * Handles the title menu: playing shows the game window, the story opens a message box, and both
 * ways out autosave and then end the program.
 */
#include "programa/primero.h"

#include "programa/programa.h"

namespace garrofo {

const std::string_view kHistoria =
    "Tendrás que investigar los rumores que hay en torno a la mansión abandonada: 'La Tolvera', que "
    "aseguran que 'La Virgen de los Ojetes Rebentados' se aparece ahí, y llora aceite de oliva. Tu misión "
    "es acallar estos rumores que perjudican a la iglesia y que provocan que la gente se vaya a rezar al "
    "portón de dicha mansión, en vez de ir a la iglesia y donar dinero 'pa los pobres'.";

// A game already begun is kept, so coming back from the menu continues it.
void PulsarJugar(Programa& p) {
    p.Ocultar(Ventana::Primero);
    p.juego();  // a new game the first time
    p.Mostrar(Ventana::Juego);
}

void PulsarHistoria(Programa& p) { p.Mensaje(std::string(kHistoria), "Historia", Icono::Aviso); }

void PulsarSalir(Programa& p) {
    // Must come before `Terminar`, which waits for the writer's queued jobs and then ends the
    // toolkit.
    AutoguardarAntesDeIrse(p);
    p.Terminar();
}
void CerrarPrimero(Programa& p) {
    AutoguardarAntesDeIrse(p);
    p.Terminar();
}

}  // namespace garrofo
