#pragma once
#include "compose/zellmodell.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::compose {

// Object definition pages: their data packets become triplet sets 0..20 (modes 0..2).
void objektseite_dekodieren(store::seitenspeicher& seite);

// Default colours, side panels, screen and row colours, the level 1 pass and the
// enhancement passes, in that order, for every mode that composes.
void seite_komponieren(zellmodell& zellen, store::seitenspeicher& seite, int ttx_level, bool blink_aktiv);

}  // namespace orvendo::compose
