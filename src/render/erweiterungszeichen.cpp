// The enhancement characters drawn over the cells after the cell loop: composition
// lists them with their cells, glyphs, colours and sizes (compose/erweiterungsplan.hpp);
// here each gets its font and is drawn, in the order of the list. What depends on the
// moment of the draw is applied here: the flash phase with the running counter of
// incremental and decremental flashing, concealed text hidden or shown, and the
// underline that G3, DRCS and marked letters take over from what was drawn before.
#include "render/erweiterungszeichen.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "compose/tripel_lauf.hpp"
#include "render/blinken.hpp"
#include "render/drcs_zeichen.hpp"
#include "render/glyphen.hpp"
#include "render/zeichenebene.hpp"
#include "render/zeichenebene_fuellen.hpp"

namespace orvendo::render {

namespace {

using compose::geplantes_zeichen;
using compose::plan_satz;

// Base letters with a mark above come from the font that leaves room for it.
constexpr bool zeichen_mit_platz_oben(int k) { return (k >= 1 && k <= 8) || k == 10 || k == 13 || k == 15; }

// What a flash redraw has painted so far, in 8-pixel columns of the window and the
// 10-pixel bands of the rows. A listed character that does not flash shows as it did
// unless something painted under it: it is drawn again only then. Everything drawn
// after a character that is drawn again is drawn again where it overlaps it, so the
// order of the list holds on screen.
struct neu_gemalt {
    static constexpr int spalten = 80, baender = 27;
    std::array<std::array<bool, spalten>, baender> band{};
    std::array<bool, baender> ganz{};  // the whole band

    // Bands of a glyph at row R: two at double height, one more for a lowered mark.
    static int bis_band(const geplantes_zeichen& g) {
        return std::min(g.zeile + (g.hoch ? 1 : 0) + (g.marke_tiefer ? 1 : 0), baender - 1);
    }
    static int bis_spalte(const geplantes_zeichen& g) { return std::min(g.x / 8 + (g.breit ? 1 : 0), spalten - 1); }
    void zeile_malen(int b) {
        band[static_cast<std::size_t>(b)].fill(true);
        ganz[static_cast<std::size_t>(b)] = true;
    }
    bool zeile_gemalt(int b) const { return ganz[static_cast<std::size_t>(b)]; }
    bool trifft(const geplantes_zeichen& g) const {
        for (int b = g.zeile; b <= bis_band(g); ++b)
            for (int s = g.x / 8; s <= bis_spalte(g); ++s)
                if (band[static_cast<std::size_t>(b)][static_cast<std::size_t>(s)]) return true;
        return false;
    }
    void malen(const geplantes_zeichen& g) {
        for (int b = g.zeile; b <= bis_band(g); ++b)
            for (int s = g.x / 8; s <= bis_spalte(g); ++s)
                band[static_cast<std::size_t>(b)][static_cast<std::size_t>(s)] = true;
    }
};

struct zeichner {
    zeichenflaeche& bild;
    zeichenlauf& lauf;
    const zeichen_eingabe& eingabe;
    const darstellung& ansicht;
    const compose::erweiterungsplan& plan;
    bool unterstrich;  // the underline the last character drawn left

    zeichner(zeichenflaeche& bild_, zeichenlauf& lauf_, const zeichen_eingabe& e_)
        : bild(bild_),
          lauf(lauf_),
          eingabe(e_),
          ansicht(e_.ansicht),
          plan(lauf_.zeichenliste),
          unterstrich(bild_.unterstrichen) {
        // The page's G0G1 fonts are those the cell loop found.
        for (const bool breit : {false, true})
            for (const bool hoch : {false, true})
                schriften[static_cast<std::size_t>(g0g1 * 4 + (breit ? 2 : 0) + (hoch ? 1 : 0))] =
                    lauf.g0g1.fuer(breit, hoch);
    }

    // The fonts of the pass, looked up once per draw.
    enum schrift_art { g0g1, g2, g3, diakritik, latein_g0g1, latein_g2, g0g1_bezeichnet, g2_bezeichnet, schrift_arten };
    std::array<const schrift*, schrift_arten * 4> schriften{};
    int bezeichnet = -1;  // the designation whose families the *_bezeichnet kinds stand for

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
            case g0g1_bezeichnet:
                name = g0g1_schriftname(plan.familien[static_cast<std::size_t>(bezeichnet)].g0, breit);
                break;
            case g2_bezeichnet:
                name = g2_schriftname(plan.familien[static_cast<std::size_t>(bezeichnet)].g2, breit);
                break;
            default: name = g2_schriftname("Latin", breit); break;
        }
        s = schrift_suchen(bild, name, hoch ? groesse_doppelt : groesse_einfach);
        return s;
    }
    void waehlen(schrift_art art, bool breit, bool hoch) { schrift_setzen(bild, schrift_fuer(art, breit, hoch)); }
    // The page's own set, or the one a designation names at the character's cell.
    schrift_art aus_satz(schrift_art eigen, schrift_art anders, const geplantes_zeichen& g) {
        if (g.familien < 0) return eigen;
        if (g.familien != bezeichnet) {
            bezeichnet = g.familien;
            for (int i = 0; i < 4; ++i) {
                schriften[static_cast<std::size_t>(g0g1_bezeichnet * 4 + i)] = nullptr;
                schriften[static_cast<std::size_t>(g2_bezeichnet * 4 + i)] = nullptr;
            }
        }
        return anders;
    }

    farbe farbwert(int index) const {
        return ansicht.farbe_von(std::clamp(index, 0, palette_groesse - 1));
    }
    void grundschrift() { waehlen(g0g1, false, false); }

    // Objects of object pages are not shown: the "$" where one would be.
    void platzhalter(const geplantes_zeichen& g) {
        vordergrund_setzen(bild, farbwert(g.vordergrund));
        hintergrund_setzen(bild, farbwert(g.hintergrund));
        transparenz_setzen(bild, false);
        unterstrich_setzen(bild, false);
        if (g.zeichnen) zeichen_zeichnen(bild, g.x, 10 * g.zeile, '$');
    }

    void zeichnen(const geplantes_zeichen& g) {
        const int x = g.x, y = 10 * g.zeile;
        farbe vg_farbe = farbwert(g.vordergrund);
        const farbe hg_farbe = farbwert(g.hintergrund);
        if (lauf.blink_aktiv) {
            const blink_farbe b = blink_anwenden(g.blinken, ansicht.blink_phase, lauf.blink_zaehler, g.vordergrund);
            vg_farbe = b.versteckt ? hg_farbe : farbwert(b.vordergrund);
        }
        vordergrund_setzen(bild, vg_farbe);
        hintergrund_setzen(bild, hg_farbe);
        transparenz_setzen(bild, false);
        unterstrich_setzen(bild, unterstrich);
        const bool breit = g.breit, hoch = g.hoch;
        switch (g.satz) {
            case plan_satz::g0:
                waehlen(aus_satz(g0g1, g0g1_bezeichnet, g), breit, hoch);
                zeichen_zeichnen(bild, x, y, g.code);
                if (g.getrennt) {
                    transparenz_setzen(bild, true);
                    vordergrund_setzen(bild, hg_farbe);  // the background as displayed
                    zeichen_zeichnen(bild, x, y, trennmaske);
                    transparenz_setzen(bild, false);
                    vordergrund_setzen(bild, vg_farbe);
                }
                break;
            case plan_satz::g2:
                waehlen(aus_satz(g2, g2_bezeichnet, g), breit, hoch);
                zeichen_zeichnen(bild, x, y, g.code);
                break;
            case plan_satz::g2_latein:
                waehlen(latein_g2, breit, hoch);
                zeichen_zeichnen(bild, x, y, g.code);
                break;
            case plan_satz::g3:
                waehlen(g3, breit, hoch);
                zeichen_zeichnen(bild, x, y, g.code);
                break;
            case plan_satz::drcs: drcs_zeichnen(g); break;
            case plan_satz::mit_marke: {
                const int k = g.marke;
                waehlen(zeichen_mit_platz_oben(k) ? diakritik : latein_g0g1, breit, hoch);
                zeichen_zeichnen(bild, x, y, g.code);
                const int tiefer = g.marke_tiefer ? (hoch ? 2 : 1) : 0;
                waehlen(latein_g2, breit, hoch);
                transparenz_setzen(bild, true);
                zeichen_zeichnen(bild, x, y + tiefer, static_cast<std::uint8_t>(0x40 + k));
                transparenz_setzen(bild, false);
                break;
            }
            case plan_satz::platzhalter: break;
        }
        grundschrift();
    }

    // A character of the linked DRCS page: its 12 x 10 pixels reduced to the 8 x 10 of a
    // cell, over the cell's background. One plane is drawn in the cell's foreground
    // colour; two or four planes give pixel values that pick colours through the DRCS
    // colour tables.
    void drcs_zeichnen(const geplantes_zeichen& g) {
        const int x = g.x, y = 10 * g.zeile;
        const farbe vg = bild.vordergrund;
        waehlen(latein_g0g1, g.breit, g.hoch);
        zeichen_zeichnen(bild, x, y, 0x20);
        vordergrund_setzen(bild, vg);
        if (g.drcs_modus < 0) return;
        const int k = g.code & 0x3F;
        const drcs_muster m{eingabe.caches.zeilen_cache, g.drcs_seite, g.drcs_unterseite};
        const int fx = g.breit ? 2 : 1, fy = g.hoch ? 2 : 1;
        auto setzen = [&](int s, int linie) {
            if (fx == 1 && fy == 1)
                pixel_setzen(bild, x + s, y + linie);
            else
                rechteck_fuellen(bild, x + fx * s, y + fy * linie, x + fx * s + fx - 1, y + fy * linie + fy - 1);
        };
        if (g.drcs_modus == 0) {
            for (int linie = 0; linie < 10; ++linie) {
                const int spalten = m.spalten(k, linie);
                for (int s = 0; s < 8; ++s)
                    if (spalten >> s & 1) setzen(s, linie);
            }
            return;
        }
        const auto& farben = eingabe.seite.werte.drcs_farben;
        for (int linie = 0; linie < 10; ++linie)
            for (int s = 0; s < 8; ++s) {
                const int wert = m.pixelwert(g.drcs_modus, k, drcs_pixel_der_spalte(s), linie);
                int index = compose::farbindex(farben[static_cast<std::size_t>(g.drcs_tafel + wert)]);
                if (lauf.blink_aktiv) {
                    const blink_farbe b = blink_anwenden(g.blinken, ansicht.blink_phase, lauf.blink_zaehler, index);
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

void erweiterungszeichen_zeichnen(zeichenflaeche& bild, zeichenlauf& lauf, zeichenebene& ebene,
                                  const zeichen_eingabe& e, bool voll) {
    const compose::aufgeloeste_ebenen& a = e.zellen.plan.ebenen;  // as the character pass resolved them
    const compose::plan_eingabe eingabe{
        e.seite,
        e.caches,
        compose::plan_ebenen{e.zellen, a.hintergrund, a.kasten, a.unterstrich, a.verdeckt_x26, a.doppelbreit_x26,
                             a.aktiv_zeichen, a.zeichen_anfang},
        e.ansicht.ttx_level,
        e.ansicht.g2_familie,
        lauf.vorscan_zeile};
    compose::erweiterungsplan& plan = lauf.zeichenliste;
    compose::erweiterungszeichen_planen(plan, eingabe);
    if (!plan.aktiv) return;
    if (plan.blinken_starten) lauf.blink_aktiv = true;

    zeichner z(bild, lauf, e);
    z.grundschrift();
    // The cell loop may end inside a bold or italic run; its style stays in its cells.
    fett_setzen(bild, false);
    kursiv_setzen(bild, false);

    // A flash redraw paints the flashing cells of the page again, and the header row
    // is repainted by the clock between redraws: what lies there is drawn again too.
    bool alle = voll || lauf.erweiterungen_alle;
    neu_gemalt gemalt;
    if (!alle && !plan.zeichen.empty()) {
        gemalt.zeile_malen(0);
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 40; ++c)
                if (e.zellen.blinken(c, r) > 0) {
                    gemalt.zeile_malen(r);
                    gemalt.zeile_malen(r + 1);
                    break;
                }
        // With every row painted again, so is every character.
        alle = true;
        for (int r = 0; r < 25 && alle; ++r) alle = gemalt.zeile_gemalt(r);
    }

    for (const geplantes_zeichen& g : plan.zeichen) {
        if (g.satz == plan_satz::platzhalter) {
            z.unterstrich = false;
            if (alle) {
                z.platzhalter(g);
            } else if (g.zeichnen && gemalt.trifft(g)) {
                z.platzhalter(g);
                gemalt.malen(g);
            }
            continue;
        }
        // Incremental and decremental flashing count the placed characters as the
        // cell loop counts its cells.
        lauf.blink_zaehler = blink_zaehler_weiter(lauf.blink_zaehler, g.blinken);
        if (voll && g.im_text) erweiterungszeichen_merken(ebene, g);
        if (!g.zeichnen || (g.verdeckt && e.ansicht.verdecken)) continue;
        if (g.setzt_unterstrich) z.unterstrich = g.unterstrich;
        if (!alle) {
            if (g.blinken == 0 && !gemalt.trifft(g)) continue;
            gemalt.malen(g);
        }
        z.zeichnen(g);
    }
    transparenz_setzen(bild, false);
    unterstrich_setzen(bild, false);
}

void erweiterungszeichen_merken(zeichenebene& ebene, const compose::geplantes_zeichen& g) {
    ebenen_zelle e;
    e.satz = g.text_satz;
    e.code = g.text_code;
    if (g.satz == plan_satz::mit_marke) e.marke = g.marke;
    e.getrennt = g.text_getrennt;
    e.vordergrund = g.vordergrund;
    e.hintergrund = g.hintergrund;
    e.doppelbreit = g.breit;
    e.doppelhoch = g.hoch;
    e.verdeckt = g.verdeckt;
    e.blinkt = g.blinken > 0;
    ebene(g.spalte, g.zeile) = e;
    if (g.breit && g.spalte + 1 < zeichenebene::spalten) {
        ebenen_zelle rechts;
        rechts.rechte_haelfte = true;
        rechts.hintergrund = e.hintergrund;
        ebene(g.spalte + 1, g.zeile) = rechts;
    }
}

}  // namespace orvendo::render
