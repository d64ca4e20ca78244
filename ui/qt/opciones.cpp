#include "ui/qt/opciones.h"

#include <cmath>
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

}  // namespace

Opciones LeerOpciones(const QStringList& argumentos) {
    QCommandLineParser lector;
    lector.setApplicationDescription("Garrofo 3: un monje, una mansión abandonada y una Virgen que llora aceite.");
    const QCommandLineOption ayuda({"h", "help"}, "Muestra esta ayuda y termina.");
    const QCommandLineOption version({"v", "version"}, "Muestra la versión y termina.");
    const QCommandLineOption zoom("zoom", "Dibuja el juego F veces más grande (de 1 a 4) en esta partida, sin recordarlo.",
                                  "F");
    const QCommandLineOption completa("pantalla-completa", "Juega a pantalla completa.");
    const QCommandLineOption voz("voz", "Lee en voz alta los textos del juego en esta partida.");
    const QCommandLineOption deUsuario("partida-de-usuario",
                                       "Guarda y carga la partida en la carpeta de datos del usuario "
                                       "($XDG_DATA_HOME/garrofo3) en vez de la carpeta actual.");
    lector.addOptions({ayuda, version, zoom, completa, voz, deUsuario});

    if (!lector.parse(argumentos)) fallar(lector.errorText());
    if (lector.isSet(ayuda)) {
        std::fputs(qPrintable(lector.helpText()), stdout);
        std::exit(0);
    }
    if (lector.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    if (!lector.positionalArguments().isEmpty())
        fallar(QString("argumento de más: «%1».").arg(lector.positionalArguments().first()));

    Opciones o;
    if (lector.isSet(zoom)) {
        const QString texto = lector.value(zoom);
        bool ok = false;
        const double f = texto.toDouble(&ok);  // the C locale: a point, never a comma
        if (!ok || !std::isfinite(f))
            fallar(QString("--zoom espera un número, como 1.5, y no «%1».").arg(texto));
        if (f < kZoomMinimo || f > kZoomMaximo)
            fallar(QString("--zoom debe estar entre 1 y 4, y no %1.").arg(texto));
        o.zoom = f;
    }
    o.pantallaCompleta = lector.isSet(completa);
    o.voz = lector.isSet(voz);
    o.partidaDeUsuario = lector.isSet(deUsuario);
    return o;
}

}  // namespace garrofo::qt
