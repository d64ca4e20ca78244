/*
 * Puts the entry of a saved game into words. TextoDeEntrada joins title and detail, and both treat
 * an entry without `partida` as damaged.
 */
#include "save/entradas.h"

#include <ctime>

#include "scenes/lugares.h"

namespace garrofo {

std::string FechaDe(int64_t cuando) {
    // Whole seconds for localtime_r; the fraction is dropped.
    const time_t t = static_cast<time_t>(cuando / 1000000000);
    tm local{};
    localtime_r(&t, &local);
    char texto[32];
    std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M", &local);
    return texto;
}

std::string TituloDeEntrada(const EntradaDePartida& e) {
    if (!e.partida) return std::string(kDanada);
    std::string t(NombreDeLugar(e.partida->pantalla));
    if (!e.autoguardado) t += " (partida guardada)";
    return t;
}

std::string DetalleDeEntrada(const EntradaDePartida& e) {
    std::string t = FechaDe(e.cuando) + ". ";
    if (!e.partida) return t + e.motivo + ".";
    if (e.partida->objetos.empty()) return t + "No lleva nada.";
    t += "Lleva: ";
    // The comma goes before every item but the first, so two items read "Lleva: a, b."
    for (size_t i = 0; i < e.partida->objetos.size(); ++i) t += (i ? ", " : "") + e.partida->objetos[i];
    return t + ".";
}

std::string TextoDeEntrada(const EntradaDePartida& e) { return TituloDeEntrada(e) + ". " + DetalleDeEntrada(e); }

}  // namespace garrofo
