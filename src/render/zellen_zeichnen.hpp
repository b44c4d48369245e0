#pragma once
// The cells of one draw: the character plane of composition drawn cell by cell.
#include <cstdint>

#include "compose/zellmodell.hpp"
#include "render/darstellung.hpp"
#include "render/glyphen.hpp"
#include "render/zeichenebene.hpp"
#include "render/zeichenflaeche.hpp"
#include "render/zeichenlauf.hpp"

namespace orvendo::render {

struct zeichen_kontext {
    zeichen_kontext(zeichenflaeche& bild_, zeichenlauf& lauf_, zeichenebene& ebene_, const zeichen_eingabe& e_)
        : bild(bild_), lauf(lauf_), ebene(ebene_), e(e_), zellen(e_.zellen), plan(e_.zellen.plan) {}
    zeichenflaeche& bild;
    zeichenlauf& lauf;
    zeichenebene& ebene;  // what the full draw shows, cell by cell
    const zeichen_eingabe& e;
    const compose::zellmodell& zellen;
    const compose::zeichenplan& plan;  // what every cell shows
    bool voll = true;           // full draw; else a flash redraw of the flashing cells
    bool sonder = false;        // newsflash or subtitle page
    int x0 = seite_x0;          // x of page column 0
    int x_ende = seite_x0 + 319;  // last pixel of column 39

    const farbe* palette = e.ansicht.palette->data();
    const bool aussen_schwarz = e.ansicht.aussen_schwarz;

    farbe farbe_von(int index) const {
        if (index == farbe_aussen && aussen_schwarz) return 0;
        return static_cast<unsigned>(index) < static_cast<unsigned>(palette_groesse) ? palette[index] : 0;
    }
};

// The lower half of a double-height row gets its background ahead of time: each cell
// of row r fills row r + 1 from its own left edge to the end of the page. Only the
// last fill over a pixel counts, so the fills are kept open and painted once, up to
// where the next fill starts or a glyph reaching into row r + 1 is about to be drawn.
struct unterzeile {
    int y1 = 0, y2 = -1;
    int x_ende = 0;
    bool gebraucht = true;  // false: row r + 1 is painted over in full later anyway
    bool offen = false;     // a fill has begun in this row
    int offen_ab = 0;    // first pixel not painted yet; the open fill covers it to x_ende
    farbe offen_farbe = 0;

    void beginnen(int zeile_darunter, int ende, bool noetig) {
        y1 = 10 * zeile_darunter;
        y2 = y1 + 9;
        x_ende = ende;
        gebraucht = noetig;
        offen = false;
    }
    void fuellen(zeichenflaeche& z, int x, farbe f);
    void malen_bis(zeichenflaeche& z, int x);  // paint the open fill up to x inclusive
    void abschliessen(zeichenflaeche& z) { malen_bis(z, x_ende); }
};

// The rows of one draw. A full draw follows the character pass of composition over
// the rows and draws each cell as soon as the pass has resolved it; a flash redraw
// lets the pass resolve the page, then draws the flashing cells of the rows that
// have them.
void zeilen_zeichnen(zeichen_kontext& k);

}  // namespace orvendo::render
