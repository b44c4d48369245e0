/*
 * Paints the ground on which the cells are later drawn. seite_loeschen sets the fill and the
 * starting text colours, and panels_zeichnen covers the strips left and right of the 40 text
 * columns; both clamp palette indices before use.
 */
#include "render/seitengrund.hpp"

#include <algorithm>

namespace orvendo::render {

void seite_loeschen(zeichenflaeche& bild, const std::array<farbe, palette_groesse>& palette, int level,
                    int magazin_zeilenfarbe, bool loeschen) {
    const farbe fuellung = level >= level_25
                               ? palette[static_cast<std::size_t>(std::clamp(magazin_zeilenfarbe, 0, palette_groesse - 1))]
                               : palette[0];
    if (loeschen) {
        vordergrund_setzen(bild, fuellung);
        rechteck_fuellen(bild, seite_x0, seite_y0, seite_x1, seite_y1);
    }
    // Set even without an erase, since later drawing starts from these two colours.
    vordergrund_setzen(bild, palette[7]);
    hintergrund_setzen(bild, fuellung);
}

void panels_zeichnen(zeichenflaeche& bild, const compose::zellmodell& zellen, const store::seitenspeicher& seite,
                     const std::array<farbe, palette_groesse>& palette) {
    const auto& kopf = seite.kopf;
    const auto& panels = zellen.panel_farbe;
    // The left panel gets this many columns and the right one the rest of 16. With 4, the left
    // covers x 184-215 and the right x 536-631.
    const int L = std::clamp(seite.werte.panel_spalten, 0, 16);
    // In runs of rows of equal colour.
    for (int r = 0; r < 25;) {
        const int index = panels[static_cast<std::size_t>(r)];
        int bis = r;
        while (bis + 1 < 25 && panels[static_cast<std::size_t>(bis + 1)] == index) ++bis;
        // A negative index means no panel colour for these rows, and the canvas keeps what it has.
        if (index >= 0) {
            const int f = kopf.eilmeldung || kopf.untertitel ? farbe_aussen : std::clamp(index, 0, palette_groesse - 1);
            vordergrund_setzen(bild, palette[static_cast<std::size_t>(f)]);
            if (L > 0) rechteck_fuellen(bild, seite_x0, 10 * r, seite_x0 - 1 + 8 * L, 10 * bis + 9);
            if (L < 16) rechteck_fuellen(bild, 504 + 8 * L, 10 * r, seite_x1, 10 * bis + 9);
        }
        r = bis + 1;
    }
}

}  // namespace orvendo::render
