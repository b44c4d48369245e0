#pragma once
// Service packets and page kinds: X/27/0 FastText links, X/27/4-5 DRCS links,
// the DRCS link tables of a magazine organisation table (MOT), the page
// classification by X/28 and after the last record.
#include <array>
#include <cstdint>

#include "common/zustand.hpp"
#include "store/dauerspeicher.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::store {

// X/27/d, packet positions 1..40 in transmission order (position 0 is the row).
void x27_lesen(seitenspeicher& s, dauerspeicher& caches, anzeige_zustand& a,
               const std::array<std::uint8_t, 41>& paket, int level);

// Rows 1..5, 19-23 of a MOT page (xFE), read from s.zeilen[y].
void mot_zeile(const seitenspeicher& s, dauerspeicher& caches, int y);

// X/28/3 of a DRCS downloading page: the coding mode of each pattern transfer unit,
// kept for the page and subpage in the caches.
void drcs_modi_lesen(const seitenspeicher& s, dauerspeicher& caches, const std::array<std::uint8_t, 41>& paket);

// One row byte b (all 8 bits) of a page whose number is not decimal.
void drcs_aehnlich_zaehlen(seiten_art& art, int b, int level);

// Page function and coding of X/28/0, 3, 4 (triplet 1). True when the rest of the
// packet is to be taken; false when it must be ignored.
bool x28_klassifizieren(seiten_art& art, int tripel1);

// After the last record. `seitennummer` is the page's own number; `caches` tells
// whether another page or a MOT named it as a DRCS page.
void schluss_klassifizieren(seiten_art& art, seiten_werte& werte, const dauerspeicher& caches, int seitennummer,
                            int level);

// After the last record: the page's function settled (schluss_klassifizieren), and
// the rows of a page shown as text decoded as 7-bit characters with odd parity,
// whatever its number. Rows are read before the function is known, so a page with a
// non-decimal number keeps all 8 bits until here. The row cache keeps them as read:
// other pages take DRCS patterns and object data from it.
void seite_abschliessen(seitenspeicher& s, const dauerspeicher& caches, int level);

}  // namespace orvendo::store
