// One draw of the page: the character pass of composition over the rows with the
// cells drawn from its plane, then (full draws only) the background of rows no row
// is drawn in and the DRCS pattern view, then the enhancement characters.
#include "render/seite_zeichnen.hpp"

#include <algorithm>

#include "compose/zeichenplan_lauf.hpp"
#include "render/erweiterungszeichen.hpp"
#include "render/seitenrest.hpp"
#include "render/zellen_zeichnen.hpp"

namespace orvendo::render {

namespace {

schriftsatz schriften_suchen(zeichenflaeche& z, const std::string& normal, const std::string& breit) {
    return {schrift_suchen(z, normal, groesse_einfach), schrift_suchen(z, breit, groesse_einfach),
            schrift_suchen(z, normal, groesse_doppelt), schrift_suchen(z, breit, groesse_doppelt)};
}

zeichen_kontext kontext_bauen(zeichenflaeche& bild, zeichenlauf& lauf, zeichenebene& ebene, const zeichen_eingabe& e,
                              bool voll) {
    const auto& seite = e.seite;
    zeichen_kontext k(bild, lauf, ebene, e);
    k.voll = voll;
    k.sonder = seite.kopf.eilmeldung || seite.kopf.untertitel;
    const int panel = std::clamp(seite.werte.panel_spalten, 0, 16);
    k.x0 = seite_x0 + 8 * panel;
    k.x_ende = k.x0 + 319;
    return k;
}

// Full draw: the row below a row with double height gets the backgrounds of the
// cells above it, for the lower halves of the glyphs.
void vorscan_malen(zeichen_kontext& k, int r) {
    const auto& zellen = k.zellen;
    zeichenflaeche& z = k.bild;
    const farbe alt = z.vordergrund;
    for (int c = 0; c < 40; ++c) {
        const bool stufe1 = zellen.adaptiv_zeichen(c, r) || zellen.passiv_zeichen(c, r);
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
bool unterzeile_noetig(const zeichen_kontext& k, int r) {
    if (k.lauf.unterzeilen_immer || r >= 24) return true;
    const auto& zellen = k.zellen;
    const int u = r + 1;
    const std::uint8_t* zeile = k.e.seite.zeilen[static_cast<std::size_t>(r)].data();
    auto zeile_von = [](const auto& ebene, int zeile_nr) { return ebene.werte.data() + zeile_nr * ebene.spalten; };
    const std::int8_t *dh = zeile_von(zellen.doppelhoch, r), *dh26 = zeile_von(zellen.doppelhoch_x26, r);
    const double* rang = zeile_von(zellen.zeichen_rang, u);
    const bool *aktiv = zeile_von(zellen.aktiv_zeichen, u), *adaptiv = zeile_von(zellen.adaptiv_zeichen, u),
               *passiv = zeile_von(zellen.passiv_zeichen, u), *fett = zeile_von(zellen.fett, u),
               *kursiv = zeile_von(zellen.kursiv, u), *proportional = zeile_von(zellen.proportional, u);
    // Every cell is tested without an early way out, so the loop has no branches.
    bool noetig = false;
    for (std::size_t c = 0; c < 40; ++c) {
        noetig |= (zeile[c] == 0x0D) | (zeile[c] == 0x0F) | (dh[c] == 1) | (dh26[c] == 1) |
                  ((rang[c] != 0.0) & (rang[c] != -1.0)) | aktiv[c] | adaptiv[c] | passiv[c] | fett[c] | kursiv[c] |
                  proportional[c];
    }
    return noetig;
}

// A full draw follows the character pass: each cell is drawn the moment the pass has
// resolved it, so that resolving and drawing overlap.
struct voll_zeichnen {
    zeichen_kontext& k;
    unterzeile unten;

    void zeile_anfang(int r) {
        zeichenflaeche& z = k.bild;
        k.lauf.versatz = 0;
        if (k.plan.zeilen_stand[static_cast<std::size_t>(r)].vorscan) vorscan_malen(k, r);
        fett_setzen(z, false);
        kursiv_setzen(z, false);
        transparenz_setzen(z, false);
        unten.beginnen(r + 1, k.x_ende, unterzeile_noetig(k, r));
    }
    void zelle(int c, int r, const compose::plan_zelle& p) { zelle_zeichnen(k, unten, p, c, r); }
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

void zeilen_zeichnen(zeichen_kontext& k) {
    const compose::zeichenplan& plan = k.plan;
    const zeichen_eingabe& e = k.e;
    if (k.voll) {
        voll_zeichnen b{k, {}};
        compose::zeichen_laufen(e.zellen, e.zellen.plan, e.seite, e.top, e.ansicht.ttx_level, e.ansicht.steuerzeichen,
                                true, b);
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

// A double-height glyph covers the cell below it, whatever was drawn there before.
void untere_haelften_merken(zeichenebene& e) {
    for (int r = 1; r < zeichenebene::zeilen; ++r)
        for (int c = 0; c < zeichenebene::spalten; ++c) {
            const ebenen_zelle& oben = e(c, r - 1);
            const bool hoch = oben.doppelhoch || (oben.rechte_haelfte && c > 0 && e(c - 1, r - 1).doppelhoch);
            if (!hoch) continue;
            ebenen_zelle unten;
            unten.untere_haelfte = true;
            unten.rechte_haelfte = oben.rechte_haelfte;
            unten.vordergrund = oben.vordergrund;
            unten.hintergrund = oben.hintergrund;
            e(c, r) = unten;
        }
}

}  // namespace

void seite_zeichnen(zeichenflaeche& bild, zeichenlauf& lauf, zeichenebene& ebene, const zeichen_eingabe& e,
                    bool voll) {
    const std::string_view familie = e.ansicht.g0_familie;
    const schriftsatz g0g1 = schriften_suchen(bild, g0g1_schriftname(familie, false), g0g1_schriftname(familie, true));
    const schriftsatz noss = schriften_suchen(bild, noss_schriftname(false), noss_schriftname(true));
    const compose::zeichenplan& plan = e.zellen.plan;
    const bool immer = lauf.unterzeilen_immer;
    lauf = zeichenlauf{};
    lauf.unterzeilen_immer = immer;
    lauf.g0g1 = g0g1;
    lauf.noss = noss;
    lauf.blink_aktiv = e.ansicht.blink_aktiv;
    schrift_setzen(bild, g0g1_schriftname(familie, false), groesse_einfach);

    zeichen_kontext k = kontext_bauen(bild, lauf, ebene, e, voll);
    if (voll) {
        zeilen_leeren(ebene, 1, zeichenebene::zeilen - 1);
        ebene.g0_familie = familie;
        ebene.g2_familie = e.ansicht.g2_familie;
    }
    const auto& art = e.seite.art;
    zeilen_zeichnen(k);
    // What the rows leave for the enhancement pass.
    lauf.ebenen = plan.ebenen;
    lauf.vorscan_zeile = plan.vorscan_zeile;
    lauf.blink_zaehler = plan.blink_zaehler;
    if (plan.blink_gefunden) lauf.blink_aktiv = true;
    lauf.verdeckt_gefunden = plan.verdeckt_gefunden;
    if (voll) {
        hintergrund_nachholen(bild, lauf, e);
        if (art.drcs_kennung > 12 && !art.objekt_seite && !art.mot_seite && !art.top_seite) drcs_muster_zeigen(bild, e);
    }
    erweiterungszeichen_zeichnen(bild, lauf, ebene, e);
    if (voll) untere_haelften_merken(ebene);
}

}  // namespace orvendo::render
