#pragma once
// The table of actions written out for the documents that show it: README's key table and the
// manual page's keys section. `tools/lista-de-teclas` prints them; a test holds the documents to them.
#include <string>

namespace garrofo {

std::string TeclasEnMarkdown();  // a table: window, keys, what they do
std::string TeclasEnRoff();      // a subsection per window, a tagged paragraph per action

}  // namespace garrofo
