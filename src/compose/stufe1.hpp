#pragma once
// The level 1 pass: the spacing attributes of the stored rows written into the planes.
#include "compose/zellmodell.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::compose {

// Object definition pages, magazine organisation tables, TOP tables and pages full of
// DRCS-like bytes are shown raw: white text, no attribute is interpreted.
constexpr bool rohe_seite(const store::seiten_art& art) {
    return art.objekt_seite || art.mot_seite || art.top_seite || art.drcs_kennung > 12;
}

// Rows 0..zeile_bis, columns 0..39. Colour codes act from the next cell on, so each
// cell takes the foreground in force before its own code is read.
void stufe1_aufbauen(zellmodell& zellen, const store::seitenspeicher& seite, int ttx_level);

}  // namespace orvendo::compose
