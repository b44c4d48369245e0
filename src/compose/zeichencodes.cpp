#include "compose/zeichencodes.hpp"

namespace orvendo::compose {

namespace {

// Hamming 8/4 data bits of a byte in transmission order: bits 1, 3, 5 and 7.
constexpr int halbbyte(std::uint8_t b) {
    return ((b >> 1) & 1) | (((b >> 3) & 1) << 1) | (((b >> 5) & 1) << 2) | (((b >> 7) & 1) << 3);
}
static_assert(halbbyte(0x15) == 0 && halbbyte(0xD0) == 8);

}  // namespace

std::uint8_t sonderseite_code(std::uint8_t b, int zeile, int spalte, const sonderseite& art) {
    if (art.mot || art.top) {
        if (b == 0x20) return b;
        // TOP pages carry text where the tables hold titles: the title columns of an
        // additional information table, the last rows, and pages past xFA.
        const bool text = art.top && ((art.ait && ((spalte >= 8 && spalte <= 19) || spalte >= 28)) ||
                                      zeile > (art.btt ? 23 : 22) || art.einer > 0xA);
        if (text) return static_cast<std::uint8_t>(b & 0x7F);
        const int d = halbbyte(b);
        return static_cast<std::uint8_t>(d < 10 ? '0' + d : 'A' + d - 10);
    }
    if (art.drcs_kennung > 12 && !art.objekt) return static_cast<std::uint8_t>((b & 0x3F) + 0x40);
    return static_cast<std::uint8_t>(b & 0x7F);
}

}  // namespace orvendo::compose
