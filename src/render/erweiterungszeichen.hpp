#pragma once
#include "render/darstellung.hpp"
#include "render/zeichenebene.hpp"
#include "render/zeichenflaeche.hpp"
#include "render/zeichenlauf.hpp"

namespace orvendo::render {

// Characters placed by enhancement triplets (G1, G0, G0 with marks, G2, G3, DRCS),
// drawn after the cell loop and the background pass, in full draws and flash redraws.
// Every character placed is kept in the character plane.
void erweiterungszeichen_zeichnen(zeichenflaeche& bild, zeichenlauf& lauf, zeichenebene& ebene,
                                  const zeichen_eingabe& e);

}  // namespace orvendo::render
