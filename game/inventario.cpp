#include "game/juego.h"

namespace garrofo {

bool CogerObjeto(Juego& j, std::string_view objeto) {
    const std::string buscado = Mayusculas(objeto);
    for (const std::string& entrada : j.objetos.entries) {
        if (Mayusculas(entrada) == buscado) {
            ReemplazarRespuesta(j, "Mejor no.");
            return false;
        }
    }
    j.objetos.AddItem(objeto);
    return true;
}

void QuitarObjeto(Juego& j, std::string_view objeto) {
    const std::string buscado = Mayusculas(objeto);
    for (int i = 0; i < j.objetos.Count(); ++i) {
        if (Mayusculas(j.objetos.entries[i]) == buscado) {
            j.objetos.RemoveItem(i);
            return;
        }
    }
}

}  // namespace garrofo
