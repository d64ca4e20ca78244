#pragma once
// The saved games in the browser: the game's folder lives in the page's IndexedDB, read before
// the title menu and written after every change, one write at a time. The files in it are those
// the desktop writes, byte for byte.
#include <string>

namespace garrofo::web {

inline constexpr const char* kCarpetaDelJuego = "/garrofo";

// Sends the folder to IndexedDB when a file in it changed since the last time.
void GuardarAlmacen();

// Hands `bytes` to the player as a download named `nombre`.
void Descargar(const std::string& nombre, const std::string& bytes);

}  // namespace garrofo::web
