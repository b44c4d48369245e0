#pragma once
// State of one draw of the page, shared by the cell drawing and the enhancement
// character pass that runs after it. What a cell shows comes from the character
// plane of composition (compose/zeichenplan.hpp); only drawing state is kept here.
#include <array>
#include <cstdint>

#include "compose/erweiterungsplan.hpp"
#include "render/schrift.hpp"

namespace orvendo::render {

// The G0G1 or national option fonts of the page at the four cell sizes.
struct schriftsatz {
    const schrift* normal = nullptr;
    const schrift* breit = nullptr;
    const schrift* hoch = nullptr;
    const schrift* gross = nullptr;  // double size
    const schrift* fuer(bool b, bool h) const { return b ? (h ? gross : breit) : (h ? hoch : normal); }
};

struct zeichenlauf {
    // Per draw.
    int vorscan_zeile = -1;               // last row with double height (from the plan; the enhancement pass moves it)
    int blink_zaehler = 2;                // incremental flash counter
    bool blink_aktiv = false;             // flashing cells met, in this draw or before it
    bool verdeckt_gefunden = false;       // the page drawn has concealed text
    schriftsatz g0g1, noss;
    // Paint the lower-half backgrounds ahead even where the next row covers them
    // (the plain algorithm; tests compare it with the shortcut).
    bool unterzeilen_immer = false;
    // Draw every enhancement character in flash redraws too, not only those that flash
    // and those under which something was painted (the plain algorithm; tests compare
    // it with the shortcut).
    bool erweiterungen_alle = false;
    // The enhancement characters of the page; kept from draw to draw for its storage.
    compose::erweiterungsplan zeichenliste;

    // Per row, reset at the row start: level 3.5 proportional spacing.
    int versatz = 0;              // proportional shift, pixels to the left
    int stil_rechts = 0;          // right-hand blank of the proportional cell being drawn
};

}  // namespace orvendo::render
