#include "save/partida.h"

#include <string>

#include "game/juego.h"
#include "save/fichero.h"

namespace garrofo {

Partida PartidaDe(const Juego& j) {
    return {j.objetos.entries, j.Brebaje,      j.CogiLaLlave, j.HablarConFantasma,
            j.HablarConVirgen, j.Conversacion, j.pantalla};
}

namespace {

// The load steps, for a saved game already read whole: nothing here can fail.
void ponerPartida(Juego& j, const Partida& p) {
    j.resultado.caption.clear();
    j.Resultado2.caption.clear();
    j.objetos.Clear();
    for (const std::string& o : p.objetos) j.objetos.AddItem(o);
    j.Brebaje = p.Brebaje;
    j.CogiLaLlave = p.CogiLaLlave;
    j.HablarConFantasma = p.HablarConFantasma;
    j.HablarConVirgen = p.HablarConVirgen;
    j.Conversacion = p.Conversacion;
    j.pantalla = p.pantalla;
    RestaurarEscena(j);
    // The verbs or the "next" button, whichever the loaded dialogue needs to go on.
    if (p.HablarConFantasma == 1 || p.HablarConVirgen == 1)
        EmpezarConversacion(j);
    else
        AcabarConversacion(j);
}

}  // namespace

void PulsarGuardar(Programa& p) {
    const auto bytes = EscribirPartida(PartidaDe(p.juego()));
    if (bytes && GuardarFichero(std::string(kFicheroPartida), *bytes))
        p.tk.Mensaje(std::string(kPartidaGuardada), "Aviso", Icono::Ninguno);
    else
        p.tk.Mensaje(std::string(kNoSeHaGuardado), "Error", Icono::Ninguno);
}

void PulsarCargar(Programa& p) {
    Juego& j = p.juego();
    const auto bytes = LeerFichero(std::string(kFicheroPartida), kMaximoBytes);
    const auto partida = bytes ? LeerPartida(*bytes) : std::nullopt;
    if (!partida) {
        p.tk.Mensaje(std::string(kNoSePuedeCargar), "Error", Icono::Ninguno);
        return;
    }
    ponerPartida(j, *partida);
    p.tk.Ocultar(Ventana::Primero);
    p.tk.Mostrar(Ventana::Juego);
}

}  // namespace garrofo
