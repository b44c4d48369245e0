#include "render/zeichenflaeche.hpp"

namespace orvendo::render {

// placeholders until the framebuffer lands
void schrift_setzen(zeichenflaeche&, std::string_view, int) {}
void fett_setzen(zeichenflaeche&, bool) {}
void kursiv_setzen(zeichenflaeche&, bool) {}
void unterstrich_setzen(zeichenflaeche&, bool) {}
void transparenz_setzen(zeichenflaeche&, bool) {}
void vordergrund_setzen(zeichenflaeche& z, farbe f) { z.vordergrund = f; }
void hintergrund_setzen(zeichenflaeche& z, farbe f) { z.hintergrund = f; }
void rechteck_fuellen(zeichenflaeche&, int, int, int, int) {}
void text_zeichnen(zeichenflaeche&, int, int, std::string_view) {}
farbe pixel_lesen(const zeichenflaeche&, int, int) { return 0; }
void pixel_setzen(zeichenflaeche&, int, int) {}

}  // namespace orvendo::render
