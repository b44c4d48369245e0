/*
 * Walks each stored row from left to right, holding the attributes in local variables and copying
 * them into the cell model's planes. The state starts afresh in every row. A code acts at its own
 * cell if the plane is written after the state changes, from the next cell if before. With black
 * substitution set, the row colours must already be in the model.
 */
#include "compose/stufe1.hpp"

#include <algorithm>

namespace orvendo::compose {

namespace {

using i8 = std::int8_t;
constexpr i8 als_i8(int v) { return static_cast<i8>(v); }

}  // namespace

void stufe1_aufbauen(zellmodell& zellen, const store::seitenspeicher& seite, int ttx_level) {
    const bool roh = rohe_seite(seite.art);
    const int vg_basis = seite.werte.vg_basis, hg_basis = seite.werte.hg_basis;
    const bool schwarzersatz = seite.werte.schwarzersatz != 0;
    const int letzte = std::min(seite.zeile_bis, 24);

    for (int r = 0; r <= letzte; ++r) {
        // In h, w and s, 2 means that no such code has come yet in the row, distinct from an
        // explicit 0.
        int f = 7, b = 0, b1 = 0, verdecken = 0, blinken = 0, h = 2, w = 2, s = 2;
        bool neuer_hintergrund = false;
        zellen.vg_wechsel(0, r) = true;
        zellen.hg_wechsel(0, r) = true;
        const auto& zeile = seite.zeilen[static_cast<std::size_t>(r)];

        for (int c = 0; c < 40; ++c) {
            const std::uint8_t code = zeile[static_cast<std::size_t>(c)];
            zellen.zeichen_rang(c, r) = 0.0;
            zellen.objekt_art(c, r) = 0;
            zellen.vordergrund(c, r) = als_i8(f + vg_basis);
            zellen.vg_stufe1(c, r) = als_i8(f);
            // Raw pages stop here, with f still 7; the planes below keep their earlier values.
            if (roh) continue;

            if (code == 0x00 || code == 0x10) {
                if (ttx_level >= level_15) f = 0;  // level 1.0 has no black foreground
            } else if ((code >= 0x01 && code <= 0x07) || (code >= 0x11 && code <= 0x17)) {
                f = code & 7;
            } else if (code == 0x18) {
                verdecken = 1;
            } else if (code == 0x1C) {
                // Before any New Background this marks a change but fills nothing.
                b = schwarzersatz ? zellen.zeilenfarbe[static_cast<std::size_t>(r)] : hg_basis;
                b1 = 0;
                zellen.hg_wechsel(c, r) = true;
            } else if (code == 0x1D) {
                // Red (0x01) in column 0 and 0x1D in column 1 give b1 = 1 from column 1 itself.
                b = f + hg_basis;
                b1 = f;
                neuer_hintergrund = true;
                zellen.hg_wechsel(c, r) = true;
            }
            if (verdecken == 1) zellen.verdeckt(c, r) = 1;
            // Must follow the conceal write: a colour code's own cell is already revealed, even
            // where 0x00 leaves f unchanged.
            if (code <= 0x07 || (code >= 0x10 && code <= 0x17)) {
                zellen.vg_wechsel(c, r) = true;
                verdecken = 0;
                zellen.verdeckt(c, r) = 0;
            }
            // Until the first New Background the row keeps the row colour fill.
            if (neuer_hintergrund) {
                zellen.hintergrund(c, r) = als_i8(b);
                zellen.hg_stufe1(c, r) = als_i8(b1);
            }

            if (code == 0x09) blinken = 0;
            zellen.blinken(c, r) = als_i8(blinken);
            if (code == 0x08) blinken = 1;

            // Normal Size acts at its own cell, the other size codes after it.
            const bool hoch_code = doppelhoch_wirkt(code, r);
            if (code == 0x0C) h = w = 0;
            zellen.doppelhoch(c, r) = als_i8(h);
            zellen.doppelbreit(c, r) = als_i8(w);
            // With 0x0D in column 5, cell 5 keeps the old size and cell 6 gets h = 1.
            if (code == 0x0D && hoch_code) h = 1, w = 0;
            if (code == 0x0E) w = 1, h = 0;
            if (code == 0x0F && hoch_code) h = w = 1;

            zellen.getrennt(c, r) = als_i8(s);
            if (code == 0x19) s = 0;
            if (code == 0x1A) s = 1;
        }
    }
}

}  // namespace orvendo::compose
