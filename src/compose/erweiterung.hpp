#pragma once
#include "compose/zellmodell.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::compose {

// Default screen and row colours, side-panel colours and enhancement pass A; runs
// before the level 1 pass. A flash redraw (blink_aktiv) keeps the default panels.
void farben_und_panels(zellmodell& zellen, const store::seitenspeicher& seite, int ttx_level, bool blink_aktiv);

// Enhancement passes B..F over the triplet table; run after the level 1 pass. An
// active object's character clears the level 1 character under it in the row store.
void erweiterungen_anwenden(zellmodell& zellen, store::seitenspeicher& seite, int ttx_level);

}  // namespace orvendo::compose
