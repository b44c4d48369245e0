#pragma once
// One value per character cell: columns 0..71 (40..71 are side-panel cells that
// enhancements may address), rows 0..24.
#include <array>

namespace orvendo::compose {

template <class T>
struct ebene {
    static constexpr int spalten = 72, zeilen = 25;
    std::array<T, spalten * zeilen> werte;
    explicit constexpr ebene(T grundwert) { werte.fill(grundwert); }
    constexpr T& operator()(int spalte, int zeile) { return werte[zeile * spalten + spalte]; }
    constexpr T operator()(int spalte, int zeile) const { return werte[zeile * spalten + spalte]; }
};

}  // namespace orvendo::compose
