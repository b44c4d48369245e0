#include "render/seitenrest.hpp"

#include <algorithm>

namespace orvendo::render {

namespace {

farbe palette_farbe(const zeichen_eingabe& e, int index) { return e.ansicht.farbe_von(index); }

}  // namespace

void hintergrund_nachholen(zeichenflaeche& z, const zeichen_eingabe& e) {
    const auto& seite = e.seite;
    const auto& hintergrund = e.zellen.plan.ebenen.hintergrund;  // resolved by the character pass
    const bool sonder = seite.kopf.eilmeldung || seite.kopf.untertitel;
    const int x0 = seite_x0 + 8 * std::clamp(seite.werte.panel_spalten, 0, 16);
    const farbe alt = z.vordergrund;
    for (int r = 1; r <= 24; ++r) {
        if (e.zellen.plan.zeile_belegt[static_cast<std::size_t>(r)]) continue;
        // Neighbouring cells of one colour are painted as one run.
        int lauf_anfang = 0;
        farbe lauf_farbe = 0;
        for (int c = 0; c < 40; ++c) {
            const farbe f = palette_farbe(e, sonder ? farbe_aussen : hintergrund(c, r));
            if (c > 0 && f != lauf_farbe) {
                z.vordergrund = lauf_farbe;
                rechteck_fuellen(z, x0 + 8 * lauf_anfang, 10 * r, x0 + 8 * c - 1, 10 * r + 9);
                lauf_anfang = c;
            }
            lauf_farbe = f;
        }
        z.vordergrund = lauf_farbe;
        rechteck_fuellen(z, x0 + 8 * lauf_anfang, 10 * r, x0 + 8 * 40 - 1, 10 * r + 9);
    }
    z.vordergrund = alt;
}

void drcs_muster_zeigen(zeichenflaeche& z, const zeichen_eingabe& e) {
    const int seite = std::clamp(e.seite.kopf.seitennummer, 0, seiten_anzahl - 1);
    const int unterseite = std::clamp(e.seite.kopf.kode_s1, 0, 15);  // its own slot, 0 included
    const farbe gesetzt = palette_farbe(e, 7), leer = palette_farbe(e, 15);
    const farbe alt = z.vordergrund;
    // Each row holds two characters of 20 bytes; two bytes of 6 pixels make a line of
    // 12, ten lines a character. Pixels are drawn 1 x 2 in a grid of 8 per line.
    for (int zeile = 1; zeile <= std::min(e.seite.zeile_bis, 24); ++zeile) {
        for (int haelfte = 0; haelfte < 2; ++haelfte) {
            const int k = 2 * (zeile - 1) + haelfte;
            // Eight patterns per line: row 5, second half, gives k = 9, hence x = 527 and y = 42.
            const int x = 513 + 14 * (k % 8), y = 20 + 22 * (k / 8);
            for (int l = 0; l < 10; ++l) {
                for (int b = 0; b < 2; ++b) {
                    const int byte = e.caches.zeilen_cache.lesen(seite, unterseite, zeile, 20 * haelfte + 2 * l + b);
                    for (int bit = 0; bit < 6; ++bit) {
                        const int px = 6 * b + bit;
                        // Bit 5 is the leftmost pixel; the two bits above it are ignored.
                        z.vordergrund = (byte >> (5 - bit)) & 1 ? gesetzt : leer;
                        rechteck_fuellen(z, x + px, y + 2 * l, x + px, y + 2 * l + 1);
                    }
                }
            }
        }
    }
    z.vordergrund = alt;
}

}  // namespace orvendo::render
