// The enhancement character pass: after the cell loop, the triplets are walked once
// more in the order of composition and every character they place (G1 mosaics, G0,
// G0 with diacritical marks, G2, G3, DRCS) is drawn on top of its cell, in that
// cell's colours, size and flash state.
#include "render/erweiterungszeichen.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "compose/tripel_lauf.hpp"
#include "compose/zelle_aufloesen.hpp"
#include "render/blinken.hpp"
#include "render/drcs_zeichen.hpp"
#include "render/glyphen.hpp"
#include "render/zeichenebene.hpp"
#include "store/bezeichnung.hpp"

namespace orvendo::render {

namespace {

using compose::position;
using compose::tripel_lauf;
using compose::tripel_teile;

// Base letters with a mark above come from the font that leaves room for it.
constexpr bool zeichen_mit_platz_oben(int k) {
    return (k >= 1 && k <= 8) || k == 10 || k == 13 || k == 15;
}

// Modified G0 and G2 Character Set Designations: each names the sets of the G0 and G2
// characters placed by triplets from its cell to the end of its row (or of the side
// panel it stands in), wherever in the triplets those characters come.
struct bezeichnungen : compose::lauf_haken {
    struct eintrag {
        int spalte, code;
    };
    static constexpr int je_zeile = 8;
    std::array<std::array<eintrag, je_zeile>, 25> zeilen{};
    std::array<int, 25> anzahl{};

    void spalte(const tripel_teile& v, const tripel_lauf& l) {
        if (v.modus != 0x08) return;
        const position ziel = l.ziel();
        if (!compose::im_zellmodell(ziel)) return;
        auto& n = anzahl[static_cast<std::size_t>(ziel.zeile)];
        if (n < je_zeile) zeilen[static_cast<std::size_t>(ziel.zeile)][static_cast<std::size_t>(n++)] = {ziel.spalte, v.daten};
    }
    // The code that holds at (C, R): the nearest designation at or left of C on the
    // same side of column 40, the later one where two stand in one cell; -1 for none.
    int code_bei(int C, int R) const {
        if (R < 0 || R >= 25) return -1;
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

// Does the triplet table hold a designation triplet at all? Most pages have none.
bool bezeichnungen_da(const store::seitenspeicher& seite) {
    for (const auto& satz : seite.tripel)
        for (const std::int32_t v : satz) {
            const tripel_teile t = compose::zerlegen(v);
            if (t.adresse < 40 && t.modus == 0x08) return true;
        }
    return false;
}

struct zeichen_pass : compose::lauf_haken {
    const zeichen_eingabe& eingabe;
    const darstellung& ansicht;
    zeichenzellen z;  // the model, with the planes the draw resolves
    zeichenflaeche& bild;
    zeichenlauf& lauf;
    zeichenebene& ebene;
    const int stufe;
    const bool sonder;
    const int L;
    double rang;                 // priority: a character is drawn where zeichen_rang <= rang
    int drcs_unterseite = 0;  // S1 of the DRCS page; a DRCS mode triplet changes it
    int groessen_gedaechtnis[4] = {0, 0, 0, 0};  // last H1, H2, W1, W2 of active-object cells
    int w = 0, h = 0;            // size carried over from the previous character
    // The right half of the last double-width character (column -1: none). A character
    // placed there stays hidden under it; objects write double-width text at every
    // other column, so counting characters instead of columns would hide the wrong ones.
    position breit_rechts{-1, -1};
    const bezeichnungen* zeilen_saetze = nullptr;
    int bezeichnet_code = -1;  // the code whose fonts are looked up under the *_bezeichnet kinds
    store::zeichen_familien bezeichnet;

    zeichen_pass(zeichenflaeche& bild_, zeichenlauf& lauf_, zeichenebene& ebene_, const zeichen_eingabe& e_,
                 double rang_)
        : eingabe(e_), ansicht(e_.ansicht), z(e_.zellen, lauf_.ebenen), bild(bild_), lauf(lauf_), ebene(ebene_),
          stufe(e_.ansicht.ttx_level), sonder(e_.seite.kopf.eilmeldung || e_.seite.kopf.untertitel),
          L(std::clamp(e_.seite.werte.panel_spalten, 0, 16)), rang(rang_) {}

    // The fonts of the pass, looked up once per draw.
    enum schrift_art { g0g1, g2, g3, diakritik, latein_g0g1, latein_g2, g0g1_bezeichnet, g2_bezeichnet, schrift_arten };
    std::array<const schrift*, schrift_arten * 4> schriften{};
    const schrift* schrift_fuer(schrift_art art, bool breit, bool hoch) {
        const schrift*& s = schriften[static_cast<std::size_t>(art * 4 + (breit ? 2 : 0) + (hoch ? 1 : 0))];
        if (s) return s;
        std::string name;
        switch (art) {
            case g0g1: name = g0g1_schriftname(ansicht.g0_familie, breit); break;
            case g2: name = g2_schriftname(ansicht.g2_familie, breit); break;
            case g3: name = g3_schriftname(breit); break;
            case diakritik: name = diakritik_schriftname(breit); break;
            case latein_g0g1: name = g0g1_schriftname("Latin", breit); break;
            case g0g1_bezeichnet: name = g0g1_schriftname(bezeichnet.g0, breit); break;
            case g2_bezeichnet: name = g2_schriftname(bezeichnet.g2, breit); break;
            default: name = g2_schriftname("Latin", breit); break;
        }
        s = schrift_suchen(bild, name, hoch ? groesse_doppelt : groesse_einfach);
        return s;
    }
    void waehlen(schrift_art art, bool breit, bool hoch) { schrift_setzen(bild, schrift_fuer(art, breit, hoch)); }

    farbe farbwert(int index) const {
        return (*ansicht.palette)[static_cast<std::size_t>(std::clamp(index, 0, palette_groesse - 1))];
    }
    int& doppelhoch_zeile() { return lauf.vorscan_zeile; }

    void grundschrift() { waehlen(g0g1, false, false); }

    // Window x of cell column C: origin offsets 56..71 reach into the left side panel.
    int x_von(const tripel_lauf& l, int C) const {
        return l.ursprung.spalte <= 55 ? 8 * (23 + L + C) : 8 * (L + C - 49);
    }

    void vor_zeile(const tripel_teile& v, const tripel_lauf& l) {
        if (stufe == level_15) {
            if (v.modus == 0x07 && v.adresse == 63) doppelhoch_zeile() = -1;
            return;
        }
        switch (v.modus) {
            case 0x01:
                doppelhoch_zeile() = -1;
                break;
            case 0x04:
                if (!l.im_objekt) doppelhoch_zeile() = -1;
                breit_rechts = {-1, -1};
                break;
            case 0x07:
                if (v.adresse == 63) doppelhoch_zeile() = -1;
                break;
            case 0x10:
                breit_rechts = {-1, -1};
                break;
            case 0x15: case 0x16: case 0x17:
                std::fill(std::begin(groessen_gedaechtnis), std::end(groessen_gedaechtnis), 3);
                // An object opening takes its own type as priority; a closing one 2.
                rang = l.stand.gerade_aufgerufen ? (v.modus & 3) : 2.0;
                break;
            case 0x18:
                drcs_unterseite = v.daten & 0x0F;
                break;
            default:
                break;
        }
    }

    // Back in an enclosing object: its characters take its priority again.
    void objekt_zurueck(const tripel_lauf& l) { rang = l.stand.definition_typ; }

    // Objects of object pages are not shown: a "$" marks where one would be.
    void fremdes_objekt(const tripel_teile&, const tripel_lauf& l) {
        const position ziel = l.ziel();
        if (!compose::im_zellmodell(ziel)) return;
        vordergrund_setzen(bild, farbwert(z.vordergrund(ziel.spalte, ziel.zeile)));
        hintergrund_setzen(bild, farbwert(z.hintergrund(ziel.spalte, ziel.zeile)));
        transparenz_setzen(bild, false);
        unterstrich_setzen(bild, false);
        const int x = x_von(l, ziel.spalte);
        if (im_bild(x, 8)) zeichen_zeichnen(bild, x, 10 * ziel.zeile, '$');
    }

    // The size of the character at (C, R), from the level 1 and the X/26 size marks.
    void groesse_bestimmen(int C, int R) {
        int W1 = std::abs(z.doppelbreit(C, R)), H1 = std::abs(z.doppelhoch(C, R));
        const int W2 = std::abs(z.doppelbreit_x26(C, R)), H2 = std::abs(z.doppelhoch_x26(C, R));
        if (z.objekt_art(C, R) == 0) {
            w = W1;
            h = H1;
        }
        if (z.aktiv_zeichen(C, R)) {
            if (W2 == 1 && W1 == 0) {
                W1 = 2;
                if (C + 1 <= 71) z.aktiv_zeichen(C + 1, R) = false;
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
        if (z.adaptiv_zeichen(C, R)) {
            w = W1;
            h = H1;
            if (W2 != 2) w = W2;
            if (H2 != 2) h = H2;
        }
        if (z.passiv_zeichen(C, R)) {
            w = W2;
            h = H2;
        }
        if (H1 != 1 && H2 != 1) h = 0;
        if (W1 != 1 && W2 != 1) w = 0;
        if (W1 == 1) w = 1;
        if (z.zeichen_rang(C, R) == 1.5) z.zeichen_anfang(C, R) = true;
        if (h == 1) doppelhoch_zeile() = R;
    }

    // Origin offsets of 56..71 reach up to 16 columns left of page column 0, beyond a
    // narrower left panel: nothing ever repaints there, so such characters are left out.
    static bool im_bild(int x, int breite) { return x >= seite_x0 && x + breite - 1 <= seite_x1; }

    static bool ab_stufe15(int m) { return m == 0x02 || m == 0x0F || (m >= 0x10 && m <= 0x1F); }

    // Whether a designation triplet changes the sets at (C, R); if so, its families
    // are the ones under the *_bezeichnet font kinds.
    bool bezeichnet_bei(int C, int R) {
        const int code = zeilen_saetze ? zeilen_saetze->code_bei(C, R) : -1;
        if (code < 0) return false;
        if (code != bezeichnet_code) {
            bezeichnet_code = code;
            bezeichnet = store::familien_der_bezeichnung(code);
            for (int i = 0; i < 4; ++i) {
                schriften[static_cast<std::size_t>(g0g1_bezeichnet * 4 + i)] = nullptr;
                schriften[static_cast<std::size_t>(g2_bezeichnet * 4 + i)] = nullptr;
            }
        }
        return true;
    }

    void spalte(const tripel_teile& v, const tripel_lauf& l) {
        const int m = v.modus, d = v.daten;
        if (!compose::zeichen_modus(m)) return;
        const position ziel = l.ziel();
        if (!compose::im_zellmodell(ziel)) return;
        const int C = ziel.spalte, R = ziel.zeile;
        const int x = x_von(l, C), y = 10 * R;

        // The page's own characters take the page's rank; an object's character keeps
        // its object's, so that it does not draw over a character of the page.
        if (!l.im_objekt && z.seiten_zeichen(C, R) && !z.adaptiv_zeichen(C, R) && !z.passiv_zeichen(C, R))
            rang = 1.5;
        groesse_bestimmen(C, R);
        // The page's own characters always show.
        const bool rechte_haelfte =
            C == breit_rechts.spalte && R == breit_rechts.zeile && z.zeichen_rang(C, R) != 1.5;
        // Column 39 has no room for a double-width character: it is drawn at normal width.
        breit_rechts = w == 1 && C <= 38 && !rechte_haelfte ? position{C + 1, R} : position{-1, -1};
        const int blink = z.blinken(C, R);
        // Incremental and decremental flashing count the placed characters as the
        // cell loop counts its cells.
        lauf.blink_zaehler = blink_zaehler_weiter(lauf.blink_zaehler, blink);
        const bool verdeckt = z.verdeckt(C, R) == 1 || z.verdeckt_x26(C, R) == 1;

        int vg = z.vordergrund(C, R), hg = z.hintergrund(C, R);
        if (z.invers(C, R)) std::swap(vg, hg);
        const int zeilenfarbe = z.zeilenfarbe[static_cast<std::size_t>(R)];
        // A cell without a background of its own shows what lies under it: in the page
        // the background base, as the cell loop paints it; in a side panel the row colour
        // the panel is painted in.
        if (hg == 0 && !eingabe.seite.werte.schwarzersatz) hg = C < 40 ? eingabe.seite.werte.hg_basis : zeilenfarbe;
        const bool umrahmt = z.kasten(C, R) == 1;
        hg = compose::farbe_ueber_kasten(hg, zeilenfarbe, umrahmt, sonder);
        vg = compose::farbe_ueber_kasten(vg, zeilenfarbe, umrahmt, sonder);
        farbe vg_farbe = farbwert(vg);
        const farbe hg_farbe = farbwert(hg);
        if (lauf.blink_aktiv) {
            const blink_farbe b = blink_anwenden(blink, ansicht.blink_phase, lauf.blink_zaehler, vg);
            vg_farbe = b.versteckt ? hg_farbe : farbwert(b.vordergrund);
        }
        if (z.unterstrich(C, R) == 2) z.unterstrich(C, R) = 0;

        // Draw condition.
        if (stufe < level_25 && !ab_stufe15(m)) return;
        // Outside objects a character is the page's own and ranks no higher than the page.
        if (z.zeichen_rang(C, R) > (l.im_objekt ? rang : std::min(rang, 1.5))) return;
        if (z.aktiv_zeichen(C, R) && R > 0 && z.doppelhoch(C, R - 1) == 1) return;
        const bool g3_oder_drcs = m == 0x02 || m == 0x0B || m == 0x0D;
        if (d < 0x20 && !g3_oder_drcs) return;
        if (doppelhoch_zeile() >= 0 && R == doppelhoch_zeile() + 1) return;
        if (rechte_haelfte || !z.zeichen_anfang(C, R)) return;

        const bool breit = w == 1 && C <= 38, hoch = h == 1;
        if (!im_bild(x, breit ? 16 : 8)) return;
        if (C < zeichenebene::spalten) merken(ebenen_eintrag(m, d, vg, hg), C, R, breit, hoch, verdeckt, blink > 0);
        if (verdeckt && ansicht.verdecken) return;
        const bool unterstrich = z.unterstrich(C, R) == 1;
        vordergrund_setzen(bild, vg_farbe);
        hintergrund_setzen(bild, hg_farbe);
        transparenz_setzen(bild, false);

        switch (m) {
            case 0x01: {  // G1 block mosaic
                const auto code = static_cast<std::uint8_t>(d < 0x40 ? d + 0x60 : d < 0x60 ? d : d + 0x40);
                const bool durchschuss = d >= 0x40 && d < 0x60;
                waehlen(g0g1, breit, hoch);
                unterstrich_setzen(bild, durchschuss && unterstrich);
                zeichen_zeichnen(bild, x, y, code);
                if (!durchschuss && unterstrich) {
                    transparenz_setzen(bild, true);
                    vordergrund_setzen(bild, hg_farbe);  // the background as displayed
                    zeichen_zeichnen(bild, x, y, trennmaske);
                    transparenz_setzen(bild, false);
                    vordergrund_setzen(bild, vg_farbe);
                }
                break;
            }
            case 0x09:  // G0 character, no national option mapping
                waehlen(bezeichnet_bei(C, R) ? g0g1_bezeichnet : g0g1, breit, hoch);
                unterstrich_setzen(bild, unterstrich);
                zeichen_zeichnen(bild, x, y, static_cast<std::uint8_t>(d));
                break;
            case 0x0F: {  // G2 character
                const bool anders = bezeichnet_bei(C, R);
                const std::string_view familie = anders ? std::string_view(bezeichnet.g2) : ansicht.g2_familie;
                if (familie == "Latin" && (d == 0x59 || d == 0x5A || d == 0x5B || d == 0x65)) break;
                if (familie == "Cyrillic" && (d == 0x26 || d == 0x28)) break;
                int code = d;
                schrift_art art = anders ? g2_bezeichnet : g2;
                if (d == 0x56 && (familie == "Latin" || familie == "Cyrillic" || familie == "Greek")) {
                    code = 0x65;
                    art = latein_g2;
                }
                waehlen(art, breit, hoch);
                unterstrich_setzen(bild, unterstrich);
                zeichen_zeichnen(bild, x, y, static_cast<std::uint8_t>(code));
                break;
            }
            case 0x02:
            case 0x0B:  // G3 smoothed mosaics and line drawing; the underline stays as it was
                waehlen(g3, breit, hoch);
                zeichen_zeichnen(bild, x, y, static_cast<std::uint8_t>(d));
                break;
            case 0x0D:
                drcs_zeichnen(x, y, d, breit, hoch, blink);
                break;
            default: {  // 0x10-0x1F: G0 character with diacritical mark k
                const int k = m - 0x10;
                waehlen(zeichen_mit_platz_oben(k) ? diakritik : latein_g0g1, breit, hoch);
                zeichen_zeichnen(bild, x, y, static_cast<std::uint8_t>(d));
                // Macron, dot and diaeresis sit lower over small letters, which are not as tall.
                const int tiefer = d > 0x60 && (k == 5 || k == 7 || k == 8) ? (hoch ? 2 : 1) : 0;
                waehlen(latein_g2, breit, hoch);
                transparenz_setzen(bild, true);
                zeichen_zeichnen(bild, x, y + tiefer, static_cast<std::uint8_t>(0x40 + k));
                transparenz_setzen(bild, false);
                break;
            }
        }
        grundschrift();
    }

    // The character this triplet places, as the character plane keeps it.
    ebenen_zelle ebenen_eintrag(int m, int d, int vg, int hg) const {
        ebenen_zelle e;
        e.vordergrund = static_cast<std::int8_t>(vg);
        e.hintergrund = static_cast<std::int8_t>(hg);
        e.code = static_cast<std::uint8_t>(d);
        switch (m) {
            case 0x01:
                if (d >= 0x40 && d < 0x60) {
                    e.satz = zeichen_satz::g0;
                } else {
                    e.satz = zeichen_satz::mosaik;
                    e.code = mosaik_muster(d);
                }
                break;
            case 0x09: e.satz = zeichen_satz::g0; break;
            case 0x0F: e.satz = zeichen_satz::g2; break;
            case 0x02: case 0x0B: e.satz = zeichen_satz::g3; break;
            case 0x0D: e.satz = zeichen_satz::drcs; break;
            default:
                e.satz = zeichen_satz::latein;
                e.marke = static_cast<std::int8_t>(m - 0x10);
                break;
        }
        return e;
    }

    // Enhancement characters are drawn over the cell loop's: the last one wins. G2
    // codes that the pass leaves undrawn leave the cell as it was.
    void merken(ebenen_zelle e, int C, int R, bool breit, bool hoch, bool verdeckt, bool blinkt) {
        if (e.satz == zeichen_satz::g2) {
            const std::string_view familie = ansicht.g2_familie;
            const int d = e.code;
            if (familie == "Latin" && (d == 0x59 || d == 0x5A || d == 0x5B || d == 0x65)) return;
            if (familie == "Cyrillic" && (d == 0x26 || d == 0x28)) return;
        }
        if (e.satz == zeichen_satz::mosaik) e.getrennt = z.unterstrich(C, R) == 1;
        if (e.satz == zeichen_satz::mosaik && e.code == 0) e.satz = zeichen_satz::leer;
        e.doppelbreit = breit;
        e.doppelhoch = hoch;
        e.verdeckt = verdeckt;
        e.blinkt = blinkt;
        ebene(C, R) = e;
        if (breit && C + 1 < zeichenebene::spalten) {
            ebenen_zelle rechts;
            rechts.rechte_haelfte = true;
            rechts.hintergrund = e.hintergrund;
            ebene(C + 1, R) = rechts;
        }
    }

    // A character of the linked DRCS page: its 12 x 10 pixels reduced to the 8 x 10 of a
    // cell. The downloading page's X/28/3 gives each pattern unit a coding mode: one
    // plane in the cell's foreground colour, or at level 3.5 two or four planes whose
    // pixel values pick colours through the DRCS colour tables. Level 2.5 knows only
    // the one-plane mode: a character in any other mode leaves its cell blank.
    void drcs_zeichnen(int x, int y, int d, bool breit, bool hoch, int blink) {
        const int seite = drcs_seite(eingabe.seite, eingabe.caches, d);
        const int k = d & 0x3F;
        const int zeile = k / 2 + 1;
        if (seite <= 0 || seite >= seiten_anzahl || zeile >= 25) return;
        const farbe vg = bild.vordergrund;
        waehlen(latein_g0g1, breit, hoch);
        zeichen_zeichnen(bild, x, y, 0x20);
        vordergrund_setzen(bild, vg);
        const int unterseite = eingabe.caches.zeilen_cache.drcs_unterseite(seite, drcs_unterseite);
        const int modus = eingabe.caches.drcs_modi.lesen(seite, unterseite, k);
        const drcs_muster m{eingabe.caches.zeilen_cache, seite, unterseite};
        const int fx = breit ? 2 : 1, fy = hoch ? 2 : 1;
        auto setzen = [&](int s, int linie) {
            if (fx == 1 && fy == 1)
                pixel_setzen(bild, x + s, y + linie);
            else
                rechteck_fuellen(bild, x + fx * s, y + fy * linie, x + fx * s + fx - 1, y + fy * linie + fy - 1);
        };
        if (modus == 0) {
            for (int linie = 0; linie < 10; ++linie) {
                const int spalten = m.spalten(k, linie);
                for (int s = 0; s < 8; ++s)
                    if (spalten >> s & 1) setzen(s, linie);
            }
            return;
        }
        if (stufe < level_35 || modus > 3) return;
        const bool global = (d & 0x40) == 0;
        const int tafel = modus == 1 ? (global ? 0 : 4) : (global ? 8 : 24);
        const auto& farben = eingabe.seite.werte.drcs_farben;
        for (int linie = 0; linie < 10; ++linie)
            for (int s = 0; s < 8; ++s) {
                const int wert = m.pixelwert(modus, k, drcs_pixel_der_spalte(s), linie);
                int index = compose::farbindex(farben[static_cast<std::size_t>(tafel + wert)]);
                if (lauf.blink_aktiv) {
                    const blink_farbe b = blink_anwenden(blink, ansicht.blink_phase, lauf.blink_zaehler, index);
                    if (b.versteckt) continue;
                    index = b.vordergrund;
                }
                if (index == farbe_transparent) continue;  // the cell's background shows
                vordergrund_setzen(bild, farbwert(index));
                setzen(s, linie);
            }
        vordergrund_setzen(bild, vg);
    }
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

void erweiterungszeichen_zeichnen(zeichenflaeche& bild, zeichenlauf& lauf, zeichenebene& ebene,
                                  const zeichen_eingabe& e) {
    const int stufe = e.ansicht.ttx_level;
    if (stufe < level_15 || !(e.seite.erweiterung_da || e.seite.art.objekt_seite || e.seite.vorspann > 0)) return;
    lauf.ebenen = e.zellen.plan.ebenen;  // the pass resolves further in a copy of its own
    // Level 1.5 has no composition passes to leave a priority: the page's own rank.
    // The cell loop, which starts the flash timer for flashing cells, leaves object
    // pages out: their flashing characters start it here.
    if (e.seite.art.objekt_seite && stufe >= level_25 &&
        std::any_of(e.zellen.blinken.werte.begin(), e.zellen.blinken.werte.end(), [](std::int8_t b) { return b > 0; }))
        lauf.blink_aktiv = true;
    zeichen_pass pass(bild, lauf, ebene, e, stufe == level_15 ? 1.5 : e.zellen.erweiterung_rang);
    bezeichnungen saetze;
    if (stufe >= level_25 && bezeichnungen_da(e.seite)) {
        tripel_lauf vorlauf;
        compose::tripel_laufen(e.seite, vorlauf, saetze);
        pass.zeilen_saetze = &saetze;
    }
    pass.grundschrift();
    // The cell loop may end inside a bold or italic run; its style stays in its cells.
    fett_setzen(bild, false);
    kursiv_setzen(bild, false);
    tripel_lauf l;
    l.stufe15 = stufe == level_15;
    compose::tripel_laufen(e.seite, l, pass);
    transparenz_setzen(bild, false);
    unterstrich_setzen(bild, false);
}

}  // namespace orvendo::render
