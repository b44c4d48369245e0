/*
 * Encodes 18 data bits into three bytes and decodes them again, correcting one wrong bit. Both
 * directions number the positions from 1 and use the same five parity groups, so a change to one
 * must be matched in the other.
 */
#include "import/hamming_korrektur.hpp"

#include <bit>

namespace orvendo::einlesen {

namespace {
constexpr bool ist_pruefstelle(int stelle) { return (stelle & (stelle - 1)) == 0; }  // 1, 2, 4, 8, 16
}  // namespace

// Bits of wert above the 18th are ignored. For 0 all five groups are even, so b1, b2, b4, b8 and
// b16 are set and the result is 0x8B, 0x80, 0x00.
std::array<std::uint8_t, 3> hamming2418_kodieren(std::int32_t wert) {
    std::uint32_t bits = 0;  // bit (p - 1) holds position p
    int d = 0;
    for (int p = 1; p <= 23; ++p)
        if (!ist_pruefstelle(p)) bits |= static_cast<std::uint32_t>((wert >> d++) & 1) << (p - 1);
    for (int k = 0; k < 5; ++k) {
        int summe = 0;
        for (int p = 1; p <= 23; ++p)
            if ((p >> k) & 1) summe ^= static_cast<int>((bits >> (p - 1)) & 1u);
        // Position 2^k belongs to group k alone, so setting it leaves the other groups as they
        // are.
        if (summe == 0) bits |= 1u << ((1 << k) - 1);  // make the group odd
    }
    if (std::popcount(bits) % 2 == 0) bits |= 1u << 23;
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16)};
}

wert2418 hamming2418_pruefen(std::uint8_t x1, std::uint8_t x2, std::uint8_t x3) {
    std::uint32_t bits = x1 | (static_cast<std::uint32_t>(x2) << 8) | (static_cast<std::uint32_t>(x3) << 16);
    int syndrom = 0;
    for (int k = 0; k < 5; ++k) {
        int summe = 0;
        for (int p = 1; p <= 23; ++p)
            if ((p >> k) & 1) summe ^= static_cast<int>((bits >> (p - 1)) & 1u);
        if (summe == 0) syndrom |= 1 << k;
    }
    const bool gesamt_ungerade = std::popcount(bits) % 2 == 1;
    pruefung stand = pruefung::fehlerfrei;
    if (!gesamt_ungerade) {
        // One bit is wrong: the syndrome names it, 0 names b24 itself.
        if (syndrom > 23) stand = pruefung::unkorrigierbar;
        else {
            // A wrong b5 upsets groups 0 and 2, which gives syndrome 1 + 4 = 5.
            if (syndrom > 0) bits ^= 1u << (syndrom - 1);
            stand = pruefung::korrigiert;
        }
    } else if (syndrom != 0) {
        stand = pruefung::unkorrigierbar;  // two bits wrong
    }
    // Uncorrectable data bits are returned as received.
    std::int32_t wert = 0;
    int d = 0;
    for (int p = 1; p <= 23; ++p)
        if (!ist_pruefstelle(p)) wert |= static_cast<std::int32_t>((bits >> (p - 1)) & 1u) << d++;
    return {wert, stand};
}

}  // namespace orvendo::einlesen
