#pragma once

namespace garrofo::qt {

// Reads the system's font configuration on a thread of its own, to be called before the
// QApplication is made: the title menu's first painting waits for it, and reading it there took
// a third of what the window thread did before that painting. Qt reads the same configuration
// later and finds it read (fontconfig keeps one, made once, whoever asks first).
void LeerLetrasDeAntemano();

}  // namespace garrofo::qt
