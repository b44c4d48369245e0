#pragma once
#include "common/programm.hpp"

namespace orvendo::compose {

// Object definition pages: their data packets become triplet sets 0..20 (modes 0..2).
void objektseite_dekodieren(programm& p);

// Default colours, side panels, screen and row colours, the level 1 pass and the
// enhancement passes, in that order, for every mode that composes.
void seite_komponieren(programm& p, int modus);

}  // namespace orvendo::compose
