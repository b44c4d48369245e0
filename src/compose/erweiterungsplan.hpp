#pragma once
// The enhancement characters of a page, resolved: one walk over the triplets in the
// order of composition lists every character they place (G1 mosaics, G0, G0 with a
// diacritical mark, G2, G3, DRCS, and the "$" where an object of an object page
// would be), with its cell, its place in the window, the glyph it shows, its colours,
// size, flash mode and concealment, and whether it is drawn at all. Rendering walks
// the list in order and draws; the list is the same for a full draw and for a flash
// redraw of the page.
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/typen.hpp"
#include "compose/zeichen_satz.hpp"
#include "compose/zellmodell.hpp"
#include "store/bezeichnung.hpp"
#include "store/dauerspeicher.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::compose {

// The font a placed character's glyph comes from.
enum class plan_satz : std::uint8_t {
    g0,           // the G0G1 font: G0 characters and G1 block mosaics, code in the font
    g2,           // the G2 font
    g2_latein,    // the Latin G2 font whatever the family (a code the family lacks)
    g3,           // smoothed mosaics and line drawing
    mit_marke,    // a Latin G0 letter with mark `marke` of the Latin G2 set over it
    drcs,         // a DRCS character; code is the triplet's data
    platzhalter,  // "$": an object of an object page is invoked here
};

struct geplantes_zeichen {
    std::int8_t spalte = 0, zeile = 0;  // the cell: column 0..71, row 0..24
    std::int16_t x = 0;                 // window x of the glyph's left edge
    std::uint8_t modus = 0, daten = 0;  // the placing triplet
    plan_satz satz = plan_satz::g0;
    std::uint8_t code = 0x20;                      // glyph code in that font
    std::int8_t marke = -1;                        // mit_marke: the mark 0..15
    bool marke_tiefer = false;                     // the mark sits lower (over a small letter)
    std::int8_t familien = -1;                     // index in erweiterungsplan::familien; -1 the page's sets
    std::int8_t vordergrund = 7, hintergrund = 0;  // palette indices as shown
    std::int8_t blinken = 0;                       // flash value of the cell (render/blinken.hpp)
    bool breit = false, hoch = false;              // drawn at double width, double height
    bool verdeckt = false;
    // The underline the glyph is drawn with where it sets its own (G0, G2, G1), and
    // the separation of a G1 block mosaic. G3, DRCS and marked letters keep the
    // underline of what was drawn before them.
    bool setzt_unterstrich = false, unterstrich = false, getrennt = false;
    bool zeichnen = false;  // drawn, unless concealed text is hidden
    // The character plane: written where drawn on a page cell (columns 0..39).
    bool im_text = false;
    zeichen_satz text_satz = zeichen_satz::leer;
    std::uint8_t text_code = 0x20;
    bool text_getrennt = false;
    // DRCS: the page and subpage of the pattern, the unit's coding mode (0 one plane,
    // 1-3 multi-colour at level 3.5, -1 nothing but the cell's background) and the
    // first entry of the DRCS colour table its pixel values index.
    std::int16_t drcs_seite = 0;
    std::int8_t drcs_unterseite = 0, drcs_modus = -1, drcs_tafel = 0;
};

struct erweiterungsplan {
    bool aktiv = false;            // the page has enhancement characters at this level
    bool blinken_starten = false;  // an object page with flashing cells: the flash timer starts
    std::vector<geplantes_zeichen> zeichen;
    std::vector<store::zeichen_familien> familien;  // of the designations that hold somewhere
};

// The planes the characters read as the cell loop of the draw leaves them (boxes from
// adjacent Start Box codes, the end of X/26 conceal, double-width pairing, backgrounds
// of rows the loop leaves out); every other plane as composed.
struct plan_ebenen {
    const zellmodell& zellen;
    const ebene<std::int8_t>& hintergrund;
    const ebene<std::int8_t>& kasten;
    const ebene<std::int8_t>& unterstrich;
    const ebene<std::int8_t>& verdeckt_x26;
    const ebene<std::int8_t>& doppelbreit_x26;
    const ebene<bool>& aktiv_zeichen;
    const ebene<bool>& zeichen_anfang;
};

struct plan_eingabe {
    const store::seitenspeicher& seite;
    const store::dauerspeicher& caches;
    plan_ebenen ebenen;
    int stufe = level_35;
    std::string_view g2_familie = "Latin";  // the page's G2 family
    // The last row of the page in which the full draw found double height; its next
    // row is covered. -1: none.
    int doppelhoch_zeile = -1;
};

// The list for one page, written into `plan` (its storage is kept from call to call).
void erweiterungszeichen_planen(erweiterungsplan& plan, const plan_eingabe& e);

// The DRCS page a DRCS character with triplet data `daten` comes from: a link of
// X/27/4-5 when the page has them (bit 6 picks the page's own over the global one),
// else the one the magazine organisation table names for the page. 0 when none.
int drcs_seite(const store::seitenspeicher& seite, const store::dauerspeicher& caches, int daten);

}  // namespace orvendo::compose
