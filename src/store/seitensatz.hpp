#pragma once
// The record of a page file: 3 prefix bytes, two address bytes (Hamming 8/4), 40
// data bytes. A file is a sequence of them; the first is the page header.
#include <cstddef>
#include <cstdint>
#include <span>

#include "store/hamming.hpp"

namespace orvendo::store {

inline constexpr std::size_t satz_laenge = 45;
inline constexpr std::size_t satz_daten = 5;  // offset of the first data byte
using datensatz = std::span<const std::uint8_t, satz_laenge>;

struct adresse {
    int magazin;  // 1..8 (a transmitted 0 is magazine 8)
    int zeile;    // 0..31
};

// The row number's low bit is bit 3 of the first address byte; its four high bits
// are the second address byte.
constexpr adresse adresse_lesen(std::uint8_t adresse1, std::uint8_t adresse2) {
    const int a = hamming84_gespeichert(adresse1);
    const int b = hamming84_gespeichert(adresse2);
    const int m = a & 7;
    return {m == 0 ? 8 : m, (a >> 3) | (b << 1)};
}
constexpr adresse adresse_lesen(datensatz satz) { return adresse_lesen(satz[3], satz[4]); }

}  // namespace orvendo::store
