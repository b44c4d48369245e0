// The enhancement character list: the triplets walked once more, after the cell
// resolution, in the order of composition. Each character a column triplet places
// takes the size, priority and colours that hold at its cell at that point of the
// walk; a few things carry from one character to the next (the size memory of
// active objects, the right half of the last double-width character, the priority
// of the object being walked, the DRCS subpage).
#include "compose/erweiterungsplan.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>

#include "compose/tripel_lauf.hpp"
#include "compose/zelle_aufloesen.hpp"

namespace orvendo::compose {

namespace {

// Modified G0 and G2 Character Set Designations: each names the sets of the G0 and G2
// characters placed by triplets from its cell to the end of its row (or of the side
// panel it stands in), wherever in the triplets those characters come.
struct bezeichnungen {
    struct eintrag {
        int spalte, code;
    };
    static constexpr int je_zeile = 8;
    std::array<std::array<eintrag, je_zeile>, 25> zeilen{};
    std::array<int, 25> anzahl{};
    bool da = false;

    void merken(position ziel, int code) {
        auto& n = anzahl[static_cast<std::size_t>(ziel.zeile)];
        if (n < je_zeile)
            zeilen[static_cast<std::size_t>(ziel.zeile)][static_cast<std::size_t>(n++)] = {ziel.spalte, code};
        da = true;
    }
    // The code that holds at (C, R): the nearest designation at or left of C on the
    // same side of column 40, the later one where two stand in one cell; -1 for none.
    int code_bei(int C, int R) const {
        int beste = -1, code = -1;
        for (int i = 0; i < anzahl[static_cast<std::size_t>(R)]; ++i) {
            const eintrag& e = zeilen[static_cast<std::size_t>(R)][static_cast<std::size_t>(i)];
            if (e.spalte <= C && (e.spalte < 40) == (C < 40) && e.spalte >= beste) {
                beste = e.spalte;
                code = e.code;
            }
        }
        return code;
    }
};

// Modes placing characters that level 1.5 knows already.
constexpr bool ab_stufe15(int m) { return m == 0x02 || m == 0x0F || (m >= 0x10 && m <= 0x1F); }

// Codes of the page's G2 set that its font leaves out: nothing is drawn for them.
bool g2_fehlt(std::string_view familie, int d) {
    if (familie == "Latin") return d == 0x59 || d == 0x5A || d == 0x5B || d == 0x65;
    if (familie == "Cyrillic") return d == 0x26 || d == 0x28;
    return false;
}

struct planer : lauf_haken {
    erweiterungsplan& plan;
    const plan_eingabe& e;
    const plan_ebenen& z;
    const zellmodell& m;
    const int stufe;
    const bool sonder;
    const int L;                                 // columns of the left side panel
    double rang;                                 // priority: a character is drawn where zeichen_rang <= rang
    int doppelhoch_zeile;                        // the row whose next row is covered
    int drcs_unterseite = 0;                     // S1 of the DRCS page; a DRCS mode triplet changes it
    int groessen_gedaechtnis[4] = {0, 0, 0, 0};  // last H1, H2, W1, W2 of active-object cells
    int w = 0, h = 0;                            // size carried over from the previous character
    // The right half of the last double-width character (column -1: none). A character
    // placed there stays hidden under it; objects write double-width text at every
    // other column, so counting characters instead of columns would hide the wrong ones.
    position breit_rechts{-1, -1};
    // Cells of active objects that a double-width character to their left took as its
    // right half: they size like the page's own cells from then on.
    std::bitset<ebene<bool>::spalten * ebene<bool>::zeilen> aktiv_aus;
    bezeichnungen saetze;

    planer(erweiterungsplan& p, const plan_eingabe& e_, double rang_)
        : plan(p),
          e(e_),
          z(e_.ebenen),
          m(e_.ebenen.zellen),
          stufe(e_.stufe),
          sonder(e_.seite.kopf.eilmeldung || e_.seite.kopf.untertitel),
          L(std::clamp(e_.seite.werte.panel_spalten, 0, 16)),
          rang(rang_),
          doppelhoch_zeile(e_.doppelhoch_zeile) {}

    bool aktiv(int C, int R) const {
        return z.aktiv_zeichen(C, R) && !aktiv_aus[static_cast<std::size_t>(R * ebene<bool>::spalten + C)];
    }

    // Window x of cell column C: origin offsets 56..71 stand for -16..-1 and reach
    // into the left side panel.
    int x_von(const tripel_lauf& l, int C) const { return seite_x0 + 8 * (L + C - (l.ursprung.spalte <= 55 ? 0 : 72)); }

    // Origin offsets of 56..71 reach up to 16 columns left of page column 0, beyond a
    // narrower left panel: nothing ever repaints there, so such characters are left out.
    static bool im_bild(int x, int breite) { return x >= seite_x0 && x + breite - 1 <= seite_x1; }

    void vor_zeile(const tripel_teile& v, const tripel_lauf& l) {
        if (stufe == level_15) {
            if (v.modus == 0x07 && v.adresse == 63) doppelhoch_zeile = -1;
            return;
        }
        switch (v.modus) {
            case 0x01: doppelhoch_zeile = -1; break;
            case 0x04:
                if (!l.im_objekt) doppelhoch_zeile = -1;
                breit_rechts = {-1, -1};
                break;
            case 0x07:
                if (v.adresse == 63) doppelhoch_zeile = -1;
                break;
            case 0x10: breit_rechts = {-1, -1}; break;
            case 0x15:
            case 0x16:
            case 0x17:
                std::fill(std::begin(groessen_gedaechtnis), std::end(groessen_gedaechtnis), 3);
                // An object opening takes its own type as priority; a closing one 2.
                rang = l.stand.gerade_aufgerufen ? (v.modus & 3) : 2.0;
                break;
            case 0x18: drcs_unterseite = v.daten & 0x0F; break;
            default: break;
        }
    }

    // Back in an enclosing object: its characters take its priority again.
    void objekt_zurueck(const tripel_lauf& l) { rang = l.stand.definition_typ; }

    // Objects of object pages are not shown: a "$" marks where one would be, in the
    // colours of its cell.
    void fremdes_objekt(const tripel_teile&, const tripel_lauf& l) {
        const position ziel = l.ziel();
        if (!im_zellmodell(ziel)) return;
        geplantes_zeichen g;
        g.spalte = static_cast<std::int8_t>(ziel.spalte);
        g.zeile = static_cast<std::int8_t>(ziel.zeile);
        g.x = static_cast<std::int16_t>(x_von(l, ziel.spalte));
        g.satz = plan_satz::platzhalter;
        g.code = '$';
        g.vordergrund = m.vordergrund(ziel.spalte, ziel.zeile);
        g.hintergrund = z.hintergrund(ziel.spalte, ziel.zeile);
        g.setzt_unterstrich = true;
        g.zeichnen = im_bild(g.x, 8);
        plan.zeichen.push_back(g);
    }

    // The size of the character at (C, R), from the level 1 and the X/26 size marks.
    void groesse_bestimmen(int C, int R) {
        int W1 = std::abs(m.doppelbreit(C, R)), H1 = std::abs(m.doppelhoch(C, R));
        const int W2 = std::abs(z.doppelbreit_x26(C, R)), H2 = std::abs(m.doppelhoch_x26(C, R));
        if (m.objekt_art(C, R) == 0) {
            w = W1;
            h = H1;
        }
        if (aktiv(C, R)) {
            if (W2 == 1 && W1 == 0) {
                W1 = 2;
                if (C + 1 <= 71) aktiv_aus[static_cast<std::size_t>(R * ebene<bool>::spalten + C + 1)] = true;
            }
            const int marke[4] = {H1, H2, W1, W2};
            for (int i = 0; i < 4; ++i) {
                if ((i == 1 || i == 3) && marke[i] == 2) continue;
                if (marke[i] == groessen_gedaechtnis[i]) continue;
                groessen_gedaechtnis[i] = marke[i];
                if (i == 0 || i == 2) {
                    w = W1;
                    h = H1;
                } else {
                    w = W2;
                    h = H2;
                }
            }
        } else {
            if (W2 != 2 && W1 != 0) w = W2;
            if (H2 != 2 && H1 != 0) h = H2;
        }
        if (m.adaptiv_zeichen(C, R)) {
            w = W1;
            h = H1;
            if (W2 != 2) w = W2;
            if (H2 != 2) h = H2;
        }
        if (m.passiv_zeichen(C, R)) {
            w = W2;
            h = H2;
        }
        if (H1 != 1 && H2 != 1) h = 0;
        if (W1 != 1 && W2 != 1) w = 0;
        if (W1 == 1) w = 1;
        if (h == 1) doppelhoch_zeile = R;
    }

    void spalte(const tripel_teile& v, const tripel_lauf& l) {
        const int md = v.modus, d = v.daten;
        if (md == 0x08) {
            // A designation; which characters it acts on is settled after the walk.
            if (stufe >= level_25 && im_zellmodell(l.ziel())) saetze.merken(l.ziel(), d);
            return;
        }
        if (!zeichen_modus(md)) return;
        const position ziel = l.ziel();
        if (!im_zellmodell(ziel)) return;
        const int C = ziel.spalte, R = ziel.zeile;
        geplantes_zeichen g;
        g.spalte = static_cast<std::int8_t>(C);
        g.zeile = static_cast<std::int8_t>(R);
        g.x = static_cast<std::int16_t>(x_von(l, C));
        g.modus = static_cast<std::uint8_t>(md);
        g.daten = static_cast<std::uint8_t>(d);

        // The page's own characters take the page's rank; an object's character keeps
        // its object's, so that it does not draw over a character of the page.
        if (!l.im_objekt && m.seiten_zeichen(C, R) && !m.adaptiv_zeichen(C, R) && !m.passiv_zeichen(C, R)) rang = 1.5;
        groesse_bestimmen(C, R);
        const double zellrang = m.zeichen_rang(C, R);
        // The page's own characters always show.
        const bool rechte_haelfte = C == breit_rechts.spalte && R == breit_rechts.zeile && zellrang != 1.5;
        // Column 39 has no room for a double-width character: it is drawn at normal width.
        const bool breit = w == 1 && breit_moeglich(C);
        breit_rechts = breit && !rechte_haelfte ? position{C + 1, R} : position{-1, -1};
        g.blinken = m.blinken(C, R);
        g.verdeckt = m.verdeckt(C, R) == 1 || z.verdeckt_x26(C, R) == 1;

        // A cell without a background of its own shows what lies under it: in the page
        // the background base, as the cell loop paints it; in a side panel the row colour
        // the panel is painted in.
        const int zeilenfarbe = m.zeilenfarbe[static_cast<std::size_t>(R)];
        const zellfarben f = farben_umrahmen(
            farben_tauschen(m.vordergrund(C, R), z.hintergrund(C, R), m.invers(C, R), !e.seite.werte.schwarzersatz,
                            C < 40 ? e.seite.werte.hg_basis : zeilenfarbe),
            zeilenfarbe, z.kasten(C, R) == 1, sonder);
        g.vordergrund = static_cast<std::int8_t>(f.vordergrund);
        g.hintergrund = static_cast<std::int8_t>(f.hintergrund);
        g.breit = breit;
        g.hoch = h == 1;

        // The draw condition. Outside objects a character is the page's own and ranks
        // no higher than the page; the cell of a right half stays under its left half,
        // as does a covered row and a cell a character of the cell loop takes as its
        // right half (the page's own characters start one anyway).
        const bool g3_oder_drcs = md == 0x02 || md == 0x0B || md == 0x0D;
        const bool anfang = z.zeichen_anfang(C, R) || zellrang == 1.5;
        const bool sichtbar = (stufe >= level_25 || ab_stufe15(md)) &&
                              zellrang <= (l.im_objekt ? rang : std::min(rang, 1.5)) &&
                              !(aktiv(C, R) && R > 0 && m.doppelhoch(C, R - 1) == 1) && (d >= 0x20 || g3_oder_drcs) &&
                              !(doppelhoch_zeile >= 0 && R == doppelhoch_zeile + 1) && !rechte_haelfte && anfang &&
                              im_bild(g.x, breit ? 16 : 8);
        const bool unterstrich = z.unterstrich(C, R) == 1;
        switch (md) {
            case 0x01: {  // G1 block mosaic; 0x40-0x5F are the G0 capitals (blast-through)
                const bool durchschuss = d >= 0x40 && d < 0x60;
                g.code = static_cast<std::uint8_t>(d < 0x40 ? d + 0x60 : durchschuss ? d : d + 0x40);
                g.setzt_unterstrich = true;
                g.unterstrich = durchschuss && unterstrich;
                g.getrennt = !durchschuss && unterstrich;
                g.text_satz = durchschuss ? zeichen_satz::g0 : zeichen_satz::mosaik;
                g.text_code = durchschuss ? static_cast<std::uint8_t>(d) : mosaik_muster(d);
                g.text_getrennt = !durchschuss && unterstrich;
                if (g.text_satz == zeichen_satz::mosaik && g.text_code == 0) g.text_satz = zeichen_satz::leer;
                break;
            }
            case 0x09:  // G0 character, no national option mapping
                g.code = static_cast<std::uint8_t>(d);
                g.setzt_unterstrich = true;
                g.unterstrich = unterstrich;
                g.text_satz = zeichen_satz::g0;
                g.text_code = g.code;
                break;
            case 0x0F:  // G2 character; the set is settled with the designations
                g.satz = plan_satz::g2;
                g.code = static_cast<std::uint8_t>(d);
                g.unterstrich = unterstrich;
                g.text_satz = zeichen_satz::g2;
                g.text_code = g.code;
                break;
            case 0x02:
            case 0x0B:  // G3 smoothed mosaics and line drawing
                g.satz = plan_satz::g3;
                g.code = static_cast<std::uint8_t>(d);
                g.text_satz = zeichen_satz::g3;
                g.text_code = g.code;
                break;
            case 0x0D:
                g.satz = plan_satz::drcs;
                g.code = static_cast<std::uint8_t>(d);
                g.text_satz = zeichen_satz::drcs;
                g.text_code = g.code;
                break;
            default: {  // 0x10-0x1F: G0 character with diacritical mark k
                const int k = md - 0x10;
                g.satz = plan_satz::mit_marke;
                g.code = static_cast<std::uint8_t>(d);
                g.marke = static_cast<std::int8_t>(k);
                // Macron, dot and diaeresis sit lower over small letters, which are not as tall.
                g.marke_tiefer = d > 0x60 && (k == 5 || k == 7 || k == 8);
                g.text_satz = zeichen_satz::latein;
                g.text_code = g.code;
                break;
            }
        }
        g.zeichnen = sichtbar;
        g.im_text = sichtbar && C < 40;
        if (sichtbar && md == 0x0D) drcs_aufloesen(g, d);
        plan.zeichen.push_back(g);
    }

    // Where a DRCS character's pattern comes from and how it is coded. Level 2.5
    // knows only the one-plane mode: a character in any other mode leaves its cell
    // blank.
    void drcs_aufloesen(geplantes_zeichen& g, int d) const {
        const int seite = drcs_seite(e.seite, e.caches, d);
        const int k = d & 0x3F;
        if (seite <= 0 || seite >= seiten_anzahl || k / 2 + 1 >= 25) {
            g.zeichnen = false;
            return;
        }
        const int unterseite = e.caches.zeilen_cache.drcs_unterseite(seite, drcs_unterseite);
        const int modus = e.caches.drcs_modi.lesen(seite, unterseite, k);
        g.drcs_seite = static_cast<std::int16_t>(seite);
        g.drcs_unterseite = static_cast<std::int8_t>(unterseite);
        g.drcs_modus = static_cast<std::int8_t>(modus == 0 || (stufe >= level_35 && modus <= 3) ? modus : -1);
        const bool global = (d & 0x40) == 0;
        g.drcs_tafel = static_cast<std::int8_t>(modus == 1 ? (global ? 0 : 4) : (global ? 8 : 24));
    }

    // After the walk: the sets of G0 and G2 characters where a designation holds, and
    // the G2 codes their family leaves out or takes from the Latin set.
    void saetze_festlegen() {
        for (geplantes_zeichen& g : plan.zeichen) {
            if (g.modus != 0x09 && g.modus != 0x0F) continue;
            const int code = saetze.da ? saetze.code_bei(g.spalte, g.zeile) : -1;
            std::string_view familie = e.g2_familie;
            if (code >= 0) {
                g.familien = familien_index(code);
                familie = plan.familien[static_cast<std::size_t>(g.familien)].g2;
            }
            if (g.modus != 0x0F) continue;
            // The character plane names the page's own G2 set.
            if (g2_fehlt(e.g2_familie, g.daten)) g.im_text = false;
            if (g2_fehlt(familie, g.daten)) {
                g.zeichnen = false;
                continue;
            }
            g.setzt_unterstrich = g.zeichnen;
            if (g.daten == 0x56 && (familie == "Latin" || familie == "Cyrillic" || familie == "Greek")) {
                g.code = 0x65;
                g.satz = plan_satz::g2_latein;
            }
        }
    }

    int familien_index(int code) {
        for (std::size_t i = 0; i < bezeichnet_codes.size(); ++i)
            if (bezeichnet_codes[i] == code) return static_cast<int>(i);
        bezeichnet_codes.push_back(code);
        plan.familien.push_back(store::familien_der_bezeichnung(code));
        return static_cast<int>(plan.familien.size() - 1);
    }
    std::vector<int> bezeichnet_codes;
};

}  // namespace

int drcs_seite(const store::seitenspeicher& seite, const store::dauerspeicher& caches, int daten) {
    const auto& kopf = seite.kopf;
    const int m = std::clamp(kopf.magazin, 0, 8);
    const auto& links = caches.drcs_links[static_cast<std::size_t>(m)];
    if (seite.art.komposit_da) return links[(daten & 0x40) ? 9 : 8];
    // The magazine organisation table names one of the magazine's DRCS links per page.
    const int zehner = (kopf.seitennummer >> 4) & 15, einer = kopf.seitennummer & 15;
    const int index = m * 100 + zehner * 10 + einer;
    const int slot = caches.mot_drcs[static_cast<std::size_t>(std::clamp(index, 0, seiten_anzahl - 1))];
    if (slot < 0 || slot > 9) return 0;
    return links[static_cast<std::size_t>(slot)];
}

void erweiterungszeichen_planen(erweiterungsplan& plan, const plan_eingabe& e) {
    plan.zeichen.clear();
    plan.familien.clear();
    plan.blinken_starten = false;
    const int stufe = e.stufe;
    const auto& seite = e.seite;
    plan.aktiv = stufe >= level_15 && (seite.erweiterung_da || seite.art.objekt_seite || seite.vorspann > 0);
    if (!plan.aktiv) return;
    const zellmodell& m = e.ebenen.zellen;
    // The cell loop, which starts the flash timer for flashing cells, leaves object
    // pages out: their flashing characters start it here.
    plan.blinken_starten =
        seite.art.objekt_seite && stufe >= level_25 &&
        std::any_of(m.blinken.werte.begin(), m.blinken.werte.end(), [](std::int8_t b) { return b > 0; });
    // Level 1.5 has no composition passes to leave a priority: the page's own rank.
    planer p(plan, e, stufe == level_15 ? 1.5 : m.erweiterung_rang);
    tripel_lauf l;
    l.stufe15 = stufe == level_15;
    l.stufe = stufe;
    tripel_laufen(seite, l, p);
    p.saetze_festlegen();
}

}  // namespace orvendo::compose
