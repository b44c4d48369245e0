/*
 * Reads page files into grids of cells and lists where two grids differ. bild_leser keeps one
 * programm for its lifetime, and lesen puts the file into it as the single archive entry, triggers
 * a click on that entry and copies the resulting cells into a seitenbild. vergleichen then needs
 * just the two grids. Since reads share the programm, lesen clears what the last page left before
 * it loads the next.
 */
#include "katalog/fassungsvergleich.hpp"

#include <cstdio>

#include "ablauf/liste_mausklick.hpp"
#include "ablauf/programm.hpp"
#include "common/stille_oberflaeche.hpp"
#include "render/seitentext.hpp"

namespace orvendo::katalog {

namespace {

std::string zeichen_text(const render::text_zelle& t) {
    std::string s;
    // Right and lower halves give a blank, so the text of a large character appears once, at its
    // upper left cell.
    if (t.rechte_haelfte || t.untere_haelfte || t.art == render::text_art::leer) return " ";
    render::utf8_anhaengen(s, t.zeichen);
    if (t.marke) render::utf8_anhaengen(s, t.marke);
    return s;
}

// A character an enhancement placed in a side panel, as the plane names cells.
compose::ebenen_zelle panel_zelle(const compose::geplantes_zeichen& g) {
    compose::ebenen_zelle e;
    using compose::plan_satz;
    using compose::zeichen_satz;
    switch (g.satz) {
        case plan_satz::g0:
            // Codes 0x80..0xBF under g0 go to the mosaik set: 0xA5 becomes mosaik, 0x41 stays g0.
            e.satz = g.code >= 0x80 && g.code < 0xC0 ? zeichen_satz::mosaik : zeichen_satz::g0;
            break;
        case plan_satz::g2:
        case plan_satz::g2_latein: e.satz = zeichen_satz::g2; break;
        case plan_satz::g3: e.satz = zeichen_satz::g3; break;
        case plan_satz::mit_marke: e.satz = zeichen_satz::latein; break;
        case plan_satz::drcs: e.satz = zeichen_satz::drcs; break;
        case plan_satz::platzhalter: e.satz = zeichen_satz::g0; break;
    }
    e.code = g.code;
    e.marke = g.marke;
    e.getrennt = g.getrennt;
    e.verdeckt = g.verdeckt;
    e.doppelhoch = g.hoch;
    e.doppelbreit = g.breit;
    // The flash setting shrinks to yes or no, so two panel characters that flash in different ways
    // compare as equal.
    e.blinkt = g.blinken != 0;
    e.vordergrund = g.vordergrund;
    e.hintergrund = g.hintergrund;
    return e;
}

std::string satz_code(const compose::ebenen_zelle& e) {
    if (e.satz == compose::zeichen_satz::leer) return " ";
    if (e.satz == compose::zeichen_satz::g0 && e.code >= 0x20 && e.code < 0x7F) return std::string(1, static_cast<char>(e.code));
    // Indexed by the value of zeichen_satz, so order and length have to follow that enum; a set
    // added there needs a name here.
    static const char* const namen[] = {"leer", "G0", "Latein", "national", "G1", "G2", "G3", "DRCS", "Steuer"};
    char text[32];
    std::snprintf(text, sizeof text, "%s:%02X", namen[static_cast<int>(e.satz)], e.code);
    return text;
}

}  // namespace

// A field added to ebenen_zelle has to be added here too, or vergleichen will not see changes in
// it.
bool gleich(const compose::ebenen_zelle& a, const compose::ebenen_zelle& b) {
    return a.satz == b.satz && a.code == b.code && a.marke == b.marke && a.getrennt == b.getrennt &&
           a.verdeckt == b.verdeckt && a.doppelhoch == b.doppelhoch && a.doppelbreit == b.doppelbreit &&
           a.rechte_haelfte == b.rechte_haelfte && a.untere_haelfte == b.untere_haelfte && a.blinkt == b.blinkt &&
           a.vordergrund == b.vordergrund && a.hintergrund == b.hintergrund;
}

std::string zelle_beschreiben(const compose::ebenen_zelle& z, const std::string& zeichen) {
    std::string s = zeichen + " " + std::to_string(z.vordergrund) + "/" + std::to_string(z.hintergrund);
    std::string art;
    auto dazu = [&](bool ja, const char* name) {
        if (!ja) return;
        art += art.empty() ? " " : ",";
        art += name;
    };
    dazu(z.doppelhoch, "hoch");
    dazu(z.doppelbreit, "breit");
    dazu(z.rechte_haelfte, "rechte_haelfte");
    dazu(z.untere_haelfte, "untere_haelfte");
    dazu(z.getrennt, "getrennt");
    dazu(z.blinkt, "blinkt");
    dazu(z.verdeckt, "verdeckt");
    return s + art;
}

// p_ refers to *ui_, so ui_ has to be declared first in the class: it is then built before p_ and
// destroyed after it.
bild_leser::bild_leser(const std::string& schriften)
    : ui_(std::make_unique<stille_oberflaeche>()), p_(std::make_unique<programm>(*ui_)) {
    p_->bild.schriften.ordner = schriften;
    p_->uhr = [] { return uhrzeit{}; };
}

// Defined here because the header merely declares programm and stille_oberflaeche, and unique_ptr
// needs the complete types to delete them.
bild_leser::~bild_leser() = default;

const render::zeichenflaeche& bild_leser::flaeche() const { return p_->bild; }

seitenbild bild_leser::lesen(const std::string& pfad) {
    seitenbild b;
    programm& p = *p_;
    auto& a = p.archiv;
    a.eintrag_datei[0] = pfad;
    a.eintrag_tafel[0] = "100 / 00";
    a.eintrag_anzahl = 1;
    // Each version by itself: what the magazine data of one left behind (M/29, the
    // colour tables) is not the other's.
    store::magazine_zuruecksetzen(p.caches.magazine);
    p.anzeige.ttx_level = level_35;
    p.anzeige.aktueller_eintrag = 0;
    // Each file sits at index 0, so an index kept from the last read could equal the current one
    // although the file is another.
    p.anzeige.dekodierter_eintrag = kein_eintrag;
    // Emptied so that the test on tafel_nummer below speaks for this file and not for the one read
    // before.
    p.seite.kopf = store::kopf_daten{};
    p.zeichen_ebene = render::zeichenebene{};
    p.lauf.zeichenliste.zeichen.clear();
    ablauf::liste_mausklick(p, modus::klick);
    if (p.seite.kopf.tafel_nummer.empty()) return b;
    b.gelesen = true;
    const render::seitentext t = render::seitentext_lesen(p.zeichen_ebene);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 40; ++c) {
            const std::size_t i = static_cast<std::size_t>(r * seitenbild::spalten + c);
            b.zellen[i] = p.zeichen_ebene(c, r);
            b.texte[i] = zeichen_text(t(c, r));
            // Columns are 8 wide and start after the left panel: with 16 panel columns, column 2
            // lies at seite_x0 + 144.
            b.fenster_x[i] = static_cast<std::int16_t>(seite_x0 + 8 * (p.seite.werte.panel_spalten + c));
        }
    // Side panels: their background, then the characters enhancements place there.
    for (int r = 0; r < 25; ++r)
        for (int c = 40; c < seitenbild::spalten; ++c) {
            const std::size_t i = static_cast<std::size_t>(r * seitenbild::spalten + c);
            b.zellen[i].hintergrund = p.zellen.hintergrund(c, r);
            b.texte[i] = " ";
            // Stays -1 unless the next loop places a character in this cell, which is why that
            // loop has to come second.
            b.fenster_x[i] = -1;
        }
    for (const compose::geplantes_zeichen& g : p.lauf.zeichenliste.zeichen) {
        // Page columns already have their cells from the character plane, and positions outside
        // the grid would index past the arrays.
        if (g.spalte < 40 || g.spalte >= seitenbild::spalten || g.zeile < 0 || g.zeile >= seitenbild::zeilen) continue;
        const std::size_t i = static_cast<std::size_t>(g.zeile * seitenbild::spalten + g.spalte);
        b.zellen[i] = panel_zelle(g);
        b.texte[i] = satz_code(b.zellen[i]);
        b.fenster_x[i] = g.x;
    }
    return b;
}

namespace {

// The rows whose page cells the double-height row above covers.
std::array<bool, seitenbild::zeilen> bedeckte_zeilen(const seitenbild& b) {
    std::array<bool, seitenbild::zeilen> bedeckt{};
    for (int r = 1; r < seitenbild::zeilen; ++r) {
        // A covered row covers nothing itself: with double height in rows 1 and 2, row 2 is
        // covered and row 3 is not.
        if (bedeckt[static_cast<std::size_t>(r - 1)]) continue;
        // One double-height cell is enough to cover the whole row below.
        for (int c = 0; c < 40 && !bedeckt[static_cast<std::size_t>(r)]; ++c)
            bedeckt[static_cast<std::size_t>(r)] = b(c, r - 1).doppelhoch;
    }
    return bedeckt;
}

}  // namespace

std::vector<zellunterschied> vergleichen(const seitenbild& alt, const seitenbild& neu, const vergleich_optionen& o) {
    std::vector<zellunterschied> aus;
    // A row under a double-height row shows the lower halves of the row above: what
    // differs there differs in the row above and is counted there, once.
    const auto bedeckt_alt = bedeckte_zeilen(alt), bedeckt_neu = bedeckte_zeilen(neu);
    for (int r = o.kopfzeile ? 0 : 1; r < seitenbild::zeilen; ++r) {
        const bool bedeckt = bedeckt_alt[static_cast<std::size_t>(r)] || bedeckt_neu[static_cast<std::size_t>(r)];
        // Being covered in one version is enough to skip columns 0..39 in both; the panel cells
        // from column 40 on are still compared, as double height does not cover them.
        for (int c = bedeckt ? 40 : 0; c < seitenbild::spalten; ++c) {
            const compose::ebenen_zelle &a = alt(c, r), &n = neu(c, r);
            if (gleich(a, n)) continue;
            aus.push_back({r, c, a, n, zelle_beschreiben(a, alt.text(c, r)), zelle_beschreiben(n, neu.text(c, r))});
        }
    }
    return aus;
}

}  // namespace orvendo::katalog
