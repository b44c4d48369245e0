#pragma once
#include "common/programm.hpp"

namespace orvendo::compose {

// Default screen and row colours, side panels and enhancement pass A; runs before
// the level 1 pass.
void farben_und_panels(programm& p, int modus);

// Enhancement passes B..F over the triplet table; run after the level 1 pass.
void erweiterungen_anwenden(programm& p, int modus);

}  // namespace orvendo::compose
