#include "programa/guardar_cargar.h"

#include "programa/autoguardar.h"
#include "programa/pedir_pista.h"
#include "programa/programa.h"

namespace garrofo {

void PulsarGuardar(Programa& p) {
    const std::string ruta = RutaDePartida(p.partidaDeUsuario);
    if (const auto fallo = GuardarPartida(p.juego(), ruta, p.partidaDeUsuario))
        p.tk.Mensaje(NoSeHaGuardado(ruta, *fallo), "Error", Icono::Ninguno);
    else
        p.tk.Mensaje(std::string(kPartidaGuardada), "Aviso", Icono::Ninguno);
}

void PulsarCargar(Programa& p) {
    const auto partida = LeerPartidaDe(RutaDePartida(p.partidaDeUsuario));
    if (!partida) {
        p.tk.Mensaje(std::string(kNoSePuedeCargar), "Error", Icono::Ninguno);
        return;
    }
    CargarYMostrar(p, *partida);
}

void CargarYMostrar(Programa& p, const Partida& partida) {
    PonerPartida(p.juego(), partida);
    ++p.partidasCargadas;
    OlvidarPistas(p);
    OtraPartida(p);
    p.tk.Ocultar(Ventana::Primero);
    p.tk.Mostrar(Ventana::Juego);
}

}  // namespace garrofo
