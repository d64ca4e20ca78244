#pragma once
// The longest texts the reply labels ever show, taken from the story's own tables.
#include <QString>
#include <string_view>

#include "story/conversaciones.h"
#include "story/filas.h"
#include "story/pistas.h"

namespace garrofo::qt::test {

inline QString Texto(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

inline void QuedarseConElMasLargo(QString& largo, std::string_view s) {
    if (Texto(s).size() > largo.size()) largo = Texto(s);
}

// The longest reply of any sentence, fallback or refusal.
inline QString RespuestaMasLarga() {
    QString largo;
    auto filas = [&](std::span<const Fila> tabla) {
        for (const Fila& f : tabla)
            for (const Paso& p : f.pasos)
                if (p.tipo == Paso::Tipo::Responder) QuedarseConElMasLargo(largo, p.texto);
    };
    filas(FilasComunes());
    for (int16_t e = 1; e <= 12; ++e) filas(FilasDeEscena(e));
    for (std::string_view s : RespuestasAlAzar()) QuedarseConElMasLargo(largo, s);
    for (std::string_view s : {kRespuestaMirar, kRespuestaHablar, kRespuestaIr, kTodosLosIngredientes})
        QuedarseConElMasLargo(largo, s);
    return largo;
}

// The longest line of either dialogue said by the monk (even lines, in `resultado`) or by the
// partner (odd lines, in `Resultado2`).
inline QString LineaMasLarga(bool delMonje) {
    QString largo;
    for (Companero c : {Companero::Virgen, Companero::Fantasma}) {
        const Guion& g = GuionDe(c);
        for (size_t i = delMonje ? 0 : 1; i < g.size(); i += 2) QuedarseConElMasLargo(largo, g[i]);
    }
    return largo;
}

// The longest hint with its lead: any text of any objective, or an answer's first step from any scene.
inline QString PistaMasLarga() {
    QString largo;
    const std::string entrada(kPista);
    for (const FilaDePista& f : FilasDePistas()) {
        for (std::string_view t : {f.empujon, f.indicacion}) QuedarseConElMasLargo(largo, entrada + std::string(t));
        for (int16_t e = 1; e <= 12; ++e) QuedarseConElMasLargo(largo, entrada + RespuestaDesde(f, e).texto);
    }
    return largo;
}

}  // namespace garrofo::qt::test
