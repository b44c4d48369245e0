#pragma once
// Page and magazine enhancement data: X/28 for one page, M/29 for its magazine.
// Designation, side panels, colour tables, default colours, remapping, and the
// palette assembly of every page.
#include <array>
#include <cstdint>

#include "common/typen.hpp"
#include "store/dauerspeicher.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::store {

// Palette index of a 5-bit colour number: CLUT 0 at 0, CLUT 1 at 20, 2 at 30, 3 at 40.
constexpr int paletten_index(int n) {
    n &= 31;
    return n < 8 ? n : n < 16 ? n + 12 : n < 24 ? n + 14 : n + 16;
}

// Palette and page values from the magazine store, once the page's magazine is
// known and before the first packet.
void magazin_vorgaben(seitenspeicher& s, std::array<farbe, palette_groesse>& palette,
                      const std::array<magazin_daten, 9>& magazine, int level);

// One accepted packet with row 28 or 29 (positions 1..40 in transmission order).
void x28_lesen(seitenspeicher& s, std::array<farbe, palette_groesse>& palette,
               std::array<magazin_daten, 9>& magazine, const std::array<std::uint8_t, 41>& paket, int level);

}  // namespace orvendo::store
