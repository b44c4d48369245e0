// One cell of the level 1 page as the character plane has it: background, glyph,
// mosaic separation, underline, flashing, concealment, visible control codes, double
// sizes, national options.
#include "render/zellen_zeichnen.hpp"

#include <algorithm>
#include <cstring>

#include "compose/zeichenplan_lauf.hpp"
#include "render/blinken.hpp"
#include "render/schriftstil.hpp"

namespace orvendo::render {

namespace {

void farben_setzen(zeichenflaeche& z, farbe vg, farbe hg) {
    vordergrund_setzen(z, vg);
    hintergrund_setzen(z, hg);
}

void flaeche_malen(zeichenflaeche& z, int x1, int y1, int x2, int y2, farbe f) {
    const farbe alt = z.vordergrund;
    z.vordergrund = f;
    rechteck_fuellen(z, x1, y1, x2, y2);
    z.vordergrund = alt;
}

}  // namespace

void unterzeile::fuellen(zeichenflaeche& z, int x, farbe f) {
    if (!gebraucht) return;
    if (!offen) {
        offen = true;
        offen_ab = x;
    } else if (x >= offen_ab) {
        if (f == offen_farbe) return;  // the open fill already covers it in this colour
        malen_bis(z, x - 1);
        offen_ab = x;
    } else {
        // Starts left of what is painted already: paint over it now, as a fill would.
        flaeche_malen(z, x, y1, std::min(offen_ab - 1, x_ende), y2, f);
    }
    offen_farbe = f;
}

void unterzeile::malen_bis(zeichenflaeche& z, int x) {
    if (!offen) return;
    if (x > x_ende) x = x_ende;
    if (x < offen_ab) return;
    flaeche_malen(z, offen_ab, y1, x, y2, offen_farbe);
    offen_ab = x + 1;
}

namespace {

// The cell as drawn, in a full draw and in a flash redraw alike; vg and hg are the
// colours it is drawn in, blink_aktiv whether flashing is in force at it. X26: the
// planes only enhancement passes write are read (else they hold their reset values).
template <bool X26>
[[gnu::always_inline]] inline void zelle_malen(zeichen_kontext& k, unterzeile& unten, const compose::plan_zelle& p,
                                               int c, int r, int vg, int hg) {
    const int blinken = p.blinkt() ? k.zellen.blinken(c, r) : 0;
    zeichenflaeche& z = k.bild;
    zeichenlauf& lauf = k.lauf;
    const darstellung& ansicht = k.e.ansicht;
    const int x = k.x0 + 8 * c, y = 10 * r;
    const schriftsatz& g0g1 = lauf.g0g1;

    farbe vg_farbe = k.farbe_von(vg);
    const farbe hg_farbe = k.farbe_von(hg);
    if (lauf.blink_aktiv || p.blink_davor() || p.blinkt()) {
        const blink_farbe b = blink_anwenden(blinken, ansicht.blink_phase, p.blink_rest(), vg);
        vg_farbe = b.versteckt ? hg_farbe : k.farbe_von(b.vordergrund);
    }

    std::uint8_t code = p.glyphe;
    farbe zeichen_vg = vg_farbe, zeichen_hg = hg_farbe;
    if (k.plan.steuerzeichen && code < 0x20) {
        if (code <= 0x07) {
            zeichen_vg = k.farbe_von(code), zeichen_hg = k.farbe_von(27);
        } else if (code >= 0x10 && code <= 0x17) {
            zeichen_vg = k.farbe_von(code - 16), zeichen_hg = k.farbe_von(27);
        } else {
            zeichen_vg = k.farbe_von(7), zeichen_hg = k.farbe_von(15);
        }
    }
    farben_setzen(z, zeichen_vg, zeichen_hg);

    // Level 3.5 styles; a plain cell after plain cells only clears what a style leaves.
    const bool stil_an = k.plan.ttx_level == level_35 && !k.plan.roh && p.glyphe_zeigen();
    const bool stil = stil_an && ((X26 && (k.zellen.fett(c, r) || k.zellen.kursiv(c, r) || k.zellen.proportional(c, r))) ||
                                  z.fett || z.kursiv);
    if (stil) {
        schriftstil_vorher(z, k.zellen, lauf, stil_zelle{c, r, x, y, code, p.breit(), p.hoch(), zeichen_hg});
    } else if (stil_an) {
        lauf.stil_rechts = 0;
        transparenz_setzen(z, false);
    }

    const bool versteckt = p.verdeckt() && code >= 0x20 && ansicht.verdecken;
    if (versteckt) code = 0x20;
    unterstrich_setzen(z, p.unterstreichen());

    if (p.breit() && !p.zelle_breit()) schrift_setzen(z, g0g1.fuer(false, p.hoch()));
    const int gx = x - lauf.versatz;
    const int rechts = gx + (p.zelle_breit() ? 15 : 7);
    if (p.hoch()) unten.malen_bis(z, rechts);

    if (p.glyphe_zeigen())
        zeichen_zeichnen(z, gx, y, code);
    else if (!p.rechte_haelfte())
        zeichen_zeichnen(z, gx, y, 0x20);

    if (p.glyphe_zeigen() && p.trennung() && (code > 0x80 || p.gehalten())) {
        transparenz_setzen(z, true);
        vordergrund_setzen(z, zeichen_hg);
        zeichen_zeichnen(z, gx, y, trennmaske);
        transparenz_setzen(z, false);
        vordergrund_setzen(z, zeichen_vg);
    }

    if (p.national != compose::plan_zelle::kein_national && p.glyphe_zeigen() && !versteckt) {
        schrift_setzen(z, lauf.noss.fuer(p.zelle_breit(), p.hoch()));
        zeichen_zeichnen(z, gx, y, static_cast<std::uint8_t>(p.national));
        schrift_setzen(z, g0g1.fuer(p.zelle_breit(), p.hoch()));
        unterstrich_setzen(z, false);
        if (p.unterstreichen()) {
            // The national glyph is drawn without underline; add only the line.
            unterstrich_setzen(z, true);
            transparenz_setzen(z, true);
            zeichen_zeichnen(z, gx, y, 0x20);
            transparenz_setzen(z, false);
        }
    }
    if (stil)
        schriftstil_nachher(z, lauf, stil_zelle{c, r, x, y, code, p.breit(), p.hoch(), zeichen_hg});
    else if (stil_an)
        transparenz_setzen(z, false);
    farben_setzen(z, k.farbe_von(vg), hg_farbe);
}

template <bool X26>
void zelle_zeichnen(zeichen_kontext& k, unterzeile& unten, const compose::plan_zelle& p, int c, int r) {
    zeichenflaeche& z = k.bild;
    zeichenlauf& lauf = k.lauf;
    const compose::zellmodell& zellen = k.zellen;
    int vg = p.vordergrund, hg = p.hintergrund;
    const int x = k.x0 + 8 * c, y = 10 * r;

    if (!k.plan.roh) {
        // Every cell fills its part of the row below in its own background, for the
        // lower half of a double-height row; flashing cells too, or the fill of the
        // cell before them would run on to the end of the row.
        const bool adaptiv = X26 && zellen.adaptiv_zeichen(c, r);
        if (r < 24 && unten.gebraucht) {
            // The fill starts a cell to the right after a wide cell; object characters
            // fill with their level 1 background.
            const bool versatz = c > 0 && k.plan(c - 1, r).breit();
            const bool stufe1_farben = adaptiv || (X26 && zellen.passiv_zeichen(c, r));
            unten.fuellen(z, x + (versatz ? 8 : 0), k.farbe_von(stufe1_farben ? zellen.hg_stufe1(c, r) : hg));
        }
        // Adaptive objects show their level 1 colours until flashing cells are met.
        if (!lauf.blink_aktiv && !p.blink_davor()) {
            if (adaptiv) {
                vg = zellen.vg_stufe1(c, r);
                hg = zellen.hg_stufe1(c, r);
            }
            if (p.aktiv_darunter()) {
                vg = zellen.vg_stufe1(c, r);
                hg = zellen.hg_stufe1(c, r);
                farben_setzen(z, k.farbe_von(vg), k.farbe_von(hg));
                unten.malen_bis(z, x + 15);
                const bool leer = r == 24 && k.plan.zeile24_leer;
                zeichen_zeichnen(z, x - lauf.versatz, y,
                                 leer ? 0x20 : k.e.seite.zeilen[static_cast<std::size_t>(r)][c]);
            }
        }
        schrift_setzen(z, lauf.g0g1.fuer(p.breit(), p.hoch()));
    }
    if (p.zeichnen()) zelle_malen<X26>(k, unten, p, c, r, vg, hg);

    k.ebene.vormerken(c, r, p, vg, hg);
}

void blinkzelle_zeichnen(zeichen_kontext& k, unterzeile& unten, const compose::plan_zelle& p, int c, int r) {
    schrift_setzen(k.bild, k.lauf.g0g1.fuer(p.breit(), p.hoch()));
    zelle_malen<true>(k, unten, p, c, r, p.vordergrund, p.hintergrund);
}

// Full draw: the row below a row with double height gets the backgrounds of the
// cells above it, for the lower halves of the glyphs.
template <bool X26>
void vorscan_malen(zeichen_kontext& k, int r) {
    const auto& zellen = k.zellen;
    zeichenflaeche& z = k.bild;
    const farbe alt = z.vordergrund;
    for (int c = 0; c < 40; ++c) {
        const bool stufe1 = X26 && (zellen.adaptiv_zeichen(c, r) || zellen.passiv_zeichen(c, r));
        z.vordergrund = k.sonder ? k.farbe_von(farbe_aussen)
                                 : k.farbe_von(stufe1 ? zellen.hg_stufe1(c, r) : zellen.hintergrund(c, r));
        const int x = k.x0 + 8 * c;
        rechteck_fuellen(z, x, 10 * (r + 1), x + 7, 10 * (r + 2) - 1);
    }
    z.vordergrund = alt;
}

// The cells of row r fill row r + 1 ahead of time for the lower halves of double
// height. Those fills only show where nothing paints over them later. Row r + 1 is
// painted over in full, cell by cell and opaquely, by its own draw (or by the
// background pass when it lies below the page's rows) unless: row r has double
// height (then row r + 1 is not drawn), X/26 double height, enhancement characters
// or level 3.5 styles change how a cell of row r + 1 is drawn.
template <bool X26>
bool unterzeile_noetig(const zeichen_kontext& k, int r) {
    if (k.lauf.unterzeilen_immer || r >= 24) return true;
    const auto& zellen = k.zellen;
    const int u = r + 1;
    const std::uint8_t* zeile = k.e.seite.zeilen[static_cast<std::size_t>(r)].data();
    auto zeile_von = [](const auto& ebene, int zeile_nr) { return ebene.werte.data() + zeile_nr * ebene.spalten; };
    const std::int8_t *dh = zeile_von(zellen.doppelhoch, r), *dh26 = zeile_von(zellen.doppelhoch_x26, r);
    const float* rang = zeile_von(zellen.zeichen_rang, u);
    const bool *aktiv = zeile_von(zellen.aktiv_zeichen, u), *adaptiv = zeile_von(zellen.adaptiv_zeichen, u),
               *passiv = zeile_von(zellen.passiv_zeichen, u), *fett = zeile_von(zellen.fett, u),
               *kursiv = zeile_von(zellen.kursiv, u), *proportional = zeile_von(zellen.proportional, u);
    // The flag planes a word of eight cells at a time (a bool is the byte 0 or 1), the
    // other tests in loops of their own without branches, which the compiler vectorizes.
    auto gesetzt = [](const bool* p) {
        std::uint64_t w = 0;
        for (int i = 0; i < 5; ++i) {
            std::uint64_t x;
            std::memcpy(&x, p + 8 * i, sizeof x);
            w |= x;
        }
        return w != 0;
    };
    // Without enhancements the flags are clear, X/26 double height is not given and
    // every rank is 0 or -1 (rows past the page's last).
    if (X26 &&
        (gesetzt(aktiv) | gesetzt(adaptiv) | gesetzt(passiv) | gesetzt(fett) | gesetzt(kursiv) | gesetzt(proportional)))
        return true;
    int noetig = 0;
    for (std::size_t c = 0; c < 40; ++c)
        noetig |= (zeile[c] == 0x0D) | (zeile[c] == 0x0F) | (dh[c] == 1) | (X26 && dh26[c] == 1);
    if (X26)
        for (std::size_t c = 0; c < 40; ++c) noetig |= (rang[c] != 0.0f) & (rang[c] != -1.0f);
    return noetig != 0;
}

// A full draw follows the character pass: each cell is drawn the moment the pass has
// resolved it, so that resolving and drawing overlap.
template <bool X26>
struct voll_zeichnen {
    zeichen_kontext& k;
    unterzeile unten;

    void zeile_anfang(int r) {
        zeichenflaeche& z = k.bild;
        k.lauf.versatz = 0;
        if (k.plan.zeilen_stand[static_cast<std::size_t>(r)].vorscan) vorscan_malen<X26>(k, r);
        fett_setzen(z, false);
        kursiv_setzen(z, false);
        transparenz_setzen(z, false);
        unten.beginnen(r + 1, k.x_ende, unterzeile_noetig<X26>(k, r));
        k.ebene.zeile_vormerken(r);
    }
    void zelle(int c, int r, const compose::plan_zelle& p) { zelle_zeichnen<X26>(k, unten, p, c, r); }
    void zeile_ende(int) { unten.abschliessen(k.bild); }
};

// A flash redraw lets the pass resolve the page first, then draws the flashing cells
// of the rows that have them.
struct nur_aufloesen {
    void zeile_anfang(int) {}
    void zelle(int, int, const compose::plan_zelle&) {}
    void zeile_ende(int) {}
};

void blinkzeilen_zeichnen(zeichen_kontext& k) {
    zeichenlauf& lauf = k.lauf;
    zeichenflaeche& z = k.bild;
    const compose::zeichenplan& plan = k.plan;
    unterzeile unten;
    for (int r = 0; r < compose::zeichenplan::zeilen; ++r) {
        if (!plan.zeilen_stand[static_cast<std::size_t>(r)].blinkt) continue;
        lauf.versatz = 0;
        fett_setzen(z, false);
        kursiv_setzen(z, false);
        transparenz_setzen(z, false);
        unten.beginnen(r + 1, k.x_ende, false);
        for (int c = 0; c < 40; ++c) {
            const compose::plan_zelle& p = plan(c, r);
            if (p.zeichnen() && p.blinkt()) blinkzelle_zeichnen(k, unten, p, c, r);
        }
    }
}

}  // namespace

void zeilen_zeichnen(zeichen_kontext& k) {
    const compose::zeichenplan& plan = k.plan;
    const zeichen_eingabe& e = k.e;
    if (k.voll) {
        // The walk and the drawing read the enhancement planes alike.
        auto voll = [&](auto x26) {
            voll_zeichnen<decltype(x26)::value> b{k, {}};
            compose::zeichen_laufen(x26, e.zellen, e.zellen.plan, e.seite, e.top, e.ansicht.ttx_level,
                                    e.ansicht.steuerzeichen, true, b);
        };
        if (e.zellen.ohne_erweiterung)
            voll(std::false_type{});
        else
            voll(std::true_type{});
    } else {
        nur_aufloesen b;
        compose::zeichen_laufen(e.zellen, e.zellen.plan, e.seite, e.top, e.ansicht.ttx_level, e.ansicht.steuerzeichen,
                                false, b);
        blinkzeilen_zeichnen(k);
    }
    // The font of the last cell stays set, in full draws and flash redraws alike.
    const bool gelaufen = std::any_of(plan.zeilen_stand.begin(), plan.zeilen_stand.end(),
                                      [](const compose::plan_zeile& z) { return z.gelaufen; });
    if (gelaufen && !plan.roh) schrift_setzen(k.bild, k.lauf.g0g1.fuer(plan.letzte_breit, plan.letzte_hoch));
}

}  // namespace orvendo::render
