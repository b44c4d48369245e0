#pragma once
#include "common/programm.hpp"

namespace orvendo::store {

// Builds row 24 from the TOP tables when the page has no FastText links.
void top_zeile_bauen(programm& p);

}  // namespace orvendo::store
