#pragma once
// The level 1 pass: the spacing attributes of the stored rows written into the planes.
#include "compose/zellmodell.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::compose {

// Object definition pages, magazine organisation tables, TOP tables and pages full of
// DRCS-like bytes are shown raw: white text, no attribute is interpreted.
constexpr bool rohe_seite(const store::seiten_art& art) { return store::zeilen_wie_gelesen(art); }

// Double Height and Double Size act in rows 0..22 only. A row 23 at double height
// would take row 24 as its lower half; the broadcaster is not to send the codes in
// rows 23 and 24, and a decoder may ignore them there, as television sets and the
// reference decoders do: the code is a space, row 23 keeps its height and row 24 is
// shown as sent.
constexpr bool doppelhoch_wirkt(int code, int zeile) { return (code == 0x0D || code == 0x0F) && zeile < 23; }

// Rows 0..zeile_bis, columns 0..39. Colour codes act from the next cell on, so each
// cell takes the foreground in force before its own code is read.
void stufe1_aufbauen(zellmodell& zellen, const store::seitenspeicher& seite, int ttx_level);

}  // namespace orvendo::compose
