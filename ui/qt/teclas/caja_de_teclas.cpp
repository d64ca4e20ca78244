#include "ui/qt/teclas/caja_de_teclas.h"

#include <optional>

#include <QMessageBox>

#include "programa/acciones.h"

#include "ui/qt/aplicacion.h"

namespace garrofo::qt {

namespace {

QString html(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())).toHtmlEscaped(); }

// The table of actions, a section for each window.
QString tabla() {
    QString t = "<table cellspacing='0' cellpadding='2'>";
    std::optional<Ambito> seccion;
    for (const Accion& a : Acciones()) {
        if (a.ambito != seccion) {
            seccion = a.ambito;
            t += QString("<tr><td colspan='2'><br><b>%1</b></td></tr>").arg(html(TituloDe(a.ambito)));
        }
        t += QString("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>").arg(html(a.teclas), html(a.que));
    }
    return t + "</table>";
}

}  // namespace

void MostrarTeclas(QWidget* dueno) {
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
