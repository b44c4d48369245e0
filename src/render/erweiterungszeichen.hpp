#pragma once
#include "common/programm.hpp"

namespace orvendo::render {

// Characters placed by enhancement triplets (G1, G0, G0 with marks, G2, G3, DRCS),
// drawn after the cell loop and the background pass, in full draws and flash redraws.
void erweiterungszeichen_zeichnen(programm& p, int modus);

}  // namespace orvendo::render
