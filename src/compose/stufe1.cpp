#include "compose/stufe1.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvendo::compose {

namespace {

using i8 = std::int8_t;
using u8 = std::uint8_t;
constexpr i8 als_i8(int v) { return static_cast<i8>(v); }

// What one code byte does to the running level 1 state of its row. Each value is
// kept (halten all ones) or replaced (halten 0, neu the value): new = (old & halten)
// | neu. The state before or after the code is written to the cell, as the code
// takes effect at once (Steady, Normal Size) or from the next cell on (the others).
// A page's bytes are text mostly; spelled as branches the codes cost a mispredicted
// branch in every few cells.
struct code_wirkung {
    u8 f_halten = 0xFF, f_neu = 0;        // foreground, from the cell after
    u8 farbcode = 0;                      // 0xFF: a foreground colour code (or Black) stands here
    u8 verdecken = 0;                     // 1: Conceal
    u8 hg = 0;                            // 1 Black Background, 2 New Background
    u8 blink_vor = 0xFF;                  // 0: Steady, at once
    u8 blink_nach = 0;                    // 1: Flash, from the cell after
    u8 h_vor = 0xFF, w_vor = 0xFF;        // sizes written to the cell: Normal Size at once
    u8 w_mitte = 0xFF;                    // Double Height makes the cell itself normal width
    u8 h_halten = 0xFF, h_neu = 0, w_halten = 0xFF, w_neu = 0;  // sizes from the cell after
    u8 s_halten = 0xFF, s_neu = 0;        // contiguous or separated mosaics, from the cell after
};

constexpr std::array<code_wirkung, 33> wirkungen_bauen(bool schwarz) {
    std::array<code_wirkung, 33> t{};
    for (int code = 0; code < 0x20; ++code) {
        code_wirkung& w = t[static_cast<std::size_t>(code)];
        const bool farbe = code <= 0x07 || (code >= 0x10 && code <= 0x17);
        w.farbcode = farbe ? 0xFF : 0;
        if ((code & 7) != 0 && farbe) w.f_halten = 0, w.f_neu = static_cast<u8>(code & 7);
        if ((code == 0x00 || code == 0x10) && schwarz) w.f_halten = 0, w.f_neu = 0;
        if (code == 0x18) w.verdecken = 1;
        if (code == 0x1C) w.hg = 1;
        if (code == 0x1D) w.hg = 2;
        if (code == 0x09) w.blink_vor = 0;
        if (code == 0x08) w.blink_nach = 1;
        if (code == 0x0C) w.h_vor = w.w_vor = 0, w.h_halten = w.w_halten = 0;
        if (code == 0x0D) w.w_mitte = 0, w.h_halten = w.w_halten = 0, w.h_neu = 1;
        if (code == 0x0E) w.h_halten = w.w_halten = 0, w.w_neu = 1;
        if (code == 0x0F) w.h_halten = w.w_halten = 0, w.h_neu = w.w_neu = 1;
        if (code == 0x19) w.s_halten = 0, w.s_neu = 0;
        if (code == 0x1A) w.s_halten = 0, w.s_neu = 1;
    }
    return t;  // entry 0x20: every other byte, which changes nothing
}

// Level 1.0 has no black foreground: there Black Alphanumerics and Black Mosaics
// leave the colour alone.
constexpr std::array<code_wirkung, 33> wirkungen_mit_schwarz = wirkungen_bauen(true);
constexpr std::array<code_wirkung, 33> wirkungen_ohne_schwarz = wirkungen_bauen(false);

}  // namespace

void stufe1_aufbauen(zellmodell& zellen, const store::seitenspeicher& seite, int ttx_level) {
    const bool roh = rohe_seite(seite.art);
    const int vg_basis = seite.werte.vg_basis, hg_basis = seite.werte.hg_basis;
    const bool schwarzersatz = seite.werte.schwarzersatz != 0;
    const int letzte = std::min(seite.zeile_bis, 24);
    const std::array<code_wirkung, 33>& wirkungen =
        ttx_level >= level_15 ? wirkungen_mit_schwarz : wirkungen_ohne_schwarz;

    for (int r = 0; r <= letzte; ++r) {
        zellen.vg_wechsel(0, r) = true;
        zellen.hg_wechsel(0, r) = true;
        const auto& zeile = seite.zeilen[static_cast<std::size_t>(r)];
        if (roh) {
            // Nothing interpreted: white on the fill of the row.
            for (int c = 0; c < 40; ++c) {
                zellen.zeichen_rang(c, r) = 0.0;
                zellen.objekt_art(c, r) = 0;
                zellen.vordergrund(c, r) = als_i8(7 + vg_basis);
                zellen.vg_stufe1(c, r) = 7;
            }
            continue;
        }
        const int schwarz_hg = schwarzersatz ? zellen.zeilenfarbe[static_cast<std::size_t>(r)] : hg_basis;
        int f = 7, b = 0, b1 = 0, verdecken = 0, blinken = 0, h = 2, w = 2, s = 2;
        bool neuer_hintergrund = false;
        for (int c = 0; c < 40; ++c) {
            const std::uint8_t code = zeile[static_cast<std::size_t>(c)];
            const code_wirkung& t = wirkungen[std::min<std::size_t>(code, 0x20)];
            zellen.zeichen_rang(c, r) = 0.0;
            zellen.objekt_art(c, r) = 0;
            zellen.vordergrund(c, r) = als_i8(f + vg_basis);
            zellen.vg_stufe1(c, r) = als_i8(f);
            f = (f & t.f_halten) | t.f_neu;

            const bool farbe = t.farbcode != 0;
            zellen.vg_wechsel(c, r) = zellen.vg_wechsel(c, r) | farbe;
            zellen.hg_wechsel(c, r) = zellen.hg_wechsel(c, r) | (t.hg != 0);
            // Conceal holds until a colour code; that code's own cell is marked 0.
            verdecken |= t.verdecken;
            const i8 vd_alt = zellen.verdeckt(c, r);
            zellen.verdeckt(c, r) = farbe ? i8{0} : verdecken == 1 ? i8{1} : vd_alt;
            verdecken &= ~t.farbcode;

            // Until the first New Background the row keeps the row colour fill.
            b = t.hg == 1 ? schwarz_hg : t.hg == 2 ? f + hg_basis : b;
            b1 = t.hg == 1 ? 0 : t.hg == 2 ? f : b1;
            neuer_hintergrund |= t.hg == 2;
            const i8 hg_alt = zellen.hintergrund(c, r), hg1_alt = zellen.hg_stufe1(c, r);
            zellen.hintergrund(c, r) = neuer_hintergrund ? als_i8(b) : hg_alt;
            zellen.hg_stufe1(c, r) = neuer_hintergrund ? als_i8(b1) : hg1_alt;

            blinken &= t.blink_vor;
            zellen.blinken(c, r) = als_i8(blinken);
            blinken |= t.blink_nach;

            zellen.doppelhoch(c, r) = als_i8(h & t.h_vor);
            zellen.doppelbreit(c, r) = als_i8(w & t.w_vor & t.w_mitte);
            h = (h & t.h_halten) | t.h_neu;
            w = (w & t.w_halten) | t.w_neu;

            zellen.getrennt(c, r) = als_i8(s);
            s = (s & t.s_halten) | t.s_neu;
        }
    }
}

}  // namespace orvendo::compose
