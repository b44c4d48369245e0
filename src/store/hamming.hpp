#pragma once
// Hamming and bit-order decoding of page-file bytes. None of these corrects or
// even detects errors: the protection bits are ignored, the data bits taken as
// they are. Arguments are byte values 0..255; higher bits are ignored.
#include <cstdint>

namespace orvendo::store {

// Hamming 8/4 of a byte in transmission order (b1 in bit 0): the data bits
// D1..D4 are b2, b4, b6, b8, that is bits 1, 3, 5, 7.
constexpr int hamming84(int x) {
    return ((x >> 1) & 1) | (((x >> 3) & 1) << 1) | (((x >> 5) & 1) << 2) | (((x >> 7) & 1) << 3);
}

// Whether a byte in transmission order is a proper Hamming 8/4 code word. Decoding
// never asks; a table field that may be left unfilled (spaces) uses it to tell a
// value from nothing.
constexpr bool hamming84_codewort(int x) {
    constexpr int wort[16] = {0x15, 0x02, 0x49, 0x5E, 0x64, 0x73, 0x38, 0x2F,
                              0xD0, 0xC7, 0x8C, 0x9B, 0xA1, 0xB6, 0xFD, 0xEA};
    return wort[hamming84(x)] == (x & 0xFF);
}
static_assert(hamming84_codewort(0x15) && hamming84_codewort(0xEA) && !hamming84_codewort(0x20));

// Hamming 8/4 of a byte as stored in a page file (b1 in bit 7): D1..D4 sit in
// bits 6, 4, 2, 0.
constexpr int hamming84_gespeichert(int x) {
    return ((x >> 6) & 1) | (((x >> 4) & 1) << 1) | (((x >> 2) & 1) << 2) | ((x & 1) << 3);
}

// Hamming 24/18 of a triplet's three bytes in transmission order, first byte
// first. b1, b2, b4, b8, b16 and b24 protect; D1 lands in bit 0, D18 in bit 17.
constexpr int hamming2418(int x1, int x2, int x3) {
    return ((x1 >> 2) & 1) | (((x1 >> 4) & 7) << 1) | ((x2 & 0x7F) << 4) | ((x3 & 0x7F) << 11);
}

// Bit i moves to bit 7 - i: stored order <-> transmission order.
constexpr int bits_spiegeln(int x) {
    // Swap the nibbles, then the bit pairs in each nibble, then the bits in each pair.
    x &= 0xFF;
    x = (x & 0xF0) >> 4 | (x & 0x0F) << 4;
    x = (x & 0xCC) >> 2 | (x & 0x33) << 2;
    return (x & 0xAA) >> 1 | (x & 0x55) << 1;
}

static_assert(hamming84(0x15) == 0 && hamming84(0xD0) == 8 && hamming84(0x14) == 0);
static_assert(hamming84_gespeichert(0xA8) == 0);
static_assert(hamming2418(0x74, 0x7F, 0xFF) == 0x3FFFF);
static_assert(hamming2418(0x02, 0x90, 0x00) == 0x100);
static_assert(bits_spiegeln(0x01) == 0x80 && bits_spiegeln(0xA8) == 0x15);

}  // namespace orvendo::store
