#pragma once
// Correcting Hamming decoders and the encoders of the importer. The viewer reads
// protected fields without looking at the protection bits; a capture, however,
// carries bit errors, so the importer corrects what can be corrected before it
// writes a page file and counts what cannot.
//
// All bytes here are in transmission order: the first transmitted bit b1 is bit 0.
#include <array>
#include <bit>
#include <cstdint>

namespace orvendo::einlesen {

enum class pruefung : std::uint8_t { fehlerfrei, korrigiert, unkorrigierbar };

struct wert84 {
    int wert;        // D1..D4 in bits 0..3; the best guess when unkorrigierbar
    pruefung stand;
};

struct wert2418 {
    std::int32_t wert;  // D1..D18 in bits 0..17
    pruefung stand;
};

namespace detail {
inline constexpr std::array<std::uint8_t, 256> gespiegelt = [] {
    std::array<std::uint8_t, 256> t{};
    for (unsigned x = 0; x < 256; ++x) {
        unsigned r = 0;
        for (int i = 0; i < 8; ++i) r |= ((x >> i) & 1u) << (7 - i);
        t[x] = static_cast<std::uint8_t>(r);
    }
    return t;
}();
}  // namespace detail

constexpr std::uint8_t bits_spiegeln(std::uint8_t x) { return detail::gespiegelt[x]; }

constexpr int bit(unsigned x, int i) { return static_cast<int>((x >> i) & 1u); }

// Hamming 8/4: b2, b4, b6, b8 carry D1..D4; b1, b3, b5 each make one group of
// three data bits odd, b7 makes the whole byte odd.
constexpr std::uint8_t hamming84_kodieren(int d) {
    const int d1 = bit(d, 0), d2 = bit(d, 1), d3 = bit(d, 2), d4 = bit(d, 3);
    const int p1 = 1 ^ d1 ^ d3 ^ d4;
    const int p2 = 1 ^ d1 ^ d2 ^ d4;
    const int p3 = 1 ^ d1 ^ d2 ^ d3;
    const int p4 = 1 ^ p1 ^ d1 ^ p2 ^ d2 ^ p3 ^ d3 ^ d4;
    return static_cast<std::uint8_t>(p1 | d1 << 1 | p2 << 2 | d2 << 3 | p3 << 4 | d3 << 5 | p4 << 6 |
                                     d4 << 7);
}

namespace detail {
// Every byte decodes to the code word it equals or lies one bit away from; the
// extended code has distance 4, so a byte two bits from a code word is ambiguous.
inline constexpr std::array<wert84, 256> tafel84 = [] {
    std::array<wert84, 256> t{};
    for (int x = 0; x < 256; ++x) {
        t[x] = {(bit(x, 1)) | (bit(x, 3) << 1) | (bit(x, 5) << 2) | (bit(x, 7) << 3),
                pruefung::unkorrigierbar};
        for (int d = 0; d < 16; ++d) {
            const int abstand = std::popcount(static_cast<unsigned>(x ^ hamming84_kodieren(d)));
            if (abstand == 0) t[x] = {d, pruefung::fehlerfrei};
            else if (abstand == 1) t[x] = {d, pruefung::korrigiert};
        }
    }
    return t;
}();
}  // namespace detail

constexpr wert84 hamming84_pruefen(std::uint8_t x) { return detail::tafel84[x]; }

// Hamming 24/18 over bits b1..b24 (first byte b1..b8): b1, b2, b4, b8, b16 are the
// check bits of the positions whose number has bit 0, 1, 2, 3 or 4 set, b24 makes
// all 24 bits odd. The other 18 positions carry D1..D18 in order.
std::array<std::uint8_t, 3> hamming2418_kodieren(std::int32_t wert);
wert2418 hamming2418_pruefen(std::uint8_t x1, std::uint8_t x2, std::uint8_t x3);

// Display characters are sent with odd parity in b8.
constexpr bool paritaet_ungerade(std::uint8_t x) { return std::popcount(static_cast<unsigned>(x)) % 2 == 1; }
constexpr std::uint8_t mit_paritaet(int zeichen) {
    const auto c = static_cast<std::uint8_t>(zeichen & 0x7F);
    return paritaet_ungerade(c) ? c : static_cast<std::uint8_t>(c | 0x80);
}

static_assert(hamming84_kodieren(0) == 0x15 && hamming84_kodieren(8) == 0xD0);
static_assert(hamming84_pruefen(0x14).wert == 0 && hamming84_pruefen(0x14).stand == pruefung::korrigiert);
static_assert(bits_spiegeln(0x01) == 0x80 && bits_spiegeln(0xA8) == 0x15);

}  // namespace orvendo::einlesen
