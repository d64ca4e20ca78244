#include "save/partida.h"

#include <string>

#include "game/juego.h"
#include "save/fichero.h"
#include "save/lugar.h"
#include "programa/autoguardar.h"
#include "programa/pedir_pista.h"
#include "programa/programa.h"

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
    // The verbs or the "next" button, whichever the loaded dialogue needs to go on. A dialogue
    // starts with no verb waiting, or a press on the scene would finish a sentence in it.
    if (p.HablarConFantasma == 1 || p.HablarConVirgen == 1) {
        AcabarAccion(j);
        EmpezarConversacion(j);
    } else
        AcabarConversacion(j);
}

}  // namespace

std::string NoSeHaGuardado(const std::string& ruta, const std::string& motivo) {
    return "No se ha podido guardar la partida en «" + ruta + "»: " + motivo;
}

void PulsarGuardar(Programa& p) {
    const std::string ruta = RutaDePartida(p.partidaDeUsuario);
    const auto bytes = EscribirPartida(PartidaDe(p.juego()));
    std::optional<std::string> fallo;
    if (!bytes) fallo = std::string(kPartidaInvalida);
    if (!fallo && p.partidaDeUsuario) fallo = CrearCarpetasDe(ruta);
    if (!fallo) fallo = GuardarFichero(ruta, *bytes);
    if (fallo)
        p.tk.Mensaje(NoSeHaGuardado(ruta, *fallo), "Error", Icono::Ninguno);
    else
        p.tk.Mensaje(std::string(kPartidaGuardada), "Aviso", Icono::Ninguno);
}

void PulsarCargar(Programa& p) {
    const auto bytes = LeerFichero(RutaDePartida(p.partidaDeUsuario), kMaximoBytes);
    const auto partida = bytes ? LeerPartida(*bytes) : std::nullopt;
    if (!partida) {
        p.tk.Mensaje(std::string(kNoSePuedeCargar), "Error", Icono::Ninguno);
        return;
    }
    CargarYMostrar(p, *partida);
}

void CargarYMostrar(Programa& p, const Partida& partida) {
    ponerPartida(p.juego(), partida);
    ++p.partidasCargadas;
    OlvidarPistas(p);
    OtraPartida(p);
    p.tk.Ocultar(Ventana::Primero);
    p.tk.Mostrar(Ventana::Juego);
}

}  // namespace garrofo
