/*
 * Turns a fixed list of keys into an HTML table and shows it in a modal message box. The table is
 * built anew for each box, and the call returns only once that box is closed. A flag kept between
 * calls allows one box at a time.
 */
#include "ui/qt/caja_de_teclas.h"

#include <QMessageBox>

#include "ui/qt/aplicacion.h"

namespace garrofo::qt {

namespace {

struct Fila {
    const char* tecla;  // "" starts a group: `que` is its heading
    const char* que;
};

// Rows appear in this order, and a heading covers those up to the next one, so Escape can be
// listed under several with different meanings.
constexpr Fila kTeclas[] = {
    {"", "En el juego"},
    {"1 a 5, o I M H C U", "Ir a, Mirar, Hablar con, Coger, Usar"},
    {"→ o ↓", "lo siguiente que se puede señalar"},
    {"← o ↑", "lo anterior"},
    {"Intro", "«Siguiente» en una conversación; si no, actuar sobre lo señalado"},
    {"Espacio (mantenido)", "ver todo lo que se puede señalar"},
    {"Tab", "ver todo, o dejar de verlo"},
    {"Escape", "Menú"},
    {"", "En todas las ventanas"},
    {"F1", "esta lista de teclas"},
    {"Ctrl + + (o Ctrl + =)", "más grande"},
    {"Ctrl + -", "más pequeño"},
    {"Ctrl + 0", "tamaño normal"},
    {"F11 (o Alt + Intro)", "pantalla completa"},
    {"Ctrl + L", "leer en voz alta, o dejar de leer"},
    {"", "En el diario"},
    {"← y →", "pasar las páginas"},
    {"Escape", "Ya lo he leido todo"},
    {"", "En la caja fuerte"},
    {"Tab y Espacio", "elegir y pulsar los símbolos"},
    {"Escape", "Ni puta idea"},
    {"", "Al final"},
    {"Intro", "Fin"},
    {"", "En el menú"},
    {"Tab, Intro y Espacio", "elegir y pulsar los botones («Jugar» está elegido)"},
};

QString tabla() {
    QString html = "<table cellspacing='0' cellpadding='2'>";
    for (const Fila& f : kTeclas) {
        // Looks at the first character, not the pointer: "Al final" has an empty key and spans
        // both columns, while "Intro" and "Fin" fill two cells.
        if (!*f.tecla)
            html += QString("<tr><td colspan='2'><br><b>%1</b></td></tr>").arg(QString::fromUtf8(f.que).toHtmlEscaped());
        else
            html += QString("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                        .arg(QString::fromUtf8(f.tecla).toHtmlEscaped(), QString::fromUtf8(f.que).toHtmlEscaped());
    }
    return html + "</table>";
}

}  // namespace

void MostrarTeclas(QWidget* dueno) {
    // exec() runs an event loop of its own, so a second call can arrive while the box is open; it
    // returns at once.
    static bool abierta = false;
    if (abierta) return;
    abierta = true;
    QMessageBox caja(QMessageBox::NoIcon, "Teclas", tabla(), QMessageBox::Ok, dueno);
    caja.setTextFormat(Qt::RichText);
    caja.setWindowIcon(IconoDelJuego());
    caja.exec();
    abierta = false;
}

}  // namespace garrofo::qt
