/*
 * Adds and removes inventory entries by name, matching through MismoTexto so that letter case
 * makes no difference.
 */
#include "game/juego.h"

namespace garrofo {

bool CogerObjeto(Juego& j, std::string_view objeto) {
    for (const std::string& entrada : j.objetos.entries) {
        if (MismoTexto(entrada, objeto)) {
            ReemplazarRespuesta(j, "Mejor no.");
            return false;
        }
    }
    j.objetos.AddItem(objeto);
    return true;
}

void QuitarObjeto(Juego& j, std::string_view objeto) {
    for (int i = 0; i < j.objetos.Count(); ++i) {
        if (MismoTexto(j.objetos.entries[i], objeto)) {
            // Erasing shifts the later entries down, so the search ends here.
            j.objetos.RemoveItem(i);
            return;
        }
    }
}

}  // namespace garrofo
