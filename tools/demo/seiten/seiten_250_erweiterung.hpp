#pragma once
// Demo pages of levels 2.5 and 3.5: side panels and CLUT colours, full screen and row
// colours, accented letters and G2/G3 symbols from X/26, a DRCS page and a page using
// its characters, active, adaptive and passive objects, an object definition page, and
// bold, italic and proportional text.
#include <vector>

#include "seitenbauer/seitenbauer.hpp"

namespace orvendo::demo {

// In the order they must be read: the DRCS page before the page that uses it.
std::vector<bauer::seitendatei> erweiterung_seiten();

struct archiv_schreiber;
void seiten_250_erweiterung(archiv_schreiber& a);

}  // namespace orvendo::demo
