#pragma once
// Application-wide settings the windows rely on: style, fixed palette, default font, icon.
#include <functional>

#include <QIcon>

class QApplication;
class QObject;

namespace garrofo::qt {

// To be called before the QApplication is made. A relative XDG_CONFIG_HOME is dropped, as the XDG
// rules say (Qt would keep the preferences under the working directory). Until the application
// exists, a display that cannot be opened ends the program with a Spanish message and status 1,
// not Qt's abort.
void PrepararArranque();
void DescartarConfigRelativa();  // the first half of it
// Once the QApplication exists, Qt's own messages are Qt's again.
void ArranqueHecho();

// To be called once, right after the QApplication is made (the game and its tests alike).
void PrepararAplicacion(QApplication& app);

// `hacer` once the first window has painted, on the loop's next turn: what the title menu does not
// need waits for it rather than sharing the two cores with it. Nothing if `contexto` goes first.
void TrasLaPrimeraPintura(QObject* contexto, std::function<void()> hacer);

// Whether the windows are a Wayland compositor's: it places them, and answers a change of state
// a moment later.
bool EnWayland();

// The window icon, drawn at each of these sizes.
inline constexpr int kLadosDelIcono[] = {16, 22, 24, 32, 48, 64, 96, 128, 256};
QIcon IconoDelJuego();

}  // namespace garrofo::qt
