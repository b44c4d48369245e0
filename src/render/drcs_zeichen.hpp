#pragma once
// DRCS characters: 12 x 10 pixel patterns stored two bytes per pixel line in the rows
// of a DRCS page, drawn into the 8 x 10 pixels of a cell.
#include "store/dauerspeicher.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::render {

// The six pixels of one pattern byte (bits 5..0, left to right) on four screen
// columns (bit 0..3 of the result): bit 5 -> 0, bit 4 or 3 -> 1, bit 2 -> 2, bit 1 or 0 -> 3.
constexpr int drcs_spalten(int byte) {
    return ((byte >> 5) & 1) | (((byte >> 4) | (byte >> 3)) & 1) << 1 | ((byte >> 2) & 1) << 2 |
           (((byte >> 1) | byte) & 1) << 3;
}
static_assert(drcs_spalten(0x3F) == 0xF && drcs_spalten(0x20) == 0x1 && drcs_spalten(0x08) == 0x2 &&
              drcs_spalten(0x04) == 0x4 && drcs_spalten(0x01) == 0x8 && drcs_spalten(0) == 0);

// The DRCS page a DRCS character with triplet data `daten` comes from: a link of
// X/27/4-5 when the page has them (bit 6 picks the page's own over the global one),
// else the one the magazine organisation table names for the page. 0 when none.
int drcs_seite(const store::seitenspeicher& seite, const store::dauerspeicher& caches, int daten);

}  // namespace orvendo::render
