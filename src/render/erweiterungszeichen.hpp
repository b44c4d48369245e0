#pragma once
#include "render/darstellung.hpp"
#include "render/zeichenebene.hpp"
#include "render/zeichenflaeche.hpp"
#include "render/zeichenlauf.hpp"

namespace orvendo::render {

// Characters placed by enhancement triplets (G1, G0, G0 with marks, G2, G3, DRCS),
// listed by composition from what the cell loop leaves (lauf.zeichenliste), drawn after
// the cell loop and the background pass. A full draw (voll) draws them all and keeps
// them in the character plane; a flash redraw draws those that flash and those that
// what it paints lies under.
void erweiterungszeichen_zeichnen(zeichenflaeche& bild, zeichenlauf& lauf, zeichenebene& ebene,
                                  const zeichen_eingabe& e, bool voll);

}  // namespace orvendo::render
