#pragma once
// The program's zoom and the sums from the layout's twips to the screen's pixels: how many screen
// pixels each pixel of the windows' 1x layout takes. Only the layout's conversion and the drawing
// of pictures read it; windows and the game never do.
#include "vista/disposicion.h"
#include "vista/rectangulo.h"

namespace garrofo {

double Zoom();

// A length of the 1x layout, in pixels at the present zoom.
int Escalar(double pixeles);

// Sets the factor the conversions use; only the zoom's change calls it.
void FijarZoom(double zoom);

// Twips in pixels at the present zoom: the 1x place first, then zoomed, so that every control
// lands within half a pixel of its 1x place times the zoom, and at 1x nothing changes.
int APixeles(float twips);
Rectangulo PixelesDe(const Sitio& s);

// The other way, for the mouse: a position in pixels at the present zoom, in twips of the 1x
// layout, on the whole pixel it falls in.
float ATwips(double pixeles);

// A size in twips in pixels of the 1x layout: a window's client area, a picture control's size
// while it shows no picture.
Tamano TamanoSinZoom(const Sitio& s);

}  // namespace garrofo
