#pragma once
// The command line: what a player may ask of one run of the game.
#include <optional>

#include <QStringList>

namespace garrofo::qt {

struct Opciones {
    std::optional<double> zoom;      // for this run only, never remembered
    bool pantallaCompleta = false;
    bool voz = false;                // read aloud for this run
    bool partidaDeUsuario = false;   // `partida` in the user's data folder, not the working one
};

// The options in `argumentos` (argv, the program's name first). Prints the help or the version
// and ends the process with status 0, or a clear message and status 2 for a bad option, before
// any window exists. Needs the QApplication for its name and version.
Opciones LeerOpciones(const QStringList& argumentos);

}  // namespace garrofo::qt
