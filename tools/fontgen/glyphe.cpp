/*
 * Enlarges a glyph to double height or double width by copying its pixels into a new glyph, with
 * rounding of diagonals as an optional second pass for height only.
 */
#include "glyphe.hpp"

namespace orvendo::schriftbau {

glyphe doppelt_hoch(const glyphe& g, bool runden) {
    // The row array has 20 places, so g may be at most 10 rows high.
    glyphe r{g.breite, g.hoehe * 2, {}};
    for (int y = 0; y < g.hoehe; ++y) {
        r.zeilen[static_cast<std::size_t>(2 * y)] = g.zeilen[static_cast<std::size_t>(y)];
        r.zeilen[static_cast<std::size_t>(2 * y + 1)] = g.zeilen[static_cast<std::size_t>(y)];
    }
    if (!runden) return r;
    // The corners are read from g and not from r, so an added pixel cannot cause another one.
    for (int y = 0; y + 1 < g.hoehe; ++y)
        for (int x = 0; x + 1 < g.breite; ++x) {
            const bool a = g.punkt(x, y), b = g.punkt(x + 1, y), c = g.punkt(x, y + 1), d = g.punkt(x + 1, y + 1);
            if (a && d && !b && !c) r.setzen(x + 1, 2 * y + 1);  // down to the right
            if (b && c && !a && !d) r.setzen(x, 2 * y + 1);      // down to the left
        }
    return r;
}

glyphe doppelt_breit(const glyphe& g) {
    // A row has 16 bits, so g may be at most 8 columns wide.
    glyphe r{g.breite * 2, g.hoehe, {}};
    for (int y = 0; y < g.hoehe; ++y)
        for (int x = 0; x < g.breite; ++x)
            if (g.punkt(x, y)) {
                r.setzen(2 * x, y);
                r.setzen(2 * x + 1, y);
            }
    return r;
}

}  // namespace orvendo::schriftbau
