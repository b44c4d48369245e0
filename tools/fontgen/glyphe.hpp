#pragma once
// A glyph while the fonts are being built: up to 16 x 20 pixels, bit x of zeilen[y]
// is the pixel in column x, row y (the layout of render::schrift).
#include <array>
#include <cstdint>

namespace orvendo::schriftbau {

struct glyphe {
    int breite = 8, hoehe = 10;
    std::array<std::uint16_t, 20> zeilen{};

    bool punkt(int x, int y) const {
        return x >= 0 && x < breite && y >= 0 && y < hoehe && ((zeilen[static_cast<std::size_t>(y)] >> x) & 1);
    }
    void setzen(int x, int y) {
        if (x >= 0 && x < breite && y >= 0 && y < hoehe) zeilen[static_cast<std::size_t>(y)] |= static_cast<std::uint16_t>(1u << x);
    }
    void loeschen(int x, int y) {
        if (x >= 0 && x < breite && y >= 0 && y < hoehe) zeilen[static_cast<std::size_t>(y)] &= static_cast<std::uint16_t>(~(1u << x));
    }
    bool leer() const {
        for (auto z : zeilen)
            if (z) return false;
        return true;
    }
    friend bool operator==(const glyphe&, const glyphe&) = default;
};

// Every set pixel of b also set in a (a mark laid over a letter).
inline glyphe ueberlagern(glyphe a, const glyphe& b) {
    for (int y = 0; y < a.hoehe; ++y) a.zeilen[static_cast<std::size_t>(y)] |= b.zeilen[static_cast<std::size_t>(y)];
    return a;
}

// Moved by dy rows (down when positive); what leaves the box is lost.
inline glyphe verschieben(const glyphe& g, int dy) {
    glyphe r{g.breite, g.hoehe, {}};
    for (int y = 0; y < g.hoehe; ++y)
        if (y + dy >= 0 && y + dy < g.hoehe) r.zeilen[static_cast<std::size_t>(y + dy)] = g.zeilen[static_cast<std::size_t>(y)];
    return r;
}

// Size 18: each row twice. With rounding, the half-pixel step of a diagonal is
// filled in the second copy of the upper row, as teletext decoders round characters
// at double height: where (x, y) and (x + 1, y + 1) are set but their two
// neighbours are not, (x + 1, 2y + 1) is set, and likewise for the other diagonal.
glyphe doppelt_hoch(const glyphe& g, bool runden);
// The " breit" cut: each column twice.
glyphe doppelt_breit(const glyphe& g);

}  // namespace orvendo::schriftbau
