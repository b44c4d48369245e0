// One draw of the page: the character pass of composition over the rows with the
// cells drawn from its plane, then (full draws only) the background of rows no row
// is drawn in and the DRCS pattern view, then the enhancement characters.
#include "render/seite_zeichnen.hpp"

#include <algorithm>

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

}  // namespace

void seite_zeichnen(zeichenflaeche& bild, zeichenlauf& lauf, zeichenebene& ebene, const zeichen_eingabe& e,
                    bool voll) {
    const std::string_view familie = e.ansicht.g0_familie;
    const schriftsatz g0g1 = schriften_suchen(bild, g0g1_schriftname(familie, false), g0g1_schriftname(familie, true));
    const schriftsatz noss = schriften_suchen(bild, noss_schriftname(false), noss_schriftname(true));
    const compose::zeichenplan& plan = e.zellen.plan;
    // The draw's state anew; the copy of the resolved planes only where the
    // enhancement pass takes it (erweiterungszeichen_zeichnen).
    lauf.vorscan_zeile = -1;
    lauf.blink_zaehler = 2;
    lauf.verdeckt_gefunden = false;
    lauf.versatz = lauf.stil_rechts = 0;
    lauf.g0g1 = g0g1;
    lauf.noss = noss;
    lauf.blink_aktiv = e.ansicht.blink_aktiv;
    schrift_setzen(bild, g0g1_schriftname(familie, false), groesse_einfach);

    zeichen_kontext k = kontext_bauen(bild, lauf, ebene, e, voll);
    if (voll) {
        ebene.voll_beginnen();
        ebene.g0_familie = familie;
        ebene.g2_familie = e.ansicht.g2_familie;
    }
    const auto& art = e.seite.art;
    zeilen_zeichnen(k);
    // What the rows leave for the enhancement pass.
    if (voll) {
        // Rows the page is drawn in have every cell written; the others start empty.
        for (int r = 1; r < zeichenebene::zeilen; ++r)
            if (!plan.zeilen_stand[static_cast<std::size_t>(r)].gelaufen) zeilen_leeren(ebene, r, r);
    }
    lauf.vorscan_zeile = plan.vorscan_zeile;
    lauf.blink_zaehler = plan.blink_zaehler;
    if (plan.blink_gefunden) lauf.blink_aktiv = true;
    lauf.verdeckt_gefunden = plan.verdeckt_gefunden;
    if (voll) {
        hintergrund_nachholen(bild, e);
        if (art.drcs_kennung > 12 && !art.objekt_seite && !art.mot_seite && !art.top_seite) drcs_muster_zeigen(bild, e);
    }
    erweiterungszeichen_zeichnen(bild, lauf, ebene, e, voll);
    if (voll) ebene.untere_haelften_vormerken();
}

}  // namespace orvendo::render
