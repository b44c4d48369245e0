/*
 * Takes one page from a path or raw bytes to resolved characters and, on request, to a picture. A
 * single seiten_wert is passed along and filled step by step: prepare, read, choose the character
 * sets, close and compose, then either resolve the characters or draw. The order matters, because
 * each step works on what the ones before it left in the page, the cells or the view. The view is
 * input and output at once: its level steers the steps, while links, set families, flash state and
 * the concealed-text marker are written back to it.
 */
#include "seitenwert/seitenwert.hpp"

#include <algorithm>
#include <filesystem>

#include "compose/komposition.hpp"
#include "compose/zeichenplan.hpp"
#include "render/darstellung.hpp"
#include "render/seite_zeichnen.hpp"
#include "render/seitengrund.hpp"
#include "render/zeichenebene_fuellen.hpp"
#include "store/dateiquelle.hpp"
#include "store/dienstpakete.hpp"
#include "store/top_zeile.hpp"

namespace orvendo::seitenwert {

namespace {

// Levels outside the known range count as the nearest end, so a stray setting still selects a
// valid level.
int stufe(const anzeige_zustand& a) { return std::clamp(a.ttx_level, level_10, level_35); }

// These assignments do not cover the set codes, the row range or the page kind. seite_vorbereiten
// and its callers reset those, so a clean read needs both.
void leeren(seiten_wert& w) {
    auto& s = w.seite;
    compose::zellen_zuruecksetzen(w.zellen, s);  // cell planes, rows 0..24 as spaces, filler triplets
    s.tripel_ende_satz = kein_eintrag;
    s.tripel_ende_tripel = 12;
    s.pakete_anzahl = 0;
    s.bez.x28_quelle = false;
    s.bez.letzte_bezeichnung = 0;
    s.bez.bezeichnung0_gelesen = false;
    s.bez.zweit_nachgeschlagen = false;
}

// Lesen is a callable without arguments that does the actual store read, so files and bytes share
// the same order: empty, read, TOP row. The row is built from the page just read, and is left out
// when the read reports no page.
template <class Lesen>
store::lese_stand einlesen(seiten_wert& w, anzeige_zustand& ansicht, const seiten_quellen& q, bool top_zeile,
                           Lesen lesen) {
    leeren(w);
    const store::lese_stand stand = lesen();
    if (stand && top_zeile) store::top_zeile_bauen(w.seite, q.top, ansicht);
    return stand;
}

}  // namespace

void seite_vorbereiten(seiten_wert& w, anzeige_zustand& a) {
    // Page numbers carry their digits in hexadecimal, so 0x100 is page 100. Resetting all five
    // keeps the last page's link targets from surviving on a page that sets none.
    a.link_rot = a.link_gruen = a.link_gelb = a.link_blau = a.link_index = 0x100;
    a.verdeckt_anzeiger = 0;
    w.seite.bez.g0_code = kein_eintrag;
    w.seite.bez.zweit_code = kein_eintrag;
    // The range starts inverted, 24 to 0, and so holds no row. Widening it with min and max by row
    // 5 alone gives 5 to 5.
    w.seite.zeile_von = 24;
    w.seite.zeile_bis = 0;
    w.seite.erweiterung_da = false;
}

// The lambda captures by reference, which is sound because einlesen calls it before returning.
store::lese_stand seite_einlesen(seiten_wert& w, store::dateiquelle& datei, anzeige_zustand& ansicht,
                                 const seiten_quellen& q, bool top_zeile) {
    return einlesen(w, ansicht, q, top_zeile, [&] { return store::seite_aus_quelle_lesen(w.seite, q.caches, ansicht, datei); });
}

// The span does not own its bytes: the caller keeps them alive until this returns.
store::lese_stand seite_einlesen(seiten_wert& w, std::span<const std::uint8_t> bytes, anzeige_zustand& ansicht,
                                 const seiten_quellen& q, bool top_zeile) {
    return einlesen(w, ansicht, q, top_zeile, [&] { return store::seite_lesen(w.seite, q.caches, ansicht, bytes); });
}

// Needs the designations of a page already read. The choice goes to three places: the page's own
// designations, the families in the view, and w.zeichensatz for the information line.
void zeichensatz_festlegen(seiten_wert& w, anzeige_zustand& a, const seiten_quellen& q) {
    const store::zeichensatz_wahl wahl = store::zeichensatz_ableiten(w.seite.bez, stufe(a));
    w.seite.bez.g0_nos = wahl.g0_nos;
    w.seite.bez.zweit_nos = wahl.zweit_nos;
    w.seite.bez.zweit_nachgeschlagen = wahl.zweit_nachgeschlagen;
    a.g0_familie = wahl.g0_familie;
    a.g2_familie = wahl.g2_familie;
    w.zeichensatz = wahl;
    // The header's magazine becomes a table index, so it is limited first: 12 would use entry 8
    // and -1 entry 0.
    const int magazin = std::clamp(w.seite.kopf.magazin, 0, 8);
    w.magazin_g0 = q.caches.magazine[static_cast<std::size_t>(magazin)].magazin_g0;
}

void seite_komponieren(seiten_wert& w, const anzeige_zustand& a, const seiten_quellen& q, bool komponieren) {
    store::seite_abschliessen(w.seite, q.caches, stufe(a));
    if (!komponieren) return;
    // Flash redraws compose too, and need the object data as much as a full draw.
    compose::objektseite_dekodieren(w.seite);
    // Objects of other pages have to be in the page before composing, since the composition call
    // gets no tables to look them up in.
    compose::fremde_objekte_holen(w.seite, q.caches, a.ttx_level);
    compose::seite_komponieren(w.zellen, w.seite, a.ttx_level, a.blink_aktiv);
}

void zeichen_aufloesen(seiten_wert& w, const anzeige_zustand& a, const seiten_quellen& q) {
    compose::zeichen_aufloesen(w.zellen, w.seite, q.top, a.ttx_level, a.steuerzeichen);
    const render::zeichen_eingabe eingabe{w.seite, w.zellen, q.caches, q.top, render::darstellung_von(a, w.seite.kopf)};
    render::zeichenebene_fuellen(w.zeichen, w.zeichenliste, eingabe);
}

void seite_malen(render::zeichenflaeche& bild, render::zeichenlauf& lauf, seiten_wert& w, anzeige_zustand& a,
                 const seiten_quellen& q, bool voll) {
    const render::zeichen_eingabe eingabe{w.seite, w.zellen, q.caches, q.top, render::darstellung_von(a, w.seite.kopf)};
    render::seite_zeichnen(bild, lauf, w.zeichen, eingabe, voll);
    // seite_zeigen reads this flag after the full draw to decide whether a flash redraw is
    // worthwhile.
    a.blink_aktiv = lauf.blink_aktiv;
    // The header row's background as the draw resolved it is what the clock's redraws
    // of the header row use.
    w.zellen.kopf_hintergrund = w.zellen.plan.ebenen.kopf_hintergrund;
    // Only ever raised here, never cleared; a caller that wants a fresh answer sets it to 0 before
    // drawing.
    if (lauf.verdeckt_gefunden) a.verdeckt_anzeiger = 1;
    render::offenes_fuellen(bild);  // a page without cells and panels may still owe its erase fill
}

bool seite_dekodieren(seiten_wert& w, const std::string& pfad, anzeige_zustand& a, const seiten_quellen& q) {
    seite_vorbereiten(w, a);
    w.seite.art = store::seiten_art{};
    store::dateiquelle quelle(pfad.empty() ? std::filesystem::path() : pfad_aus_text(pfad),
                              store::saetze_hoechstens * store::satz_laenge);
    // A failed read does not end the decode: the sets are still chosen and the page closed over
    // whatever arrived, and only the return value tells.
    const bool gelesen = static_cast<bool>(seite_einlesen(w, quelle, a, q, false));
    zeichensatz_festlegen(w, a, q);
    seite_komponieren(w, a, q, false);
    return gelesen;
}

bool seite_zeigen(seiten_wert& w, const seiten_datei& datei, anzeige_zustand& a, const seiten_quellen& q,
                  const bild_wunsch* bild) {
    // As a page newly chosen: the full draw shows the phase after the resting one.
    if (!a.blink_aktiv) a.blink_phase = 2;
    // Cleared only after the test above, which needs the flag as the previous page left it.
    a.blink_aktiv = false;
    seite_vorbereiten(w, a);
    w.seite.art = store::seiten_art{};
    // Phases run 0 to 5 and wrap. A view that was not flashing goes from 2 to 3; a flashing one at
    // 5 goes to 0.
    a.blink_phase = a.blink_phase >= 5 ? 0 : a.blink_phase + 1;
    store::lese_stand gelesen;
    if (const auto* pfad = std::get_if<std::string>(&datei)) {
        store::dateiquelle quelle(pfad->empty() ? std::filesystem::path() : pfad_aus_text(*pfad),
                                  store::saetze_hoechstens * store::satz_laenge);
        gelesen = seite_einlesen(w, quelle, a, q);
    } else {
        gelesen = seite_einlesen(w, std::get<std::span<const std::uint8_t>>(datei), a, q);
    }
    // Leaves before the canvas is erased, so the old picture stays, although links and phase in
    // the view have already changed.
    if (!gelesen) return false;
    const int level = stufe(a);
    // Erasing waits until after the read because it uses the new header's erase flag and the row
    // colour of its magazine.
    if (bild) {
        bild->lbl1.sichtbar = !w.seite.kopf.kopf_unterdrueckt;
        const int magazin = std::clamp(w.seite.kopf.magazin, 0, 8);
        const int zeilenfarbe = q.caches.magazine[static_cast<std::size_t>(magazin)].magazin_zeilenfarbe;
        render::seite_loeschen(bild->bild, a.palette, level, zeilenfarbe, w.seite.kopf.loeschen);
    }
    zeichensatz_festlegen(w, a, q);
    seite_komponieren(w, a, q, true);
    if (!bild) {
        zeichen_aufloesen(w, a, q);
        return true;
    }
    render::panels_zeichnen(bild->bild, w.zellen, w.seite, a.palette);
    render::kopfzeile_zeichnen(bild->bild, w.zeichen, w.seite, w.zellen.kopf_hintergrund, render::darstellung_von(a),
                               bild->tafel_unterseiten, bild->uhr, bild->lbl1);
    bild->lbl1.text = " " + w.seite.kopf.tafel_nummer;
    // seite_malen overwrites this value with the one the draw resolved, so it is kept for a second
    // draw to start from the same background.
    const int kopf_hintergrund = w.zellen.kopf_hintergrund;
    seite_malen(bild->bild, bild->lauf, w, a, q, true);
    // Another phase is one flash redraw away, from the page and model as they are.
    if (bild->phase >= 0 && bild->phase != a.blink_phase && a.blink_aktiv) {
        // Reached only for a flashing page. With phase 3 just drawn, a wish for 0 redraws, while a
        // wish for 3 or the default -1 does not.
        a.blink_phase = bild->phase;
        a.verdeckt_anzeiger = 0;  // the draw finds the concealed text again
        bild->lbl1.sichtbar = !w.seite.kopf.kopf_unterdrueckt;
        w.zellen.kopf_hintergrund = kopf_hintergrund;
        seite_malen(bild->bild, bild->lauf, w, a, q, false);
    }
    return true;
}

}  // namespace orvendo::seitenwert
