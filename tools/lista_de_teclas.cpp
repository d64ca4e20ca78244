// Prints the game's keys as README's table (--readme) or as the manual page's keys section
// (--man), from the table of actions: paste the output between the marks of either document.
#include <cstdio>
#include <cstring>

#include "programa/lista_de_teclas.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--readme") == 0) {
        std::fputs(garrofo::TeclasEnMarkdown().c_str(), stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--man") == 0) {
        std::fputs(garrofo::TeclasEnRoff().c_str(), stdout);
        return 0;
    }
    std::fputs("uso: lista_de_teclas --readme | --man\n", stderr);
    return 2;
}
