#pragma once
// The cell model: one value per character cell in planes, columns 0..71 (40..71 are
// side-panel cells that enhancements may address) and rows 0..24, plus per-row and
// per-page values. Composition writes it, rendering reads it; it lives for one call.
#include <array>
#include <cstdint>

#include "compose/ebene.hpp"
#include "compose/zeichenplan.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::compose {

// A cell address (column, row); enhancement walks can produce any value.
struct position {
    int spalte = 0, zeile = 0;
};

// What the walk over the triplet table keeps from one composition pass to the next
// (zero when the display call starts, never reset between passes).
struct lauf_stand {
    int aufruf_typ = 0;       // most recent invocation: 1 active, 2 adaptive, 3 passive
    int definition_typ = 0;   // most recent object definition, same values
    position objekt_anfang, objekt_ende;
    bool gerade_aufgerufen = false;  // an invocation jumped; the next definition opens the object
    bool rueckkehr_offen = false;
    int rueck_satz = 0, rueck_tripel = 0;  // the invoking triplet
};

// Several planes use 2 for "not given" beside 0 and 1; only 1 counts as set.
struct zellebenen {
    ebene<std::int8_t> vordergrund{7};     // final foreground palette index
    ebene<std::int8_t> hintergrund{0};     // final background palette index
    ebene<std::int8_t> vg_stufe1{7};       // level 1 foreground 0..7, without CLUT base
    ebene<std::int8_t> hg_stufe1{0};       // level 1 background 0..7, without CLUT base
    ebene<bool> vg_wechsel{false};         // a level 1 foreground colour code stands here
    ebene<bool> hg_wechsel{false};         // a level 1 Black or New Background code stands here
    ebene<std::int8_t> verdeckt{2};        // 2 never, 1 concealed, 0 the colour code that ended it
    ebene<std::int8_t> verdeckt_x26{2};
    // 0 steady, 1 level 1 flash, else mode + 4 * rate. Steady until told otherwise:
    // cells the level 1 pass never reaches (side panels, rows past the page's last)
    // must not flash for the enhancement characters placed there.
    ebene<std::int8_t> blinken{0};
    ebene<std::int8_t> doppelhoch{2};
    ebene<std::int8_t> doppelbreit{2};
    ebene<std::int8_t> doppelhoch_x26{2};
    ebene<std::int8_t> doppelbreit_x26{2};
    ebene<std::int8_t> getrennt{2};
    ebene<std::int8_t> unterstrich{2};
    ebene<bool> invers{false};
    ebene<std::int8_t> kasten{0};
    ebene<bool> fett{false};
    ebene<bool> kursiv{false};
    ebene<bool> proportional{false};
    ebene<std::int8_t> objekt_art{-1};     // 1 active, 2 adaptive, 0 none, -1 outside the level 1 area
    // 0 none, 1 active run, 1.5 page, 2 adaptive, 3 passive; float holds each exactly.
    ebene<float> zeichen_rang{-1.0f};
    ebene<bool> aktiv_zeichen{false};
    ebene<bool> seiten_zeichen{false};
    ebene<bool> adaptiv_zeichen{false};
    ebene<bool> passiv_zeichen{false};
    ebene<bool> zeichen_anfang{true};      // false for the right half of a double-width character

    std::array<std::int8_t, 25> zeilenfarbe{};  // full row colour per row
    // No enhancement pass has run since the reset, so the planes only they write
    // (the X/26 sizes and conceal, underline, inverse, boxes, font styles, the planes
    // of enhancement characters; the character rank the level 1 pass sets to 0)
    // still hold their reset values. Pages without enhancement data, and every page
    // below level 2.5, are drawn without reading them. (Kept in the padding after
    // the row colours.)
    bool ohne_erweiterung = true;
    int kopf_hintergrund = 0;                   // background of the header row
    // Colour of both side panels per row, palette index; -1: left as it was.
    std::array<int, 25> panel_farbe = [] {
        std::array<int, 25> a{};
        a.fill(-1);
        return a;
    }();

    // Enhancement walk: kept between the composition passes; the priority left by the
    // last object pass (-1, or the type of its last object definition) starts the
    // enhancement character pass.
    lauf_stand erweiterung_lauf;
    double erweiterung_rang = -1.0;
};

// The planes with the characters of the level 1 page, as the character pass
// resolves them from the planes. The pass writes the whole plan every time (a reset
// of the planes leaves it alone); a draw runs it over the composed planes, which it
// only reads, so the plan can be filled through a model the draw sees as const.
struct zellmodell : zellebenen {
    mutable zeichenplan plan;
};

// Every plane back to its reset value.
void zellen_zuruecksetzen(zellmodell& zellen);

}  // namespace orvendo::compose

namespace orvendo::compose {

// Before a page file is read: the planes, the stored rows 0..24 (columns 0..71 become
// spaces) and the triplet table (every slot the filler triplet).
void zellen_zuruecksetzen(zellmodell& zellen, store::seitenspeicher& seite);

}  // namespace orvendo::compose
