/*
 * Holds the closing texts and builds the line that sums up the hints used.
 */
#include "side/fin.h"

namespace garrofo {

const std::string_view kTituloFin = "¡Enhorabuena!. Te has pasado el juego";
const std::string_view kTextoFin =
    "Le tiras el brebaje a la virgen y esta se disuelve entre llantos. Después de toda esta aventura, "
    "decides irte al McPoyas a comerte una McGiver de Luxe alto de grasas. ¡Has resuelto el misterio "
    "que había en \"La Tolvera\"!... ¿o no?...";

// Zero and one have their own wording, the latter for the singular; 3 gives "Has pedido 3 pistas."
// and the closing jibe.
std::string LineaDePistas(int pedidas) {
    if (pedidas == 0) return "Y sin pedir ni una pista. ¡Menudo monje más listo!";
    if (pedidas == 1) return "Has pedido 1 pista. Casi, casi tú solito.";
    return "Has pedido " + std::to_string(pedidas) + " pistas. ¡Vaya cabestro!";
}

}  // namespace garrofo
