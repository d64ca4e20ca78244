// The diary of the mansion's owner, page by page: date line and body lines.
#include <array>

#include "side/diario.h"

namespace garrofo {

namespace {

// Each entry fills one body label, and TextoDeLaPagina joins them with a space, so lines are cut
// between words and need no space at their ends. The array size is written out: one string too
// many does not compile, while a missing comma fuses two lines and leaves an empty entry at the
// end.
constexpr std::array<std::string_view, 9> kPagina1{
    "Algo pasa con 'La Tolvera'. Sus",
    "paredes ya no me resultan tan familiares",
    "como lo eran hace algunos años.",
    "Creo que la culpa de dicha obsesión son",
    "los ruidos que escucho por las noches.",
    "Al principio creía que eran imaginaciones",
    "mías; pero últimamente las escucho cada",
    "vez más ... Creo que me estoy volviendo",
    "loco ... Joé, tengo ganas de cagar ...",
};

constexpr std::array<std::string_view, 10> kPagina2{
    "Ayer estuve en el puticlú de",
    "aquí al lado y me follé a una",
    "gorda que gemía como si le estubiera",
    "metiendo los huevos en fila...",
    "Pero lo más raro fué que cuando acabé el",
    "polvo me dijo: 'Mi papito, yo te hago lo",
    "que quieras'. Aquellas palabras me",
    "impactaron, ya que son las palabras que",
    "escucho por la noche en mi mansión...",
    "Coño, ¡mil duros en el suelo!",
};

constexpr std::array<std::string_view, 8> kPagina3{
    "Cagentó, ayer vi 'Psicosis' y no sé",
    "si será que estoy imbecil, o es que",
    "me pareció oir: '¡TU CHIEMPREEE!'.",
    "Supongo que serán imaginaciones mías a",
    "causa de la película. En fin, creo que me",
    "estoy acostumbrando a los ruidos y",
    "movimientos raros que hay en esta casa.",
    "...Joder, que peo me acabo de pegar...",
};

constexpr std::array<std::string_view, 11> kPagina4{
    "Hoy he tenido que esconder las llaves...",
    "Parece que alguien se entretiene",
    "todas las noches golpeando la puerta",
    "principal de la casa. Así no entrará",
    "ni saldrá nadie. De todas maneras,",
    "a mi me queda poco tiempo de vida,",
    "mi médico dice que tengo la pija escocía",
    "y que me quedan 3 días de vida.",
    "Coño, me encerraré estos tres días en",
    "casa y estaré tol día pajeándome.",
    "Es más, voy a pajearme ahora mismo. jeje!.",
};

// The longest page, with 12 lines for the window's 14 labels; MostrarPagina drops whatever goes
// beyond the last label. This page also tells the player that the door keys are in the safe.
constexpr std::array<std::string_view, 12> kPagina5{
    "¡DIOS!, ¡¡Hoy he visto un fantasma!!.",
    "está en en el aseo y me ha dicho que me",
    "va a comer el tercer ojo.",
    "Ahora sé que hice bien en esconder",
    "las llaves de la puerta en la caja fuerte",
    "Así ellos no podrán salir.",
    "Bueno, si soy sincero he de reconocer",
    "que la casa está encantada, sí. Supongo",
    "que ellos podrán entrar y salir de mi casa",
    "a su antojo. Bag!, de todas maneras",
    "cuando la palme ya nadie podra entrar",
    "y vivir de gorra en mi casa.",
};

// The recipe page: kPaginaDeLaReceta holds its number, so it has to stay sixth. Its ingredients
// correspond to the game objects Gusano, Agua, Rata Muerta and Migas, and a change to the recipe
// here should keep to those.
constexpr std::array<std::string_view, 10> kPagina6{
    "Hoy he visto en la tele un documental",
    "de fantasmas en el que dicen que con un",
    "pequeño brebaje se puede hacer",
    "desaparecer cualquier fantasma.",
    "El brabaje tenía estos ingredientes:",
    "1 gusano, agua, 1 rata, un poco de pan,",
    "y exponerlo a la luz brillante del cielo.",
    "Se supone que si le tiro eso a un fantasma",
    "se muere. Bueno, de todas maneras yo",
    "voy a palmarla pronto, no haré nada.",
};

// As the last page, this is where MostrarPagina hides the button that goes forward.
constexpr std::array<std::string_view, 6> kPagina7{
    "¡¡Ya ha llegado mi hora!!.",
    "¡¡Ya me muero!!",
    "¡¡Ya la palmo!!",
    "¡¡Tengo miedo!!",
    "¡¡Voy a morir!!",
    "¿Habrán puticlubs en el cielo?",
};

// Page n is entry n - 1. MostrarPagina names pages 1, 2, 6 and 7 in its switch, so adding or
// removing a page means changing those cases as well as this count. The entries only view the line
// arrays above, which live as long as the program.
constexpr std::array<PaginaDiario, 7> kPaginas{{
    {"Villarebuzno, 3 Enero de 1.991", kPagina1},
    {"Villarebuzno, 5 Enero de 1.991", kPagina2},
    {"Villarebuzno, 18 de Enero de 1.991", kPagina3},
    {"Villarebuzno, 21 de Enero de 1.991", kPagina4},
    {"Villarebuzno, 23 de Enero de 1.991", kPagina5},
    {"Villarebuzno, 24 de Enero de 1.991", kPagina6},
    {"Villarebuzno, 25 de Enero de 1.991", kPagina7},
}};

}  // namespace

std::span<const PaginaDiario> PaginasDelDiario() { return kPaginas; }

}  // namespace garrofo
