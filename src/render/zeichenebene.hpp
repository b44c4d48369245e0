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

// A full draw leaves each cell of rows 1-24 as the plan cell it drew, with the colours
// it drew it in (six bytes, no decisions), and the double-height covering for later:
// the cells are spelled out the first time anyone looks at them. Every access settles
// first, so readers and later writers see the layer exactly as if the draw had
// written it out cell by cell.
class zeichenebene {
public:
    static constexpr int spalten = 40, zeilen = 25;
    using zellfeld = std::array<ebenen_zelle, spalten * zeilen>;
    std::string g0_familie = "Latin", g2_familie = "Latin";

    ebenen_zelle& operator()(int spalte, int zeile) {
        klaeren();
        return zellen_[index(spalte, zeile)];
    }
    const ebenen_zelle& operator()(int spalte, int zeile) const {
        klaeren();
        return zellen_[index(spalte, zeile)];
    }
    const zellfeld& zellen() const {
        klaeren();
        return zellen_;
    }
    static constexpr bool innen(int spalte, int zeile) {
        return spalte >= 0 && spalte < spalten && zeile >= 0 && zeile < zeilen;
    }

    // A full draw begins: it writes every cell of rows 1-24 anew (the rows it walks
    // cell by cell, the others with leeren), so what the draw before left for later
    // there is dropped unread. Row 0 is the header draw's: spelled out if still held.
    void voll_beginnen() {
        zeile_ausschreiben(0);
        offen_ = 0;
        untere_offen_ = false;
        untere_ab_ = 1;
    }
    // Cell (spalte, zeile) shows plan cell p in colours vg (when it is drawn at all)
    // and hg. The row is opened with zeile_vormerken before its cells.
    void zeile_vormerken(int zeile) { offen_ |= 1u << zeile; }
    void vormerken(int spalte, int zeile, compose::plan_zelle p, int vg, int hg) {
        p.vordergrund = static_cast<std::int8_t>(p.zeichnen() ? vg : 7);
        p.hintergrund = static_cast<std::int8_t>(hg);
        offen_zellen_[index(spalte, zeile)] = p;
    }
    // After the full draw: a double-height glyph covers the cell below it.
    void untere_haelften_vormerken() {
        untere_offen_ = true;
        untere_ab_ = 1;
    }

    // Rows von..bis back to empty cells.
    void leeren(int von, int bis);
    // A cell of row 0 for the header draw to write; the rows below stay held. The
    // header writes no double height, so what row 0 covers below is not changed.
    ebenen_zelle& kopf_zelle(int spalte) {
        kopf_frei_halten();
        return zellen_[index(spalte, 0)];
    }

private:
    static constexpr std::size_t index(int spalte, int zeile) {
        return static_cast<std::size_t>(zeile * spalten + spalte);
    }
    void klaeren() const {
        if (offen_ != 0 || untere_offen_) ausschreiben();
    }
    void ausschreiben() const;
    void zeile_ausschreiben(int zeile) const;
    // Row 0 spelled out; and everything when the covering still held would read a
    // double-height cell of it.
    void kopf_frei_halten();

    mutable zellfeld zellen_{};
    mutable std::array<compose::plan_zelle, spalten * zeilen> offen_zellen_{};
    mutable std::uint32_t offen_ = 0;  // rows held as plan cells
    mutable bool untere_offen_ = false;
    // First row the held covering may still write: 2 once row 0 is known to cover
    // nothing of row 1.
    mutable int untere_ab_ = 1;
};

// Rows von..bis back to empty cells.
inline void zeilen_leeren(zeichenebene& e, int von, int bis) { e.leeren(von, bis); }

using compose::mosaik_muster;
using compose::mosaik_muster_aus_glyphe;

}  // namespace orvendo::render
