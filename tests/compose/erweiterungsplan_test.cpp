// The enhancement character list: pages made by the builder, shown through the
// driver, and the list of the draw read back: where each character lands, which glyph
// it shows, in which colours and size, and whether it is drawn at all.
#include "compose/erweiterungsplan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using bauer::tripel;
using compose::geplantes_zeichen;
using compose::plan_satz;

constexpr int zeile_adresse(int r) { return r == 24 ? 40 : 40 + r; }
constexpr int ap(int c, int r) { return tripel(zeile_adresse(r), 0x04, c); }
constexpr int ende = tripel(63, 0x1F, 0);

struct Erweiterungsplan : treiber_test {
    // The page 150 with the page's own triplets in X/26/0 (the rest filler) and the
    // display values of X/28/0, shown at the level; the list of that draw.
    const compose::erweiterungsplan& planen(const std::vector<int>& x26, const bauer::darstellung& x28 = {},
                                            int level = level_25) {
        bauer::seitendatei d(kopf_fuer(0x150));
        d.zeile(1, "Erweiterungen");
        d.zeile(8, "bis Zeile 8");
        std::array<int, 13> t{};
        t.fill(bauer::fuell_tripel);
        std::copy(x26.begin(), x26.end(), t.begin());
        d.x26(0, t);
        d.x28(0, bauer::darstellung_tripel(x28));
        lesen(d, level);
        return p->lauf.zeichenliste;
    }
    // The listed characters placed on cell (spalte, zeile), in the order of the list.
    std::vector<geplantes_zeichen> bei(int spalte, int zeile) const {
        std::vector<geplantes_zeichen> r;
        for (const auto& g : p->lauf.zeichenliste.zeichen)
            if (g.spalte == spalte && g.zeile == zeile) r.push_back(g);
        return r;
    }
};

// Colours as the cell shows them: X/26 colours, swapped by inverse; a cell without a
// background of its own shows the background base in the page and the row colour in a
// side panel, unless the page substitutes black.
TEST_F(Erweiterungsplan, FarbenWieDieZelleSieZeigt) {
    constexpr int rot = 1, blau = 4;
    struct fall {
        const char* name;
        std::vector<int> tripel_werte;
        bool panel, schwarzersatz, umbelegt;
        int spalte, zeile;
        int vg, hg;
    } faelle[] = {
        {"X/26 colours", {ap(10, 5), tripel(10, 0x00, rot), tripel(10, 0x03, blau), tripel(10, 0x0F, 0x23)}, false,
         false, false, 10, 5, rot, blau},
        {"inverted", {ap(10, 5), tripel(10, 0x00, rot), tripel(10, 0x03, blau), tripel(10, 0x0C, 0x10),
                      tripel(10, 0x0F, 0x23)},
         false, false, false, 10, 5, blau, rot},
        {"black in the page: background base", {ap(10, 5), tripel(10, 0x0F, 0x23)}, false, false, true, 10, 5, 7, 30},
        {"black with black substitution stays", {ap(10, 5), tripel(10, 0x0F, 0x23)}, false, true, true, 10, 5, 7, 0},
        {"black in a side panel: the row colour",
         {tripel(zeile_adresse(6), 0x01, blau), tripel(40, 0x10, 60), tripel(0, 0x0F, 0x23)}, true, false, false, 60, 6,
         7, blau},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::darstellung x28;
        x28.panel_links = f.panel;
        x28.schwarzersatz = f.schwarzersatz;
        if (f.umbelegt) x28.umbelegung = 2;  // backgrounds from CLUT 2
        planen(f.tripel_werte, x28);
        const auto z = bei(f.spalte, f.zeile);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].vordergrund, f.vg);
        EXPECT_EQ(z[0].hintergrund, f.hg);
        EXPECT_TRUE(z[0].zeichnen);
    }
}

// The window x of a character: its page column right of the left side panel; origin
// offsets of 56..71 reach into that panel, and where they reach beyond the panel the
// character stays listed but is not drawn. Double width needs the next column.
TEST_F(Erweiterungsplan, PlatzUndGroesse) {
    struct fall {
        const char* name;
        std::vector<int> tripel_werte;
        int panel_spalten;  // of the left panel; 0 none
        int spalte, zeile;
        int bildspalte;  // page column of the window x: negative in the left panel
        bool breit, hoch, zeichnen;
    } faelle[] = {
        {"page column 10", {ap(10, 5), tripel(10, 0x0F, 0x23)}, 0, 10, 5, 10, false, false, true},
        {"right of a 16-column panel", {ap(10, 5), tripel(10, 0x0F, 0x23)}, 16, 10, 5, 10, false, false,
         true},
        {"offset 60 into a 16-column panel", {ap(0, 5), tripel(zeile_adresse(1), 0x10, 60), tripel(0, 0x0F, 0x23)}, 16,
         60, 6, -12, false, false, true},
        {"offset 60 beyond an 8-column panel", {ap(0, 5), tripel(zeile_adresse(1), 0x10, 60), tripel(0, 0x0F, 0x23)}, 8,
         60, 6, -12, false, false, false},
        {"double width", {ap(10, 5), tripel(10, 0x0C, 0x40), tripel(10, 0x0F, 0x23)}, 0, 10, 5, 10, true,
         false, true},
        {"double width in column 39", {ap(39, 5), tripel(39, 0x0C, 0x40), tripel(39, 0x0F, 0x23)}, 0, 39, 5,
         39, false, false, true},
        {"double size", {ap(10, 5), tripel(10, 0x0C, 0x41), tripel(10, 0x0F, 0x23)}, 0, 10, 5, 10, true, true,
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::darstellung x28;
        x28.panel_links = f.panel_spalten > 0;
        x28.panel_spalten = f.panel_spalten % 16;  // 0 with the left panel alone means 16
        planen(f.tripel_werte, x28);
        if (f.panel_spalten > 0) {
            ASSERT_EQ(p->seite.werte.panel_spalten, f.panel_spalten);
        }
        const auto z = bei(f.spalte, f.zeile);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].x, seite_x0 + 8 * (p->seite.werte.panel_spalten + f.bildspalte));
        EXPECT_EQ(z[0].breit, f.breit);
        EXPECT_EQ(z[0].hoch, f.hoch);
        EXPECT_EQ(z[0].zeichnen, f.zeichnen);
    }
}

// G2 codes: those the family's font lacks are not drawn, 0x56 comes from the Latin
// set's 0x65; a designation names the sets from its cell to the end of its row,
// also for characters placed before it in the triplets. The character plane names
// the page's own set.
TEST_F(Erweiterungsplan, G2SaetzeUndBezeichnungen) {
    struct fall {
        const char* name;
        std::vector<int> tripel_werte;
        plan_satz satz;
        int code, text_code;
        bool zeichnen, im_text;
        const char* g2_familie;  // of the designation holding at the cell; nullptr none
    } faelle[] = {
        {"Latin G2", {ap(14, 5), tripel(14, 0x0F, 0x23)}, plan_satz::g2, 0x23, 0x23, true, true, nullptr},
        {"missing from Latin", {ap(14, 5), tripel(14, 0x0F, 0x59)}, plan_satz::g2, 0x59, 0x59, false, false, nullptr},
        {"0x56 from 0x65", {ap(14, 5), tripel(14, 0x0F, 0x56)}, plan_satz::g2_latein, 0x65, 0x56, true, true, nullptr},
        {"missing from the designated Cyrillic",
         {ap(10, 5), tripel(12, 0x08, 0x24), tripel(14, 0x0F, 0x26)}, plan_satz::g2, 0x26, 0x26, false, true,
         "Cyrillic"},
        {"designated after the character", {ap(14, 5), tripel(14, 0x0F, 0x23), tripel(12, 0x08, 0x24)}, plan_satz::g2,
         0x23, 0x23, true, true, "Cyrillic"},
        // Column 44: a side-panel cell, not one of the character plane.
        {"a designation in the page, a character right of column 39",
         {ap(12, 5), tripel(12, 0x08, 0x24), ap(14, 5), tripel(40, 0x10, 30), tripel(14, 0x0F, 0x23)}, plan_satz::g2,
         0x23, 0x23, true, false, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto& plan = planen(f.tripel_werte);
        const geplantes_zeichen* g = nullptr;
        for (const auto& z : plan.zeichen)
            if (z.modus == 0x0F) g = &z;
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->satz, f.satz);
        EXPECT_EQ(g->code, f.code);
        EXPECT_EQ(g->text_code, f.text_code);
        EXPECT_EQ(g->zeichnen, f.zeichnen);
        EXPECT_EQ(g->im_text, f.im_text);
        if (f.g2_familie) {
            ASSERT_GE(g->familien, 0);
            EXPECT_EQ(plan.familien[static_cast<std::size_t>(g->familien)].g2, f.g2_familie);
        } else {
            EXPECT_EQ(g->familien, -1);
        }
    }
}

// Characters that stay listed but are not drawn: the right half of a double-width
// character of an object, an object's character under a character of a later pass,
// and a character in the row that a double-height row covers, where an object
// invoked before any row address of the page puts it.
TEST_F(Erweiterungsplan, GelisteteZeichenOhneBild) {
    struct fall {
        const char* name;
        std::string zeile2;
        std::vector<std::vector<int>> pakete;
        int spalte, zeile;
        std::vector<bool> zeichnen;  // of each character listed at the cell, in order
    } faelle[] = {
        {"right half of an object's double-width character",
         "",
         {{ap(10, 5), tripel(40, 0x11, 0x10), ende},
          {tripel(56, 0x15, 0), tripel(0, 0x0C, 0x40), tripel(0, 0x0F, 0x23), tripel(1, 0x0F, 0x23), ende}},
         11, 5, {false}},
        {"passive character first, active one later",
         "",
         {{ap(10, 5), tripel(40, 0x13, 0x20), ap(10, 5), tripel(40, 0x11, 0x10), ende},
          {tripel(56, 0x15, 0), tripel(0, 0x0F, 0x23), ende},
          {tripel(56, 0x17, 0), tripel(0, 0x02, 0x30), ende}},
         10, 5, {true, false}},
        // A row address of the page's own lifts the covering.
        {"row below double height, after a row address", "\x0D" "Doppelt hoch", {{ap(5, 3), tripel(5, 0x0F, 0x23)}}, 5,
         3, {true}},
        {"row below double height, from an object before any row address",
         "\x0D" "Doppelt hoch",
         {{tripel(40, 0x13, 0x10), ende}, {tripel(56, 0x17, 0), ap(5, 3), tripel(5, 0x0F, 0x23), ende}},
         5, 3, {false}},
        {"the same without double height", "Normal", {{tripel(40, 0x13, 0x10), ende},
                                                     {tripel(56, 0x17, 0), ap(5, 3), tripel(5, 0x0F, 0x23), ende}},
         5, 3, {true}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::seitendatei d(kopf_fuer(0x150));
        d.zeile(2, f.zeile2);
        d.zeile(8, "bis Zeile 8");
        for (std::size_t i = 0; i < f.pakete.size(); ++i) {
            std::array<int, 13> t{};
            t.fill(bauer::fuell_tripel);
            std::copy(f.pakete[i].begin(), f.pakete[i].end(), t.begin());
            d.x26(static_cast<int>(i), t);
        }
        lesen(d, level_25);
        std::vector<bool> gezeichnet;
        for (const auto& g : bei(f.spalte, f.zeile)) gezeichnet.push_back(g.zeichnen);
        EXPECT_EQ(gezeichnet, f.zeichnen);
    }
}

// DRCS characters: the subpage a DRCS mode triplet names, the coding mode of the
// unit (multi-colour modes only at level 3.5, else nothing but the background) and
// the colour table of normal and global characters.
TEST_F(Erweiterungsplan, DrcsEingaben) {
    bauer::kopf dk = kopf_fuer(0x1A5);
    dk.s1 = 3;
    bauer::seitendatei drcs(dk);
    drcs.x28(3, bauer::drcs_modi_tripel(5, {0, 0, 1, 14, 2, 14, 14, 14}));
    lesen(drcs, level_35);
    const int link = 5 << 6 | 0xA << 14;  // page 1A5
    struct fall {
        const char* name;
        int daten, stufe;
        int modus, tafel;
    } faelle[] = {
        {"one plane", 0x40 | 0, level_35, 0, 24},
        {"four colours, normal", 0x40 | 2, level_35, 1, 4},
        {"four colours, global", 2, level_35, 1, 0},
        {"sixteen colours, normal", 0x40 | 4, level_35, 2, 24},
        {"sixteen colours, global", 4, level_35, 2, 8},
        {"four colours at level 2.5", 0x40 | 2, level_25, -1, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::seitendatei d(kopf_fuer(0x150));
        d.zeile(8, "bis Zeile 8");
        d.x27(4, {0, 0, 0, 0, link, 0, link});
        d.x26(0, {ap(10, 5), tripel(zeile_adresse(5), 0x18, 0x03), tripel(10, 0x0D, f.daten)});
        lesen(d, f.stufe);
        const auto z = bei(10, 5);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].satz, plan_satz::drcs);
        EXPECT_TRUE(z[0].zeichnen);
        EXPECT_EQ(z[0].drcs_seite, 0x1A5);
        EXPECT_EQ(z[0].drcs_unterseite, p->caches.zeilen_cache.drcs_unterseite(0x1A5, 3));
        EXPECT_EQ(z[0].drcs_modus, f.modus);
        EXPECT_EQ(z[0].drcs_tafel, f.tafel);
    }
}

// The "$" of an object of an object page keeps its place in the list, in its cell's
// colours, and is no character of the character plane.
TEST_F(Erweiterungsplan, PlatzhalterFremderObjekte) {
    const auto& plan =
        planen({ap(10, 5), tripel(10, 0x00, 0x02), tripel(48, 0x11, 0), ap(12, 5), tripel(12, 0x0F, 0x23)});
    ASSERT_EQ(plan.zeichen.size(), 2u);
    EXPECT_EQ(plan.zeichen[0].satz, plan_satz::platzhalter);
    EXPECT_EQ(plan.zeichen[0].code, '$');
    EXPECT_EQ(plan.zeichen[0].spalte, 10);
    EXPECT_EQ(plan.zeichen[0].vordergrund, 2);
    EXPECT_FALSE(plan.zeichen[0].im_text);
    EXPECT_EQ(plan.zeichen[1].spalte, 12);
    EXPECT_EQ(plan.zeichen[1].satz, plan_satz::g2);
}

// Row and column addresses at their edges, at level 2.5 and in the reduced walk of
// level 1.5: row address 40 is row 24, 41 row 1 and 63 row 23; column address 39 is
// the last column; Address Display Row 0 with address 63 goes to (0, 0); an origin
// that puts the target past column 71 or row 24 places nothing.
TEST_F(Erweiterungsplan, ZeilenUndSpaltenadressenAnIhrenGrenzen) {
    const int g2 = tripel(0, 0x0F, 0x23);  // a G2 character, placed from level 1.5 on
    auto zeichen = [&](int spalte) { return tripel(spalte, 0x0F, 0x23); };
    struct fall {
        const char* name;
        std::vector<int> werte;
        int level;
        int spalte, zeile;  // where the character lands; -1: nowhere
    } faelle[] = {
        {"row address 40 is row 24", {tripel(40, 0x04, 0), zeichen(5)}, level_25, 5, 24},
        {"row address 40 is row 24 at level 1.5", {tripel(40, 0x04, 0), zeichen(5)}, level_15, 5, 24},
        {"row address 41 is row 1", {tripel(41, 0x04, 0), zeichen(5)}, level_25, 5, 1},
        {"row address 63 is row 23", {tripel(63, 0x04, 0), zeichen(5)}, level_25, 5, 23},
        {"row address 63 is row 23 at level 1.5", {tripel(63, 0x04, 0), zeichen(5)}, level_15, 5, 23},
        {"column address 39", {ap(0, 6), zeichen(39)}, level_25, 39, 6},
        {"column address 0", {ap(20, 6), g2}, level_25, 0, 6},
        {"Full Row Colour at address 40 moves to row 24", {tripel(40, 0x01, 0), zeichen(3)}, level_25, 3, 24},
        {"Address Display Row 0 at 63 goes to row 0", {ap(0, 6), tripel(63, 0x07, 0), zeichen(8)}, level_25, 8, 0},
        {"Address Display Row 0 at 63 at level 1.5", {ap(0, 6), tripel(63, 0x07, 0), zeichen(8)}, level_15, 8, 0},
        {"origin past column 71", {ap(0, 6), tripel(40, 0x10, 70), zeichen(5)}, level_25, -1, -1},
        {"origin reaching column 71", {ap(0, 6), tripel(40, 0x10, 66), zeichen(5)}, level_25, 71, 6},
        {"origin past row 24", {ap(0, 20), tripel(45, 0x10, 0), zeichen(5)}, level_25, -1, -1},
        {"origin reaching row 24", {ap(0, 20), tripel(44, 0x10, 0), zeichen(5)}, level_25, 5, 24},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<int> werte = f.werte;
        werte.push_back(ende);
        const auto& plan = planen(werte, {}, f.level);
        int gefunden = 0;
        for (const auto& g : plan.zeichen) {
            if (g.modus != 0x0F) continue;
            ++gefunden;
            EXPECT_EQ(g.spalte, f.spalte);
            EXPECT_EQ(g.zeile, f.zeile);
        }
        EXPECT_EQ(gefunden, f.spalte < 0 ? 0 : 1);
    }
}

}  // namespace
}  // namespace orvendo::test
