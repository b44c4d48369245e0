#pragma once
// Rows of framebuffer pixels written a vector at a time: fills in one colour, and
// opaque glyph rows, where each bit of a row mask picks the foreground or the
// background colour of one pixel. Every way writes exactly the same pixels; the
// wider ones only need fewer instructions for it.
#include <cstddef>
#include <cstdint>

#include "common/typen.hpp"

namespace orvendo::render {

enum class vektorweg : std::uint8_t {
    einzeln,  // pixel by pixel (the plain algorithm; tests compare the others with it)
    sse2,     // four pixels a vector
    avx2,     // eight pixels a vector
    avx512,   // eight pixels a vector, glyph masks straight into mask registers
};

// The widest way this processor and build offer; decided once.
vektorweg vektorweg_bester();
// Whether that way can run here (a narrower one always can).
bool vektorweg_verfuegbar(vektorweg w);

// `n` pixels (n >= 1) in each of `zeilen` rows from `p`, rows `schritt` pixels apart.
void zeilen_fuellen(farbe* p, std::size_t schritt, int n, int zeilen, farbe f, vektorweg w);

// An opaque glyph 8 pixels wide, or 16 when `breit`, and `hoehe` rows high from `p`:
// pixel x of row y is `vg` where bit x of masken[y] is set, else `hg`.
void glyphe_deckend(farbe* p, std::size_t schritt, const std::uint16_t* masken, int hoehe, bool breit, farbe vg,
                    farbe hg, vektorweg w);

// The same for one glyph box, chosen once: the writer of opaque glyphs of that box
// (8 or 16 wide, 10 or 20 high) in way w; none for other boxes or pixel by pixel.
using glyphen_schreiber = void (*)(farbe* p, std::size_t schritt, const std::uint16_t* masken, farbe vg, farbe hg);
glyphen_schreiber glyphen_schreiber_fuer(int breite, int hoehe, vektorweg w);

}  // namespace orvendo::render
