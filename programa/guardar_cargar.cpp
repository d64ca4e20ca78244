/*
 * Moves the one saved game between memory, its file and bytes handed in from outside, and tells
 * the player how it went in message boxes. Saving, loading, exporting and importing take the path
 * from `RutaDePartida` with the same `partidaDeUsuario` flag, so they agree on the file. Loading
 * and importing parse into a separate `Partida` first and meet in `CargarYMostrar`, the step that
 * touches the running game.
 */
#include "programa/guardar_cargar.h"

#include "programa/autoguardar.h"
#include "programa/pedir_pista.h"
#include "programa/programa.h"
#include "save/autoguardados.h"
#include "save/fichero.h"
#include "save/formato.h"
#include "save/lugar.h"

namespace garrofo {

void PulsarGuardar(Programa& p) {
    const std::string ruta = RutaDePartida(p.partidaDeUsuario);
    if (const auto fallo = GuardarPartida(p.juego(), ruta, p.partidaDeUsuario))
        p.Mensaje(NoSeHaGuardado(ruta, *fallo), "Error", Icono::Ninguno);
    else
        p.Mensaje(std::string(kPartidaGuardada), "Aviso", Icono::Ninguno);
}

void PulsarCargar(Programa& p) {
    const auto partida = LeerPartidaDe(RutaDePartida(p.partidaDeUsuario));
    if (!partida) {
        p.Mensaje(std::string(kNoSePuedeCargar), "Error", Icono::Ninguno);
        return;
    }
    CargarYMostrar(p, *partida);
}

std::optional<std::string> PartidaParaExportar(Programa& p) {
    auto bytes = LeerFichero(RutaDePartida(p.partidaDeUsuario), kMaximoBytes);
    if (!bytes) p.Mensaje(std::string(kNoHayQueExportar), "Error", Icono::Ninguno);
    return bytes;
}

std::string NoSeImporta(std::string_view motivo) {
    return "No se ha importado la partida: " + std::string(motivo) + ". La partida guardada sigue como estaba.";
}

void ImportarPartida(Programa& p, std::string_view bytes) {
    // The size is checked before parsing, with the same limit that the export's read uses.
    const auto partida = bytes.size() <= kMaximoBytes ? LeerPartida(bytes) : std::nullopt;
    if (!partida) {
        p.Mensaje(NoSeImporta(kNoEsUnaPartida), "Error", Icono::Ninguno);
        return;
    }
    const std::string ruta = RutaDePartida(p.partidaDeUsuario);
    if (p.partidaDeUsuario) {
        if (const auto fallo = CrearCarpetasDe(ruta)) {
            p.Mensaje(NoSeImporta(*fallo), "Error", Icono::Ninguno);
            return;
        }
    }
    // The file is written before the game changes, so a failed write leaves the game in play as it
    // was.
    if (const auto fallo = GuardarFichero(ruta, bytes)) {
        p.Mensaje(NoSeImporta(*fallo), "Error", Icono::Ninguno);
        return;
    }
    CargarYMostrar(p, *partida);
}

// `juego()` creates the game if there is none, so this also works straight from the title menu.
// The hints are cleared after the game is replaced, since they belong to the one before.
void CargarYMostrar(Programa& p, const Partida& partida) {
    PonerPartida(p.juego(), partida);
    ++p.partidasCargadas;
    OlvidarPistas(p);
    OtraPartida(p);
    p.Ocultar(Ventana::Primero);
    p.Mostrar(Ventana::Juego);
}

}  // namespace garrofo
