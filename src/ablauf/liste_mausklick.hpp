#pragma once
#include <string>

#include "ablauf/programm.hpp"

namespace orvendo::ablauf {

// The page display driver: resolves, reads and decodes the page file of
// aktueller_eintrag, composes and draws it according to the mode.
void liste_mausklick(programm& p, modus m);

// For tools: reads and decodes one page file by its path into the page store and
// the caches as the refresh pre-pass does, without selection, subpage search,
// drawing or closing steps. False when the file cannot be read or ends inside a
// record; what was read before stays in the store.
bool seite_dekodieren(programm& p, const std::string& pfad);

}  // namespace orvendo::ablauf
