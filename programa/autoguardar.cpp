/*
 * Keeps the game in play saved to disk without being asked, and loads the newest autosave on
 * "Continuar". EmpezarAutoguardados must come first: with no Escritor set, Autoguardar does
 * nothing. Autoguardar encodes the game, compares it with the last bytes sent and queues a write;
 * its second callable receives the outcome.
 */
#include "programa/autoguardar.h"

#include <chrono>

#include "programa/escritor.h"
#include "programa/programa.h"
#include "save/autoguardados.h"
#include "programa/guardar_cargar.h"
#include "save/partida.h"

namespace garrofo {

namespace {

int64_t ahoraMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string NoSeAutoguarda(const std::string& carpeta, const std::string& motivo) {
    return "No se puede guardar la partida automáticamente en «" + carpeta + "»: " + motivo +
           ". El juego sigue sin guardarla.";
}

std::string NoSeCarga(const std::string& ruta, const std::string& motivo) {
    return "No se puede cargar la partida «" + ruta + "»: " + motivo + ".";
}

void EmpezarAutoguardados(Programa& p, Escritor& e, std::string carpeta) {
    Autoguardado& a = p.autoguardado;
    a.escritor = &e;
    a.carpeta = std::move(carpeta);
    a.hay = !Autoguardados(a.carpeta).empty();
}

void Autoguardar(Programa& p) {
    Autoguardado& a = p.autoguardado;
    if (!a.escritor || !p.JuegoCreado()) return;
    auto bytes = EscribirPartida(PartidaDe(p.juego()));
    // A game that cannot be encoded is skipped without a message, and an unchanged one is not
    // written again.
    if (!bytes || *bytes == a.ultimo) return;
    // The name is chosen at the first write and then kept, so later autosaves of this game go to
    // the same file.
    if (a.nombre.empty()) a.nombre = NombreDeAutoguardado(ahoraMs(), ++a.juegos);
    // This copy has to come before the job below moves the bytes away.
    a.ultimo = *bytes;
    a.hay = true;
    // The job holds its own copies: the game goes on while the file is written.
    a.escritor->Encargar([carpeta = a.carpeta, nombre = a.nombre, bytes = std::move(*bytes)] {
        return EscribirAutoguardado(carpeta, nombre, bytes);
    },
                         [](Programa& p, const std::optional<std::string>& fallo) {
        Autoguardado& a = p.autoguardado;
        if (!fallo || a.avisado) return;
        a.avisado = true;
        p.Mensaje(NoSeAutoguarda(a.carpeta, *fallo), "Aviso", Icono::Ninguno);
    });
}

void OtraPartida(Programa& p) {
    Autoguardado& a = p.autoguardado;
    a.nombre.clear();
    // If encoding fails, the empty text matches no real save, so the next autosave is not skipped.
    a.ultimo = EscribirPartida(PartidaDe(p.juego())).value_or("");
}

void AutoguardarAntesDeIrse(Programa& p) {
    if (p.terminado || !p.autoguardado.escritor) return;
    Autoguardar(p);
    // Autoguardar only queues the write, so leaving has to wait for it.
    p.autoguardado.escritor->Esperar();
}

bool HayContinuar(Programa& p) { return HayPartidas(p) && !p.JuegoCreado(); }

bool HayPartidas(const Programa& p) { return p.autoguardado.escritor && p.autoguardado.hay; }

void PulsarContinuar(Programa& p) {
    // The folder is listed afresh, since the files may have changed since `hay` was set.
    const auto lista = Autoguardados(p.autoguardado.carpeta);
    if (lista.empty()) {
        p.Mensaje(std::string(kNoSePuedeCargar), "Error", Icono::Ninguno);
        return;
    }
    const Lectura l = LeerGuardado(lista.front().ruta);
    if (!l.partida) {
        p.Mensaje(NoSeCarga(lista.front().ruta, l.motivo), "Error", Icono::Ninguno);
        return;
    }
    CargarYMostrar(p, *l.partida);
}

}  // namespace garrofo
