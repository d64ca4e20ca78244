#pragma once
// A label whose letters carry a thin outline, so that its text reads over any picture: the
// replies and the lines of a dialogue, which lie over the scene. Colours, font, wrapping and
// place are those of a plain label.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>

namespace garrofo::qt {

class EtiquetaConContorno : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The outline alone, drawn again only when what it depends on changes: a reply stays put
    // while the monk walks behind it.
    const QImage& contorno(const QRectF& sitio, int alineado, const QColor& color);

    QImage contorno_;
    QString claveDelContorno_;
};

// Width of the outline in pixels of the window (before the screen's own scale): 1 for the replies'
// letters as designed, growing with the letters when the game is drawn bigger.
double AnchoDeContorno(const QFont& letra);

// Black or white, whichever stands out more against the text's colour.
QColor ColorDeContorno(const QColor& texto);

// Contrast ratio of two colours, from 1 to 21, by their relative luminance.
double Contraste(const QColor& a, const QColor& b);

}  // namespace garrofo::qt
