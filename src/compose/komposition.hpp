#pragma once
#include "compose/zellmodell.hpp"
#include "store/dauerspeicher.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::compose {

// Object definition pages: their data packets become triplet sets 0..20 (modes 0..2).
void objektseite_dekodieren(store::seitenspeicher& seite);

// Objects of other pages: for every invocation of a POP or GPOP object in the page's
// triplets, the object page is taken from the page's X/27/4-5 links or else the
// magazine's MOT, its pointer table and object body from the row cache; the body is
// copied into the page store where the walks follow it like a local object.
void fremde_objekte_holen(store::seitenspeicher& seite, const store::dauerspeicher& caches, int ttx_level);

// Default colours, side panels, screen and row colours, the level 1 pass and the
// enhancement passes, in that order, for every mode that composes.
void seite_komponieren(zellmodell& zellen, store::seitenspeicher& seite, int ttx_level, bool blink_aktiv);

}  // namespace orvendo::compose
