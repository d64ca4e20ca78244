#include "save/partida.h"

#include <string>

#include "game/juego.h"
#include "save/fichero.h"
#include "save/lugar.h"

namespace garrofo {

Partida PartidaDe(const Juego& j) {
    return {j.objetos.entries, j.Brebaje,      j.CogiLaLlave, j.HablarConFantasma,
            j.HablarConVirgen, j.Conversacion, j.pantalla};
}

void PonerPartida(Juego& j, const Partida& p) {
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

std::string NoSeHaGuardado(const std::string& ruta, const std::string& motivo) {
    return "No se ha podido guardar la partida en «" + ruta + "»: " + motivo;
}

std::optional<std::string> GuardarPartida(const Juego& j, const std::string& ruta, bool crearCarpetas) {
    const auto bytes = EscribirPartida(PartidaDe(j));
    if (!bytes) return std::string(kPartidaInvalida);
    if (crearCarpetas)
        if (auto fallo = CrearCarpetasDe(ruta)) return fallo;
    return GuardarFichero(ruta, *bytes);
}

std::optional<Partida> LeerPartidaDe(const std::string& ruta) {
    const auto bytes = LeerFichero(ruta, kMaximoBytes);
    return bytes ? LeerPartida(*bytes) : std::nullopt;
}

}  // namespace garrofo
