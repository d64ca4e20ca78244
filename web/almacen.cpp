#include "web/almacen.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>

#include <emscripten/val.h>

namespace garrofo::web {

namespace {

// Every file under `carpeta`, named and whole: a write in the same second as the last one, of
// the same size, still changes it. The files are a few small saved games.
void firma(const std::string& carpeta, std::string& f) {
    DIR* d = opendir(carpeta.c_str());
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        const std::string ruta = carpeta + "/" + n;
        struct stat s {};
        if (stat(ruta.c_str(), &s) != 0) continue;
        f += ruta + ':';
        if (S_ISDIR(s.st_mode)) {
            firma(ruta, f);
        } else if (FILE* fichero = std::fopen(ruta.c_str(), "rb")) {
            char b[4096];
            for (size_t n; (n = std::fread(b, 1, sizeof b, fichero)) > 0;) f.append(b, n);
            std::fclose(fichero);
        }
        f += ';';
    }
    closedir(d);
}

}  // namespace

void GuardarAlmacen() {
    static size_t ultima = 0;
    std::string f;
    firma(kCarpetaDelJuego, f);
    const size_t h = std::hash<std::string>{}(f);
    if (h == ultima) return;
    ultima = h;
    emscripten::val::global("garrofoPagina").call<void>("guardarAlmacen");
}

void Descargar(const std::string& nombre, const std::string& bytes) {
    using emscripten::val;
    const val vista(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    val::global("garrofoPagina").call<void>("descargar", nombre, vista);
}

}  // namespace garrofo::web
