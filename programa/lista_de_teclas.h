#pragma once
// The table of actions written out for the documents that show it: README's key table and the
// manual page's keys section. `tools/lista-de-teclas` prints them; a test holds the documents to them.
// Also the keys box's sections, and each as it is said aloud.
#include <string>
#include <vector>

#include "programa/acciones.h"

namespace garrofo {

std::string TeclasEnMarkdown();  // a table: window, keys, pad buttons, what they do
std::string TeclasEnRoff();      // a subsection per window, a tagged paragraph per action (keys; pad)

// The table cut into its windows, in the list's order.
struct SeccionDeTeclas {
    Ambito ambito;
    std::vector<const Accion*> acciones;
};
std::vector<SeccionDeTeclas> SeccionesDeTeclas();

// A section as speech says it: its heading, then each row, with the keys' signs in words
// ("→" as "flecha derecha"), which an engine would read as nothing.
std::string SeccionParaDecir(const SeccionDeTeclas& s);

}  // namespace garrofo
