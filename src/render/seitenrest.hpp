#pragma once
// What a full draw adds after the cell loop.
#include "render/darstellung.hpp"
#include "render/zeichenflaeche.hpp"
#include "render/zeichenlauf.hpp"

namespace orvendo::render {

// Rows 1..24 no row of the page is drawn in get their cells' backgrounds, as the
// character pass resolved them.
void hintergrund_nachholen(zeichenflaeche& bild, const zeichen_eingabe& e);

// A DRCS page shows its characters as pixel patterns beside the page text.
void drcs_muster_zeigen(zeichenflaeche& bild, const zeichen_eingabe& e);

}  // namespace orvendo::render
