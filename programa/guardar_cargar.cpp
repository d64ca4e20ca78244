#include "programa/guardar_cargar.h"

#include "programa/autoguardar.h"
#include "programa/pedir_pista.h"
#include "programa/programa.h"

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

void CargarYMostrar(Programa& p, const Partida& partida) {
    PonerPartida(p.juego(), partida);
    ++p.partidasCargadas;
    OlvidarPistas(p);
    OtraPartida(p);
    p.Ocultar(Ventana::Primero);
    p.Mostrar(Ventana::Juego);
}

}  // namespace garrofo
