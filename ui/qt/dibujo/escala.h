#pragma once
// The program's zoom: how many screen pixels each pixel of the windows' 1x layout takes. Only
// the conversion of the layout tables and the drawing of pictures read it; windows and the game
// never do.
namespace garrofo::qt {

double Zoom();

// A length of the 1x layout, in pixels at the present zoom.
int Escalar(double pixeles);

// Sets the factor the conversions use; only the zoom's change calls it (`ControlDeZoom::PonerZoom`).
void FijarZoom(double zoom);

}  // namespace garrofo::qt
