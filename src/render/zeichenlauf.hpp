#pragma once
// State of one draw of the page, shared by the cell loop and the enhancement
// character pass that runs after it.
#include <array>
#include <cstdint>

#include "compose/erweiterungsplan.hpp"
#include "compose/zelle_aufloesen.hpp"
#include "render/zeichenzellen.hpp"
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
    std::array<bool, 26> zeile_belegt{};  // drawn, or covered by a double-height row above
    int letzte_doppelhoch_zeile = -1;     // last row with a Double Height or Double Size code
    int vorscan_zeile = -1;               // last row the pre-scan found double height in; -1 none
    int bedeckte_zeile = -1;              // last row left out as the lower half of the row above
    int blink_zaehler = 2;                // incremental flash counter
    bool blink_aktiv = false;             // flashing cells met, in this draw or before it
    bool verdeckt_gefunden = false;       // the page drawn has concealed text
    aufgeloeste_ebenen ebenen;            // what the draw resolves of the cell model
    schriftsatz g0g1, noss;
    // Paint the lower-half backgrounds ahead even where the next row covers them
    // (the plain algorithm; tests compare it with the shortcut).
    bool unterzeilen_immer = false;
    // Walk rows without flashing cells cell by cell in flash redraws too (the plain
    // algorithm; tests compare it with the shortcut).
    bool stille_zeilen_zellweise = false;
    // Draw every enhancement character in flash redraws too, not only those that flash
    // and those under which something was painted (the plain algorithm; tests compare
    // it with the shortcut).
    bool erweiterungen_alle = false;
    // The enhancement characters of the page; kept from draw to draw for its storage.
    compose::erweiterungsplan plan;

    // Per row, reset at the row start.
    bool mosaik = false;          // mosaic mode, else alphanumeric
    bool halten = false;          // Hold Mosaics
    std::uint8_t gehalten = 0x20; // the held mosaic
    bool breit_schrift = false;   // the previous cell used the wide font
    int versatz = 0;              // proportional shift, pixels to the left
    int stil_rechts = 0;          // right-hand blank of the proportional cell being drawn
    int subset = 0;               // current national option subset
    compose::zeilen_zustand zelle;

    void zeile_beginnen(int g0_nos) {
        mosaik = halten = breit_schrift = false;
        gehalten = 0x20;
        versatz = 0;
        subset = g0_nos;
        zelle = {};
    }
};

}  // namespace orvendo::render
