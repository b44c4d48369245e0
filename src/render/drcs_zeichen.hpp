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

// The pixel (0..11) of a pattern line that stands for screen column s (0..7) when a
// multi-colour pattern is reduced: where two pixels share a column, the left one.
constexpr int drcs_pixel_der_spalte(int s) {
    constexpr int pixel[8] = {0, 1, 3, 4, 6, 7, 9, 10};
    return pixel[s & 7];
}

// The pattern transfer units of one DRCS downloading page as the row cache holds
// them: unit e is row e / 2 + 1, columns 0-19 for even e, 20-39 for odd e, two bytes
// of six pattern bits per line of 12 pixels. Units beyond the page read as empty.
struct drcs_muster {
    const store::zeilen_cache_tafel& cache;
    int seite, unterseite;

    int byte(int einheit, int i) const {
        return cache.lesen(seite, unterseite, einheit / 2 + 1, (einheit % 2) * 20 + i) & 0x3F;
    }
    // One-plane mode: line l of unit e on the eight screen columns (bit s = column s).
    int spalten(int e, int linie) const { return drcs_spalten(byte(e, 2 * linie)) | drcs_spalten(byte(e, 2 * linie + 1)) << 4; }
    // Bit of pixel x (0..11), line l (0..9) of one plane held in unit e.
    int bit(int e, int x, int linie) const { return (byte(e, 2 * linie + x / 6) >> (5 - x % 6)) & 1; }
    // The pixel value of a multi-colour character k: mode 1 two planes in units k and
    // k + 1, mode 2 four planes in units k..k + 3, mode 3 one unit of 6 x 5 pixels
    // (each line four bytes, one per plane), each pixel covering 2 x 2 of the 12 x 10.
    int pixelwert(int modus, int k, int x, int linie) const {
        if (modus == 3) {
            int wert = 0;
            for (int ebene = 0; ebene < 4; ++ebene)
                wert |= ((byte(k, 4 * (linie / 2) + ebene) >> (5 - x / 2)) & 1) << ebene;
            return wert;
        }
        const int ebenen = modus == 1 ? 2 : 4;
        int wert = 0;
        for (int ebene = 0; ebene < ebenen; ++ebene) wert |= bit(k + ebene, x, linie) << ebene;
        return wert;
    }
};


}  // namespace orvendo::render
