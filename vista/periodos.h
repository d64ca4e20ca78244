#pragma once
// The periods of the game window's timers, in milliseconds: about sixty walk steps a second
// (Timer1); the walking frames change ten times a second (TimerAndando, AndandoAtras).
namespace garrofo {

inline constexpr int kMsPaso = 16;
inline constexpr int kMsFotograma = 100;

}  // namespace garrofo
