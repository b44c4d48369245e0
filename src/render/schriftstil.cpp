// Level 3.5 font styles in the cell loop. Bold and italic glyphs are drawn
// transparently over a cleared cell, a little to the left so that the wider strokes
// stay in the cell; proportional text closes up by the blank pixel columns of each
// glyph, read back from the framebuffer.
#include "render/schriftstil.hpp"

namespace orvendo::render {

namespace {

// A pixel column of the glyph box is blank when it shows only the background.
bool spalte_leer(zeichenflaeche& bild, int x, int y, int hoehe, farbe hintergrund) {
    if (x < 0 || x >= bild.breite || y < 0 || y + hoehe > bild.hoehe) {
        for (int dy = 0; dy < hoehe; ++dy)
            if (pixel_lesen(bild, x, y + dy) != hintergrund) return false;
        return true;
    }
    offenes_schreiben(bild);
    const farbe* p = bild.pixel.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.breite) + x;
    for (int dy = 0; dy < hoehe; ++dy, p += bild.breite)
        if (*p != hintergrund) return false;
    return true;
}

void zelle_leeren(zeichenflaeche& bild, int x, int y) {
    transparenz_setzen(bild, false);
    zeichen_zeichnen(bild, x, y, 0x20);
}

}  // namespace

void schriftstil_anwenden(zeichenflaeche& bild, const compose::zellmodell& z, zeichenlauf& lauf,
                          const stil_zelle& zelle) {
    const bool fett = z.fett(zelle.spalte, zelle.zeile), kursiv = z.kursiv(zelle.spalte, zelle.zeile);
    lauf.stil_rechts = 0;

    // The first cell after a bold or italic run starts without shift.
    if (!fett && !kursiv && (bild.fett || bild.kursiv)) lauf.versatz = 0;
    if (!fett) fett_setzen(bild, false);
    if (!kursiv) kursiv_setzen(bild, false);
    transparenz_setzen(bild, false);

    if (fett || kursiv) {
        zelle_leeren(bild, zelle.x, zelle.y);
        if (fett) {
            fett_setzen(bild, true);
            lauf.versatz = 1;
        }
        if (kursiv) {
            kursiv_setzen(bild, true);
            lauf.versatz = 3;
        }
        transparenz_setzen(bild, true);
    }

    if (!z.proportional(zelle.spalte, zelle.zeile)) return;
    int links = 0, rechts = 3;
    if (zelle.code != 0x20) {
        // Draw the glyph at its own place, count its blank columns, then clear again.
        zeichen_zeichnen(bild, zelle.x, zelle.y, zelle.code);
        const int schritt = zelle.breit ? 2 : 1, hoehe = zelle.hoch ? 20 : 10;
        int leer_links = 0, leer_rechts = 0;
        for (int i = 0; i < 4; ++i) {
            leer_links += spalte_leer(bild, zelle.x + schritt * i, zelle.y, hoehe, zelle.hintergrund);
            leer_rechts += spalte_leer(bild, zelle.x + schritt * (4 + i), zelle.y, hoehe, zelle.hintergrund);
        }
        links = leer_links;
        rechts = leer_rechts - 1;
    }
    zelle_leeren(bild, zelle.x, zelle.y);
    lauf.versatz += links;
    lauf.stil_rechts = rechts;
    transparenz_setzen(bild, true);
}

}  // namespace orvendo::render
