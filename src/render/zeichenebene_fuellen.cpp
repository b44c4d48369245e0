// The character plane without the picture: what a full draw writes into it, cell by
// cell and from the enhancement list, for readers that want the text and colours of
// a page and no pixels (the catalogue, text export of a page not on screen).
#include "render/zeichenebene_fuellen.hpp"

namespace orvendo::render {

void zeichenebene_fuellen(zeichenebene& ebene, compose::erweiterungsplan& liste, const zeichen_eingabe& e) {
    const compose::zeichenplan& plan = e.zellen.plan;
    const compose::zellmodell& zellen = e.zellen;
    const bool x26 = !zellen.ohne_erweiterung;
    ebene.voll_beginnen();
    ebene.g0_familie = e.ansicht.g0_familie;
    ebene.g2_familie = e.ansicht.g2_familie;
    for (int r = 0; r < zeichenebene::zeilen; ++r) {
        if (!plan.zeilen_stand[static_cast<std::size_t>(r)].gelaufen) {
            // Rows the page is not drawn in start empty; row 0 is the header's.
            if (r > 0) zeilen_leeren(ebene, r, r);
            continue;
        }
        ebene.zeile_vormerken(r);
        for (int c = 0; c < compose::zeichenplan::spalten; ++c) {
            const compose::plan_zelle& p = plan(c, r);
            int vg = p.vordergrund, hg = p.hintergrund;
            // Adaptive objects, and the runs of active objects under a covered row,
            // show their level 1 colours until flashing cells are met.
            if (!plan.roh && !e.ansicht.blink_aktiv && !p.blink_davor() &&
                ((x26 && zellen.adaptiv_zeichen(c, r)) || p.aktiv_darunter())) {
                vg = zellen.vg_stufe1(c, r);
                hg = zellen.hg_stufe1(c, r);
            }
            ebene.vormerken(c, r, p, vg, hg);
        }
    }
    const compose::aufgeloeste_ebenen& a = plan.ebenen;
    const compose::plan_eingabe eingabe{
        e.seite,
        e.caches,
        compose::plan_ebenen{zellen, a.hintergrund, a.kasten, a.unterstrich, a.verdeckt_x26, a.doppelbreit_x26,
                             a.aktiv_zeichen, a.zeichen_anfang},
        e.ansicht.ttx_level,
        e.ansicht.g2_familie,
        plan.vorscan_zeile};
    compose::erweiterungszeichen_planen(liste, eingabe);
    if (liste.aktiv)
        for (const compose::geplantes_zeichen& g : liste.zeichen)
            if (g.satz != compose::plan_satz::platzhalter && g.im_text) erweiterungszeichen_merken(ebene, g);
    ebene.untere_haelften_vormerken();
}

}  // namespace orvendo::render
