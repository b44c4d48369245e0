#pragma once
// Level 3.5 font styles in the cell loop: bold, italic and proportional spacing.
#include <cstdint>

#include "compose/zellmodell.hpp"
#include "render/zeichenflaeche.hpp"
#include "render/zeichenlauf.hpp"

namespace orvendo::render {

// A cell the cell loop is about to draw as a glyph at (x - lauf.versatz, y).
struct stil_zelle {
    int spalte = 0, zeile = 0;
    int x = 0, y = 0;           // the cell's own place, without shift
    std::uint8_t code = 0x20;   // the code to be drawn
    bool breit = false, hoch = false;
    farbe hintergrund = 0;      // the cell's background colour value
};

// schriftstil_vorher for a cell with bold, italic or proportional spacing.
void schriftstil_anwenden(zeichenflaeche& bild, const compose::zellmodell& zellen, zeichenlauf& lauf,
                          const stil_zelle& zelle);

// Called at level 3.5 only, before the glyph: may switch bold, italic and
// transparency, clear the cell and change the proportional shift lauf.versatz.
// Most cells have none of the styles: they only end a bold or italic run.
inline void schriftstil_vorher(zeichenflaeche& bild, const compose::zellmodell& zellen, zeichenlauf& lauf,
                               const stil_zelle& zelle) {
    const int c = zelle.spalte, r = zelle.zeile;
    if (zellen.fett(c, r) || zellen.kursiv(c, r) || zellen.proportional(c, r))
        return schriftstil_anwenden(bild, zellen, lauf, zelle);
    lauf.stil_rechts = 0;
    if (bild.fett || bild.kursiv) lauf.versatz = 0;  // the first cell after a bold or italic run
    fett_setzen(bild, false);
    kursiv_setzen(bild, false);
    transparenz_setzen(bild, false);
}

// Called at level 3.5 only, after the glyph was drawn: the right-hand blank of a
// proportional cell.
inline void schriftstil_nachher(zeichenflaeche& bild, zeichenlauf& lauf, const stil_zelle&) {
    lauf.versatz += lauf.stil_rechts;
    lauf.stil_rechts = 0;
    transparenz_setzen(bild, false);
}

}  // namespace orvendo::render
