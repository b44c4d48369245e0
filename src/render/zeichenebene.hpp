#pragma once
// What each cell of the page on screen shows, as characters rather than pixels:
// the character set its glyph came from, the code in that set, a diacritical mark,
// and how it is shown (colours, size, concealment). Every full draw of the page
// writes rows 1-24 as it draws them, the header draw writes row 0; the text export,
// the clipboard and the catalogue read it (render/seitentext.hpp).
#include <array>
#include <cstdint>
#include <string>

#include "compose/zeichen_satz.hpp"

namespace orvendo::render {

using compose::zeichen_satz;

struct ebenen_zelle {
    zeichen_satz satz = zeichen_satz::leer;
    std::uint8_t code = 0x20;
    std::int8_t marke = -1;           // diacritical mark 0..15 of the Latin G2 set over the letter
    bool getrennt = false;            // separated mosaic
    bool verdeckt = false;            // concealed: visible only while concealed text is shown
    bool doppelhoch = false;          // the glyph reaches into the row below
    bool doppelbreit = false;         // the glyph covers the next cell too
    bool rechte_haelfte = false;      // right half of the double-width glyph on the left
    bool untere_haelfte = false;      // lower half of the double-height glyph above
    bool blinkt = false;
    std::int8_t vordergrund = 7, hintergrund = 0;  // palette indices
};

struct zeichenebene {
    static constexpr int spalten = 40, zeilen = 25;
    std::array<ebenen_zelle, spalten * zeilen> zellen{};
    std::string g0_familie = "Latin", g2_familie = "Latin";

    ebenen_zelle& operator()(int spalte, int zeile) { return zellen[static_cast<std::size_t>(zeile * spalten + spalte)]; }
    const ebenen_zelle& operator()(int spalte, int zeile) const {
        return zellen[static_cast<std::size_t>(zeile * spalten + spalte)];
    }
    static constexpr bool innen(int spalte, int zeile) {
        return spalte >= 0 && spalte < spalten && zeile >= 0 && zeile < zeilen;
    }
};

// Rows von..bis back to empty cells.
void zeilen_leeren(zeichenebene& e, int von, int bis);

using compose::mosaik_muster;
// The same from the G0G1 font code 0x80-0xBF of a mosaic glyph.
constexpr std::uint8_t mosaik_muster_aus_glyphe(int glyphen_code) {
    return mosaik_muster(glyphen_code < 0xA0 ? glyphen_code - 0x60 : glyphen_code - 0x40);
}
static_assert(mosaik_muster(0x7F) == 63 && mosaik_muster(0x21) == 1 && mosaik_muster(0x60) == 32 &&
              mosaik_muster_aus_glyphe(0xBF) == 63 && mosaik_muster_aus_glyphe(0x81) == 1);

}  // namespace orvendo::render
