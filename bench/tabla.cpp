// Reads the measured lines "<programa> <clave> <valor>" on stdin and prints one table: the median
// of each measure for the game and for the floor, their ratio, and whether each goal is met.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

// Ninguna: shown beside the others to explain them, with no goal of its own.
enum class Meta { VecesElSuelo, NoMasQueElSuelo, SueloMas, Hasta, MenosDe, Ninguna };

// Both keys are looked up exactly as they were printed, so a row about another zoom must carry the
// suffix in them, as "memoria_mb_z3" does.
struct Fila {
    const char* medida;
    const char* clave;       // of the game's line
    const char* claveSuelo;  // of the floor's, nullptr when the floor has no such measure
    Meta meta;
    // Read according to `meta`: a factor on the floor's median, an amount added to it, or a plain
    // bound. NoMasQueElSuelo and Ninguna ignore it, hence their 0.
    double limite;
};

// Printed in this order. A goal that compares with the floor needs a `claveSuelo`: without one,
// main() hands Cumple a floor of 0.
constexpr Fila kFilas[] = {
    {"start-up to title menu painted (5 autosaves), ms", "arranque_ms", "arranque_ms", Meta::VecesElSuelo, 1.03},
    {"\"Partidas\" (6 entries) painted, ms", "partidas_ms", nullptr, Meta::Hasta, 100},
    {"\"Jugar\" to scene 1 painted, ms", "jugar_ms", nullptr, Meta::Hasta, 50},
    {"scene change painted with its autosave, ms", "escena_ms", nullptr, Meta::Hasta, 16},
    {"hint key to hint painted, ms", "pista_ms", nullptr, Meta::Hasta, 16},
    {"peak memory with game window, MiB", "memoria_mb", "memoria_mb", Meta::SueloMas, 40},
    {"CPU still on title menu, ms/10 s", "menu_cpu_ms", "quieto_cpu_ms", Meta::NoMasQueElSuelo, 0},
    {"CPU still in game window, ms/10 s", "partida_cpu_ms", "quieto_cpu_ms", Meta::NoMasQueElSuelo, 0},
    {"wake-ups still on title menu, /s", "menu_despertares", "quieto_despertares", Meta::NoMasQueElSuelo, 0},
    {"wake-ups still in game window, /s", "partida_despertares", "quieto_despertares", Meta::NoMasQueElSuelo, 0},
    {"CPU still, a pad connected, ms/10 s", "mando_cpu_ms", "quieto_cpu_ms", Meta::Ninguna, 0},
    {"wake-ups still, a pad connected, /s", "mando_despertares", "quieto_despertares", Meta::Ninguna, 0},
    {"CPU walking, % of one core", "andar_cpu_pct", "andar_cpu_pct", Meta::NoMasQueElSuelo, 0},
    {"wake-ups walking, /s", "andar_despertares", "andar_despertares", Meta::Ninguna, 0},
    {"zoom key to 2x painted, ms", "zoom_ms_z2", nullptr, Meta::Hasta, 100},
    {"zoom key to 3x painted, ms", "zoom_ms_z3", nullptr, Meta::Hasta, 150},
    {"scene change painted with its autosave at 2x, ms", "escena_ms_z2", nullptr, Meta::Hasta, 16},
    {"scene change painted with its autosave at 3x, ms", "escena_ms_z3", nullptr, Meta::Hasta, 16},
    {"\"Partidas\" (6 entries) painted at 3x, ms", "partidas_ms_z3", nullptr, Meta::Hasta, 200},
    {"peak memory at 3x, MiB", "memoria_mb_z3", "memoria_mb_z3", Meta::SueloMas, 40},
    {"CPU walking at 2x, % of one core", "andar_cpu_pct_z2", "andar_cpu_pct_z2", Meta::NoMasQueElSuelo, 0},
    {"wake-ups walking at 2x, /s", "andar_despertares_z2", "andar_despertares_z2", Meta::Ninguna, 0},
};

using Medidas = std::map<std::string, std::vector<double>>;

// Takes a copy because it sorts. `v` must not be empty, which main() checks first. {3, 1, 2} gives
// 2, and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Numero(double x, int decimales = 1) {
    char b[32];
    // From 100 up the decimals go: 123.4 becomes "123". The test comes before the rounding, so
    // 99.96 still prints as "100.0".
    std::snprintf(b, sizeof b, "%.*f", x >= 100 ? 0 : decimales, x);
    return b;
}

std::string TextoDeMeta(const Fila& f) {
    switch (f.meta) {
        // Two decimals, or a factor of 1.03 would read as 1.0.
        case Meta::VecesElSuelo: return "<= " + Numero(f.limite, 2) + " x floor";
        case Meta::NoMasQueElSuelo: return "<= floor";
        case Meta::SueloMas: return "<= floor + " + Numero(f.limite);
        case Meta::Hasta: return "<= " + Numero(f.limite);
        case Meta::MenosDe: return "< " + Numero(f.limite);
        case Meta::Ninguna: return "-";
    }
    return "";
}

bool Cumple(const Fila& f, double juego, double suelo) {
    switch (f.meta) {
        case Meta::VecesElSuelo: return juego <= f.limite * suelo;
        case Meta::NoMasQueElSuelo: return juego <= suelo;
        case Meta::SueloMas: return juego <= suelo + f.limite;
        case Meta::Hasta: return juego <= f.limite;
        case Meta::MenosDe: return juego < f.limite;
        // Keeps a row without a goal from spoiling the exit status; main() prints "-" for it
        // instead of PASS.
        case Meta::Ninguna: return true;
    }
    return false;
}

}  // namespace

int main() {
    std::map<std::string, Medidas> por;  // program -> key -> values
    std::string programa, clave;
    double valor;
    while (std::cin >> programa >> clave >> valor) por[programa][clave].push_back(valor);

    // Fewest and most values found under any one key, whether or not the table shows it. Keys with
    // 5, 5 and 3 values are headed "Medians of 3 runs (up to 5)".
    size_t menos = SIZE_MAX, mas = 0;
    for (const auto& [p, medidas] : por)
        for (const auto& [c, v] : medidas) menos = std::min(menos, v.size()), mas = std::max(mas, v.size());
    // Also keeps the untouched SIZE_MAX in `menos` from being printed.
    if (mas == 0) {
        std::fprintf(stderr, "nothing was measured\n");
        return 1;
    }
    std::printf("Medians of %zu runs%s; game and floor measured alternately on one Xvfb.\n\n", menos,
                menos == mas ? "" : (" (up to " + std::to_string(mas) + ")").c_str());
    std::printf("%-50s %8s %8s %6s  %-16s %s\n", "measure", "game", "floor", "ratio", "goal", "result");

    bool todas = true;
    for (const Fila& f : kFilas) {
        // operator[] adds an empty vector for a key never read, which the test below takes as
        // missing. Insertions into a std::map leave references valid, so `j` survives the floor's
        // lookup.
        const auto& j = por["juego"][f.clave];
        const auto* s = f.claveSuelo ? &por["suelo"][f.claveSuelo] : nullptr;
        // A gap on either side fails the whole table, even in a row with no goal.
        if (j.empty() || (s && s->empty())) {
            std::printf("%-50s %8s\n", f.medida, "missing");
            todas = false;
            continue;
        }
        const double mj = Mediana(j), ms = s ? Mediana(*s) : 0;
        const bool ok = Cumple(f, mj, ms);
        todas = todas && ok;
        // A ratio held against a goal in hundredths is shown in hundredths.
        const std::string ratio = s && ms > 0 ? Numero(mj / ms, f.meta == Meta::VecesElSuelo ? 2 : 1) : "-";
        // The ratio is "-" when the row has no floor measure or when the floor's median is 0,
        // which cannot be divided by.
        std::printf("%-50s %8s %8s %6s  %-16s %s\n", f.medida, Numero(mj).c_str(), s ? Numero(ms).c_str() : "-",
                    ratio.c_str(), TextoDeMeta(f).c_str(), f.meta == Meta::Ninguna ? "-" : ok ? "PASS" : "MISS");
    }
    // 0 when every row has its values and meets its goal, 2 when some row is missing or misses,
    // and 1, above, when there was no input.
    return todas ? 0 : 2;
}
