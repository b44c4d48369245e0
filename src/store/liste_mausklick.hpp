#pragma once
#include "common/programm.hpp"

namespace orvendo::store {

// The page display driver: resolves, reads and decodes the page file of
// aktueller_eintrag, composes and draws it according to modus (0..4).
void liste_mausklick(programm& p, const int& modus);

}  // namespace orvendo::store
