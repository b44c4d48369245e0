// Flash redraws of pages with enhancement characters: a redraw shows what a full
// draw at the same phase shows, and drawing only the characters that flash (and
// those something was painted under) leaves the picture of drawing them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/seite_zeichnen.hpp"
#include "seiten/seiten_250_erweiterung.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using bauer::tripel;

constexpr int zeile_adresse(int r) { return r == 24 ? 40 : 40 + r; }
constexpr int ap(int c, int r) { return tripel(zeile_adresse(r), 0x04, c); }
constexpr int ende = tripel(63, 0x1F, 0);

struct testseite {
    std::string name;
    bauer::seitendatei datei;
};

// Pages whose flash redraws have enhancement characters to keep or to draw again.
std::vector<testseite> blinkende_seiten() {
    std::vector<testseite> seiten;
    {
        // A flashing double-height row 2 covers row 3; a passive object invoked before
        // any row address of the page puts a character into row 3, where it stays hidden.
        bauer::seitendatei d(kopf_fuer(0x150));
        d.zeile(2, "\x0D\x08" "Blinkt doppelt hoch");
        d.zeile(8, "bis Zeile 8");
        d.x26(0, {tripel(40, 0x13, 0x10), ende});
        d.x26(1, {tripel(56, 0x17, 0), ap(5, 3), tripel(5, 0x0F, 0x23), tripel(7, 0x09, 'Z'), ende});
        seiten.push_back({"object in the covered row", d});
    }
    {
        // Steady enhancement characters where a flash redraw paints: in a flashing row,
        // in the row a flashing double-height row covers (placed after a row address,
        // so shown), and, in side-panel columns the cell loop never paints, over the
        // lower half of a flashing double-height character placed before them; beside
        // them flashing ones, marks and mosaics.
        bauer::seitendatei d(kopf_fuer(0x151));
        d.zeile(3, "\x08" "blinkende Zeile");
        d.zeile(4, "\x0D\x08" "hoch und blinkend");
        d.zeile(5, "verdeckt");
        d.zeile(8, "bis Zeile 8");
        d.x26(0, {ap(2, 3), tripel(2, 0x0F, 0x23), tripel(4, 0x12, 'e'), ap(10, 5), tripel(10, 0x0F, 0x41), ap(20, 6),
                  tripel(40, 0x10, 24), tripel(20, 0x07, 0x01), tripel(20, 0x0C, 0x01), tripel(20, 0x09, 'W'),
                  ap(20, 7), tripel(40, 0x10, 24), tripel(20, 0x09, 'x')});
        d.x26(1, {ap(12, 9), tripel(12, 0x07, 0x11), tripel(12, 0x02, 0x30), tripel(13, 0x0F, 0x30),
                  tripel(14, 0x01, 0x7F), ende});
        seiten.push_back({"steady characters where the redraw paints", d});
    }
    for (auto& d : demo::erweiterung_seiten()) seiten.push_back({"demo page", d});
    return seiten;
}

struct ErweiterungBlinken : treiber_test {
    void SetUp() override {
        treiber_test::SetUp();
        p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    }
    // The file name carries the page's own subpage, which the flash redraws look for.
    int eintrag_der_seite(const bauer::seitendatei& d) {
        const auto& k = d.kopfdaten();
        return eintrag(d, bauer::dateiname(k.seitennummer, k.s1 + 10 * k.s2, 0));
    }
};

// Every flash redraw leaves the picture that a full draw at its phase paints.
TEST_F(ErweiterungBlinken, RedrawZeigtWasDieVolleZeichnungZeigt) {
    int geblinkt = 0;
    for (const auto& s : blinkende_seiten())
        for (const int level : {level_25, level_35}) {
            SCOPED_TRACE(s.name + ", level " + std::to_string(level));
            p->anzeige.ttx_level = level;
            const int e = eintrag_der_seite(s.datei);
            zeigen(e, 1);
            if (!p->anzeige.blink_aktiv) continue;
            ++geblinkt;
            for (int schritt = 0; schritt < 6; ++schritt) {
                const int phase = p->anzeige.blink_phase;
                SCOPED_TRACE("flash from phase " + std::to_string(phase));
                zeigen(e, 3);
                const auto neu_gezeichnet = p->bild.pixel;
                p->anzeige.blink_phase = phase;
                zeigen(e, 1);
                const auto voll = p->bild.pixel;
                const auto u = std::mismatch(neu_gezeichnet.begin(), neu_gezeichnet.end(), voll.begin());
                EXPECT_TRUE(u.first == neu_gezeichnet.end())
                    << "first difference at x " << (u.first - neu_gezeichnet.begin()) % bild_breite << ", y "
                    << (u.first - neu_gezeichnet.begin()) / bild_breite;
            }
        }
    EXPECT_GT(geblinkt, 2);
}

// A flash redraw that draws only what it must leaves the picture and the flash counter
// of one that draws every enhancement character again.
TEST_F(ErweiterungBlinken, KurzwegWieAlleZeichen) {
    int verschieden = 0;
    for (const auto& s : blinkende_seiten())
        for (const int level : {level_25, level_35}) {
            SCOPED_TRACE(s.name + ", level " + std::to_string(level));
            p->anzeige.ttx_level = level;
            const int e = eintrag_der_seite(s.datei);
            p->lauf.erweiterungen_alle = false;
            zeigen(e, 1);
            if (!p->anzeige.blink_aktiv) continue;
            for (int schritt = 0; schritt < 6; ++schritt) {
                const auto vorher = p->bild.pixel;
                const int phase = p->anzeige.blink_phase;
                SCOPED_TRACE("flash from phase " + std::to_string(phase));
                std::vector<farbe> bild[2];
                int zaehler[2] = {0, 0};
                for (const bool alle : {true, false}) {
                    p->bild.pixel = vorher;
                    p->anzeige.blink_phase = phase;
                    p->lauf.erweiterungen_alle = alle;
                    zeigen(e, 3);
                    bild[alle] = p->bild.pixel;
                    zaehler[alle] = p->lauf.blink_zaehler;
                }
                EXPECT_TRUE(bild[0] == bild[1]);
                EXPECT_EQ(zaehler[0], zaehler[1]);
                if (bild[1] != vorher) ++verschieden;
            }
        }
    p->lauf.erweiterungen_alle = false;
    EXPECT_GT(verschieden, 0);  // the redraws drew something that flashes
}

// The clock repaints the header row between flash redraws; the next redraw puts the
// enhancement characters of that row back, as the full draw has them.
TEST_F(ErweiterungBlinken, KopfzeileNachDerUhr) {
    bauer::seitendatei d(kopf_fuer(0x154));
    d.zeile(3, "\x08" "blinkt");
    // Before any row address the Active Position is row 0.
    d.x26(0, {tripel(35, 0x0F, 0x23), tripel(37, 0x09, 'Q'), ende});
    for (const int level : {level_25, level_35}) {
        SCOPED_TRACE(level);
        p->anzeige.ttx_level = level;
        const int e = eintrag_der_seite(d);
        zeigen(e, 1);
        ASSERT_TRUE(p->anzeige.blink_aktiv);
        const std::vector<farbe> voll(p->bild.pixel.begin(), p->bild.pixel.begin() + 10 * bild_breite);
        render::kopfzeile_zeichnen(p->bild, p->zeichen_ebene, p->seite, p->zellen.kopf_hintergrund,
                                   render::darstellung_von(p->anzeige), p->archiv.tafel_unterseiten, p->uhr,
                                   p->anzeige.lbl1);
        const std::vector<farbe> nach_der_uhr(p->bild.pixel.begin(), p->bild.pixel.begin() + 10 * bild_breite);
        zeigen(e, 3);
        const std::vector<farbe> neu(p->bild.pixel.begin(), p->bild.pixel.begin() + 10 * bild_breite);
        EXPECT_TRUE(nach_der_uhr != voll);  // the clock painted over the characters
        EXPECT_TRUE(neu == voll);
    }
}

}  // namespace
}  // namespace orvendo::test
