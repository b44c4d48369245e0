#pragma once
// What each cell of the page on screen shows, as characters rather than pixels:
// the character set its glyph came from, the code in that set, a diacritical mark,
// and how it is shown (colours, size, concealment). Every full draw of the page
// writes rows 1-24 as it draws them, the header draw writes row 0; the text export,
// the clipboard and the catalogue read it (render/seitentext.hpp).
#include <array>
#include <cstdint>
#include <string>

#include "compose/zeichenplan.hpp"

namespace orvendo::render {

using compose::ebenen_zelle;
using compose::zeichen_satz;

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
using compose::mosaik_muster_aus_glyphe;

}  // namespace orvendo::render
