#pragma once
#include "compose/erweiterungsplan.hpp"
#include "render/darstellung.hpp"
#include "render/zeichenebene.hpp"

namespace orvendo::render {

// Rows 1-24 of the character plane and its covering as a full draw of the composed
// and resolved page (zellen.plan filled by the character pass) writes them, with the
// colours it would draw in; nothing painted. liste keeps the enhancement list.
void zeichenebene_fuellen(zeichenebene& ebene, compose::erweiterungsplan& liste, const zeichen_eingabe& e);

// An enhancement character over the cell loop's in the plane: the last one wins.
void erweiterungszeichen_merken(zeichenebene& ebene, const compose::geplantes_zeichen& g);

}  // namespace orvendo::render
