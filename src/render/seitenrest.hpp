#pragma once
// What a full draw adds after the cell loop.
#include "render/darstellung.hpp"
#include "render/zeichenflaeche.hpp"
#include "render/zeichenlauf.hpp"

namespace orvendo::render {

// Rows 1..24 the cell loop did not reach get their cells' backgrounds, with the
// transparent colour and black resolved as the cell resolution would. A flash redraw
// (malen false) resolves them without painting, for the enhancement characters there.
void hintergrund_nachholen(zeichenflaeche& bild, zeichenlauf& lauf, const zeichen_eingabe& e, bool malen);

// A DRCS page shows its characters as pixel patterns beside the page text.
void drcs_muster_zeigen(zeichenflaeche& bild, const zeichen_eingabe& e);

}  // namespace orvendo::render
