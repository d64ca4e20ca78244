#pragma once
// The program's zoom: how many screen pixels each pixel of the windows' 1x layout takes. Only
// the conversion of the layout tables and the drawing of pictures read it; windows and the game
// never do.
#include <QObject>

namespace garrofo::qt {

double Zoom();

// A length of the 1x layout, in pixels at the present zoom.
int Escalar(double pixeles);

// Says when the zoom changed, once every window has been laid out again at the new factor, for
// any widget that places or draws something of its own from the layout.
class AvisoDeZoom : public QObject {
    Q_OBJECT

public:
    static AvisoDeZoom& Global();

signals:
    void cambiado();
};

// Sets the factor the conversions use; only the binding's zoom change calls it (`Enlace::PonerZoom`).
void FijarZoom(double zoom);

}  // namespace garrofo::qt
