#pragma once
// What lies under the cells: the erase fill of a new page and the side panels.
#include <array>

#include "render/darstellung.hpp"
#include "render/zeichenflaeche.hpp"

namespace orvendo::render {

// A new page on screen: its canvas, x 184-631 and y 0-249, filled with the row
// colour of its magazine at levels 2.5 and 3.5 (black below) when the page asks to
// be erased; then text is white on that colour.
void seite_loeschen(zeichenflaeche& bild, const std::array<farbe, palette_groesse>& palette, int level,
                    int magazin_zeilenfarbe, bool loeschen);

// Both side panels in the row colours composition left; newsflash and subtitle
// pages show the outside colour there. The panel enable bits are not consulted.
void panels_zeichnen(zeichenflaeche& bild, const compose::zellmodell& zellen, const store::seitenspeicher& seite,
                     const std::array<farbe, palette_groesse>& palette);

}  // namespace orvendo::render
