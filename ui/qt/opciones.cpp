/*
 * Turns the command line into an Opciones, or ends the process. LeerOpciones parses with Qt, then
 * deals in turn with errors, help, version, stray arguments and the zoom's value. Whatever stops
 * it leaves through fallar with status 2 or acabarDeEscribir with 0 or 1, so a return means that
 * the options were accepted. The texts use QCoreApplication's name and version, which main sets
 * beforehand.
 */
#include "ui/qt/opciones.h"
#include "save/motivo.h"
#include "ui/qt/zoom.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>

#include <QCommandLineParser>
#include <QCoreApplication>

namespace garrofo::qt {

namespace {

[[noreturn]] void fallar(const QString& mensaje) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(mensaje));
    std::fprintf(stderr, "Prueba «%s --help» para ver las opciones.\n",
                 qPrintable(QCoreApplication::applicationName()));
    std::exit(2);
}

// The help or the version written: status 0 only when it really reached its reader (a full disk
// or a closed pipe is a failure, not a success).
[[noreturn]] void acabarDeEscribir() {
    // Output may still sit in the buffer, so a full disk can show up only at the flush; ferror
    // adds the failures of earlier writes.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) std::exit(0);
    std::fprintf(stderr, "%s: no se ha podido escribir: %s\n", qPrintable(QCoreApplication::applicationName()),
                 MotivoDelSistema(errno).c_str());
    std::exit(1);
}

// One dash for a single letter, two for the rest: "h" gives -h, "zoom" gives --zoom.
QString conGuiones(const QString& nombre) { return (nombre.size() == 1 ? "-" : "--") + nombre; }

const QString kDescripcion = "Garrofo 3: un monje, una mansión abandonada y una Virgen que llora aceite.";

// QCommandLineParser writes its own headings and errors in English: the help and the messages
// are composed here, in Spanish.
QString ayudaDe(const QList<QCommandLineOption>& opciones) {
    QString texto = QString("Uso: %1 [opciones]\n%2\n\nOpciones:\n")
                        .arg(QCoreApplication::applicationName(), kDescripcion);
    for (const QCommandLineOption& o : opciones) {
        QStringList nombres;
        for (const QString& n : o.names()) nombres << conGuiones(n);
        QString izquierda = nombres.join(", ");
        if (!o.valueName().isEmpty()) izquierda += " " + o.valueName();
        // The -24 pads on the right to 24 columns: "-h, --help" has 10 characters and gets 14
        // spaces, so the descriptions line up.
        texto += QString("  %1  %2\n").arg(izquierda, -24).arg(o.description());
    }
    return texto;
}

}  // namespace

Opciones LeerOpciones(const QStringList& argumentos) {
    const QCommandLineOption ayuda({"h", "help"}, "Muestra esta ayuda y termina.");
    const QCommandLineOption version({"v", "version"}, "Muestra la versión y termina.");
    const QCommandLineOption zoom("zoom", "Dibuja el juego F veces más grande (de 1 a 4) en esta partida, sin recordarlo.",
                                  "F");
    const QCommandLineOption completa("pantalla-completa", "Juega a pantalla completa.");
    const QCommandLineOption voz("voz", "Lee en voz alta los textos del juego en esta partida.");
    const QCommandLineOption deUsuario("partida-de-usuario",
                                       "Guarda y carga la partida en la carpeta de datos del usuario "
                                       "($XDG_DATA_HOME/garrofo3) y no en la carpeta actual.");
    // The help lists the options in this order, and the parser knows only those in this list.
    const QList<QCommandLineOption> todas{ayuda, version, zoom, completa, voz, deUsuario};
    QCommandLineParser lector;
    lector.addOptions(todas);

    // parse, unlike process, neither prints nor exits on its own, which leaves the wording and the
    // exit status to the code here.
    if (!lector.parse(argumentos)) {
        if (!lector.unknownOptionNames().isEmpty())
            fallar(QString("no existe la opción «%1».").arg(conGuiones(lector.unknownOptionNames().first())));
        fallar(QString("a «--zoom» le falta el número, como en «--zoom 2»."));
    }
    // Ahead of the check for stray arguments: --help with an extra word still prints the help, but
    // with an unknown option it has already failed above.
    if (lector.isSet(ayuda)) {
        std::fputs(qPrintable(ayudaDe(todas)), stdout);
        acabarDeEscribir();
    }
    if (lector.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        acabarDeEscribir();
    }
    if (!lector.positionalArguments().isEmpty())
        fallar(QString("argumento de más: «%1».").arg(lector.positionalArguments().first()));

    Opciones o;
    if (lector.isSet(zoom)) {
        // Given twice, the last --zoom counts.
        const QString texto = lector.value(zoom);
        bool ok = false;
        const double f = texto.toDouble(&ok);  // the C locale: a point, never a comma
        if (!ok || !std::isfinite(f))
            fallar(QString("--zoom espera un número, como 1.5, y no «%1».").arg(texto));
        if (f < kZoomMinimo || f > kZoomMaximo)
            fallar(QString("--zoom debe estar entre 1 y 4, y no %1.").arg(texto));
        // Without --zoom the field keeps the value Opciones starts with.
        o.zoom = f;
    }
    o.pantallaCompleta = lector.isSet(completa);
    o.voz = lector.isSet(voz);
    o.partidaDeUsuario = lector.isSet(deUsuario);
    return o;
}

}  // namespace garrofo::qt
