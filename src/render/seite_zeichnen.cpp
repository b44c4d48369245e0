// One draw of the page: the rows cell by cell, then (full draws only) the background
// of rows the loop left out and the DRCS pattern view, then the enhancement characters.
#include "render/seite_zeichnen.hpp"

#include <algorithm>
#include <utility>

#include "compose/stufe1.hpp"
#include "compose/tripel_lauf.hpp"
#include "render/erweiterungszeichen.hpp"
#include "render/seitenrest.hpp"
#include "render/zellen_zeichnen.hpp"

namespace orvendo::render {

namespace {

schriftsatz schriften_suchen(zeichenflaeche& z, const std::string& normal, const std::string& breit) {
    return {schrift_suchen(z, normal, groesse_einfach), schrift_suchen(z, breit, groesse_einfach),
            schrift_suchen(z, normal, groesse_doppelt), schrift_suchen(z, breit, groesse_doppelt)};
}

bool unter_ait_seiten(const zeichen_eingabe& e) {
    const auto& ait = e.top.top_ait_seiten;
    return std::find(ait.begin(), ait.end(), e.seite.kopf.tafel_nummer) != ait.end();
}

zeichen_kontext kontext_bauen(zeichenflaeche& bild, zeichenlauf& lauf, zeichenebene& ebene, const zeichen_eingabe& e,
                              bool voll) {
    const auto& seite = e.seite;
    zeichen_kontext k(bild, lauf, ebene, e);
    k.voll = voll;
    k.rahmen.roh = compose::rohe_seite(seite.art);
    k.rahmen.zeile24_leer = seite.art.fasttext_da && !seite.art.zeile24_zeigen;
    k.rahmen.schwarzersatz = seite.werte.schwarzersatz != 0;
    k.rahmen.hg_basis = seite.werte.hg_basis;
    k.rahmen.sonder = seite.kopf.eilmeldung || seite.kopf.untertitel;
    k.rahmen.top_tafel = e.top.top_btt_seite != "000";
    k.art.mot = seite.art.mot_seite;
    k.art.top = seite.art.top_seite;
    k.art.objekt = seite.art.objekt_seite;
    k.art.drcs_kennung = seite.art.drcs_kennung;
    k.art.ait = unter_ait_seiten(e);
    k.art.btt = seite.kopf.tafel_nummer == e.top.top_btt_seite;
    k.art.einer = seite.kopf.seitennummer & 0x0F;
    k.hex_seite = seite.art.hex_seite;
    k.level = e.ansicht.ttx_level;
    const int panel = std::clamp(seite.werte.panel_spalten, 0, 16);
    k.x0 = seite_x0 + 8 * panel;
    k.x_ende = k.x0 + 319;
    k.g0_nos = seite.bez.g0_nos;
    k.zweit_nos = seite.bez.zweit_nos;
    return k;
}

// The row below a row with double height is covered by it; in a full draw it gets
// the backgrounds of the cells above it, for the lower halves of the glyphs. A flash
// redraw finds the same rows, so that it passes over the rows the full draw passes
// over and lists the same enhancement characters.
void vorscan(zeichen_kontext& k, int r) {
    const auto& zellen = k.zellen;
    bool gefunden = false;
    for (int c = 0; c < 40 && !gefunden; ++c) gefunden = zellen.doppelhoch(c, r) == 1;
    if (!gefunden) return;
    k.lauf.vorscan_zeile = r;
    if (r >= 24 || !k.voll) return;
    zeichenflaeche& z = k.bild;
    const farbe alt = z.vordergrund;
    for (int c = 0; c < 40; ++c) {
        const bool stufe1 = zellen.adaptiv_zeichen(c, r) || zellen.passiv_zeichen(c, r);
        z.vordergrund = k.rahmen.sonder ? k.farbe_von(farbe_aussen)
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
    const std::uint8_t* zeile = k.seite.zeilen[static_cast<std::size_t>(r)].data();
    auto zeile_von = [](const auto& ebene, int zeile_nr) { return ebene.werte.data() + zeile_nr * ebene.spalten; };
    const std::int8_t *dh = zeile_von(zellen.doppelhoch, r), *dh26 = zeile_von(zellen.doppelhoch_x26, r);
    const float* rang = zeile_von(zellen.zeichen_rang, u);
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

void zeilen_zeichnen(zeichen_kontext& k) {
    zeichenlauf& lauf = k.lauf;
    zeichenflaeche& z = k.bild;
    const int von = std::max(k.seite.zeile_von, 0), bis = std::min(k.seite.zeile_bis, 24);
    unterzeile unten;
    for (int r = von; r <= bis; ++r) {
        // The row under a double-height row is covered; the next row of the page is
        // drawn in its place (rows past the page's last are the background pass's).
        if (lauf.vorscan_zeile >= 0 && r == lauf.vorscan_zeile + 1) {
            lauf.bedeckte_zeile = r;
            if (++r > bis) break;
        }
        if (r == lauf.letzte_doppelhoch_zeile + 1) {
            lauf.bedeckte_zeile = r;
            continue;
        }
        lauf.zeile_beginnen(k.g0_nos);
        vorscan(k, r);
        lauf.zeile_belegt[static_cast<std::size_t>(r)] = true;
        fett_setzen(z, false);
        kursiv_setzen(z, false);
        transparenz_setzen(z, false);
        unten.beginnen(r + 1, k.x_ende, k.voll && unterzeile_noetig(k, r));
        if (!k.voll && !lauf.stille_zeilen_zellweise && !zeile_blinkt(k, r))
            stille_zeile(k, r);
        else
            for (int c = 0; c < 40; ++c) zelle_zeichnen(k, unten, c, r);
        unten.abschliessen(z);
    }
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
    const bool immer = lauf.unterzeilen_immer, zellweise = lauf.stille_zeilen_zellweise,
               alle = lauf.erweiterungen_alle;
    compose::erweiterungsplan plan = std::move(lauf.zeichenliste);
    lauf = zeichenlauf{};
    lauf.unterzeilen_immer = immer;
    lauf.stille_zeilen_zellweise = zellweise;
    lauf.erweiterungen_alle = alle;
    lauf.zeichenliste = std::move(plan);
    lauf.g0g1 = g0g1;
    lauf.noss = noss;
    lauf.blink_aktiv = e.ansicht.blink_aktiv;
    lauf.ebenen.uebernehmen(e.zellen);
    schrift_setzen(bild, g0g1_schriftname(familie, false), groesse_einfach);

    zeichen_kontext k = kontext_bauen(bild, lauf, ebene, e, voll);
    if (voll) {
        zeilen_leeren(ebene, 1, zeichenebene::zeilen - 1);
        ebene.g0_familie = familie;
        ebene.g2_familie = e.ansicht.g2_familie;
    }
    const auto& art = e.seite.art;
    if (!art.objekt_seite) zeilen_zeichnen(k);
    // A flash redraw resolves the backgrounds only for the enhancement characters.
    if (voll || compose::tripel_da(e.seite)) hintergrund_nachholen(bild, lauf, e, voll);
    if (voll && art.drcs_kennung > 12 && !art.objekt_seite && !art.mot_seite && !art.top_seite)
        drcs_muster_zeigen(bild, e);
    erweiterungszeichen_zeichnen(bild, lauf, ebene, e, voll);
    if (voll) untere_haelften_merken(ebene);
}

}  // namespace orvendo::render
