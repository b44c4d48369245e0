#pragma once
#include "common/top_tafeln.hpp"
#include "common/zustand.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::store {

// Builds row 24 from the TOP tables when the page has no FastText links; the
// coloured keys of the display state follow it.
void top_zeile_bauen(seitenspeicher& s, const top_tafeln& top, anzeige_zustand& anzeige);

}  // namespace orvendo::store
