#pragma once
// Flashing as a table: a flash value is mode (1 normal, 2 inverted phase, 3 adjacent
// CLUT) + 4 x rate (0 slow; 1-3 fast in phase 1-3; 4 incremental; 5 decremental).
// The six phases of the flash timer make one slow period and two fast ones.

#include "compose/zeichenplan.hpp"

namespace orvendo::render {

// The phases in which a normal flash of this rate is hidden.
constexpr bool blink_phase_gelistet(int rate, int phase, int zaehler) {
    switch (rate) {
        case 0: return phase >= 3;                  // 3, 4, 5
        case 1: return phase != 0 && phase != 3;    // 1, 2, 4, 5
        case 2: return phase != 1 && phase != 4;    // 0, 2, 3, 5
        case 3: return phase != 2 && phase != 5;    // 0, 1, 3, 4
        case 4: return zaehler % 3 != phase % 3;
        case 5: return zaehler % 3 != (5 - phase) % 3;
        default: return false;
    }
}

// The same entry of the paired colour table: CLUT 0 with 1, CLUT 2 with 3.
constexpr int nachbar_clut(int index) {
    if (index >= 0 && index <= 7) return index + 20;
    if (index >= 20 && index <= 27) return index - 20;
    if (index >= 30 && index <= 37) return index + 10;
    if (index >= 40 && index <= 47) return index - 10;
    return index;
}

struct blink_farbe {
    int vordergrund;  // palette index to draw with
    bool versteckt;   // drawn in the background colour on the background colour
};

constexpr blink_farbe blink_anwenden(int wert, int phase, int zaehler, int vordergrund) {
    if (wert <= 0) return {vordergrund, false};
    const bool gelistet = blink_phase_gelistet(wert >> 2, phase, zaehler);
    switch (wert & 3) {
        case 1: return {vordergrund, gelistet};
        case 2: return {vordergrund, !gelistet};
        case 3: return {gelistet ? nachbar_clut(vordergrund) : vordergrund, false};
        default: return {vordergrund, false};
    }
}

// The incremental and decremental rates count the cells of a run.
using compose::blink_zaehler_weiter;

}  // namespace orvendo::render
