#pragma once
// What the front-ends tell the player about the pad: it came or went, it cannot be used, the
// pointer's speed and stopping changed. The same words on the desktop and in the browser.
#include <string>
#include <string_view>

namespace garrofo {

std::string MandoConectado(std::string_view nombre);
inline constexpr std::string_view kMandoDesconectado = "Mando desconectado";
std::string MandoQueNoSeSabeUsar(std::string_view nombre);
std::string VelocidadDelPuntero(float velocidad);  // "Velocidad del puntero: 1,5"
std::string_view ImanDelPuntero(bool encendido);

}  // namespace garrofo
