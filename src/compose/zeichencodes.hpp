#pragma once
// Which code a cell of the level 1 page shows: the block mosaics of mosaic mode, the
// national option positions and the escape switch between the page's two subsets,
// and the codes shown on pages with non-decimal numbers.
#include <array>
#include <cstdint>

namespace orvendo::compose {

// In mosaic mode 0x21-0x3F and 0x60-0x7F are the block mosaics, kept at 0x81-0xBF in
// the G0G1 fonts; the space and the blast-through capitals 0x40-0x5F stay.
constexpr std::uint8_t mosaik_code(std::uint8_t code) {
    if (code >= 0x21 && code <= 0x3F) return static_cast<std::uint8_t>(code + 0x60);
    if (code >= 0x60 && code <= 0x7F) return static_cast<std::uint8_t>(code + 0x40);
    return code;
}
inline constexpr std::uint8_t trennmaske = 0xC0;  // gaps of separated mosaics

// The 13 positions of the Latin G0 set that each national option subset redefines.
inline constexpr std::array<std::uint8_t, 13> noss_positionen = {0x23, 0x24, 0x40, 0x5B, 0x5C, 0x5D, 0x5E,
                                                                 0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E};

// The "KestrinNOSS" code of this character in that subset (16 * subset + position),
// or -1 when the code is no national position or the subset is none of the 16.
inline constexpr std::array<std::int8_t, 256> noss_stelle = [] {
    std::array<std::int8_t, 256> t{};
    t.fill(-1);
    for (std::size_t k = 0; k < noss_positionen.size(); ++k) t[noss_positionen[k]] = static_cast<std::int8_t>(k);
    return t;
}();
constexpr int noss_code(int code, int subset) {
    if (subset < 0 || subset > 15 || code < 0 || code > 255) return -1;
    const int k = noss_stelle[static_cast<std::size_t>(code)];
    return k < 0 ? -1 : 16 * subset + k;
}
static_assert(noss_code(0x7D, 1) == 27 && noss_code(0x41, 1) == -1 && noss_code(0x23, 0) == 0);

// The escape code switches between the page's default and second G0 subsets.
constexpr int esc_umschalten(int aktuell, int g0_nos, int zweit_nos) {
    if (aktuell != zweit_nos && zweit_nos != -1) return zweit_nos;
    if (aktuell == zweit_nos) return g0_nos;
    return aktuell;
}

// Page kind as far as the display of non-decimal pages needs it.
struct sonderseite {
    bool mot = false, top = false, objekt = false;
    int drcs_kennung = 0;
    bool ait = false;  // the page number is one of the TOP additional information tables
    bool btt = false;  // the page number is the TOP page table's
    int einer = 0;     // units digit of the page number, 0..15
};

// The code shown for stored byte b (bit 7 kept) of a cell of a non-decimal page:
// hexadecimal digits of the TOP and MOT tables, 6-bit patterns of DRCS pages, else b
// without parity.
std::uint8_t sonderseite_code(std::uint8_t b, int zeile, int spalte, const sonderseite& art);

}  // namespace orvendo::compose
