// Default row colours, black background substitution and enhancement pass A.
#include <gtest/gtest.h>

#include <vector>

#include "compose/erweiterung_hilfe.hpp"
#include "render/zeichenflaeche.hpp"

namespace orvendo::test {
namespace {

using F = erweiterung_seite;

constexpr int blau = 4;
constexpr int clut2_3 = 0x13;  // CLUT 2 entry 3: palette index 33

// Default row colour blue and no triplets: every row is blue; only with black
// background substitution do the cells take it, the header's first 8 columns apart.
TEST_F(F, VorgabeZeilenfarbeUndSchwarzersatz) {
    for (int ersatz : {0, 1}) {
        SCOPED_TRACE(ersatz);
        neu();
        p->anzeige.ttx_level = level_25;
        p->seite.erweiterung_da = false;
        p->seite.werte.zeilenfarbe_vorgabe = blau;
        p->seite.werte.schwarzersatz = ersatz;
        komponieren();
        for (int r = 0; r < 25; ++r) EXPECT_EQ(z->zeilenfarbe[static_cast<std::size_t>(r)], blau) << r;
        EXPECT_EQ(z->kopf_hintergrund, blau);
        const int zelle = ersatz ? blau : 0;
        EXPECT_EQ(z->hintergrund(7, 0), 0);
        EXPECT_EQ(z->hintergrund(8, 0), zelle);
        EXPECT_EQ(z->hintergrund(0, 1), zelle);
        EXPECT_EQ(z->hintergrund(71, 24), zelle);
    }
}

// Full Row Colour and Full Screen Colour by the scope bits 5-6 of their data.
TEST_F(F, ZeilenUndBildfarbeNachUmfang) {
    struct fall {
        const char* name;
        int modus, umfang;
        int von, bis;      // rows that take the colour
        int kopf;          // header background afterwards
        int zeile24;       // row colour of row 24 afterwards
    } faelle[] = {
        {"row 10 and below", 0x01, 3, 10, 24, blau, 33},
        {"row 10 only", 0x01, 0, 10, 10, blau, blau},
        {"row colour, scope 1", 0x01, 1, 99, 0, blau, blau},
        {"screen colour", 0x00, 0, 0, 24, 33, 33},
        {"screen colour, scope 1", 0x00, 1, 99, 0, 0, 0},
        {"display row 0, all rows", 0x07, 3, 0, 24, 33, 33},
        {"display row 0, row 0 only", 0x07, 0, 0, 0, 33, blau},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        p->seite.werte.zeilenfarbe_vorgabe = blau;
        x26(0, {tripel(zeile(10), f.modus, clut2_3 | f.umfang << 5)});
        komponieren();
        for (int r = 0; r < 24; ++r) {
            const int soll = r >= f.von && r <= f.bis ? 33 : blau;
            EXPECT_EQ(z->zeilenfarbe[static_cast<std::size_t>(r)], soll) << r;
        }
        EXPECT_EQ(z->zeilenfarbe[24], f.zeile24);
        EXPECT_EQ(z->kopf_hintergrund, f.kopf);
    }
}

// Inside an object only an active object may set row colours; a row pushed beyond 24
// by an origin offset changes nothing.
TEST_F(F, ZeilenfarbeNurImAktivenObjektUndInnerhalbDerSeite) {
    struct fall {
        const char* name;
        int art;          // object type, 0 for the page's own data
        int ursprung;     // origin row offset
        bool wirkt;
    } faelle[] = {{"page", 0, 0, true}, {"active object", 1, 0, true}, {"adaptive object", 2, 0, false},
                  {"passive object", 3, 0, false}, {"beyond row 24", 0, 20, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        const int farbe = tripel(zeile(10), 0x01, clut2_3);
        if (f.art == 0) {
            x26(0, {tripel(40 + f.ursprung, 0x10, 0), farbe});
        } else {
            x26(0, {aufruf(f.art, 1, 0), ende()});
            x26(1, {definition(f.art), farbe, ende()});
        }
        komponieren();
        EXPECT_EQ(z->zeilenfarbe[10], f.wirkt ? 33 : 0);
        EXPECT_EQ(z->zeilenfarbe[24], 0);
    }
}

// Pass A works from level 2.5 on, in the flash redraw as well, so that flashing
// cells keep their row colours; only the full draw paints the panels.
TEST_F(F, PassAAbStufe25AuchImBlinkdurchgang) {
    struct fall {
        int stufe, modus;
        bool wirkt, panels;
    } faelle[] = {{level_35, 2, true, true}, {level_35, 3, true, false}, {level_25, 0, true, true},
                  {level_15, 2, false, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.stufe << " " << f.modus);
        neu();
        p->anzeige.ttx_level = f.stufe;
        p->anzeige.blink_aktiv = f.modus == 3;  // a flash redraw runs only while something flashes
        x26(0, {tripel(zeile(3), 0x01, clut2_3)});
        komponieren(f.modus);
        EXPECT_EQ(z->zeilenfarbe[3], f.wirkt ? 33 : 0);
        const farbe panel = render::pixel_lesen(p->bild, seite_x1, 30);
        EXPECT_EQ(panel, f.panels ? p->anzeige.palette[f.wirkt ? 33 : 0] : 0u);
    }
}

// Both panels show the row colours as the steps leave them; newsflash and subtitle
// pages show the outside colour there.
TEST_F(F, SeitenpanelsInDenZeilenfarben) {
    struct fall {
        const char* name;
        int panel_spalten;
        bool eilmeldung;
        int umfang;  // scope bits of a Full Row Colour at row 10
        int oben, unten;  // palette index of the panels at rows 9 and 10..24
    } faelle[] = {
        {"row 10 and below", 8, false, 3, blau, 33},
        {"row 10 only", 8, false, 0, blau, 33},
        {"only a left panel", 16, false, 3, blau, 33},
        {"only a right panel", 0, false, 3, blau, 33},
        {"newsflash", 8, true, 3, farbe_aussen, farbe_aussen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        p->seite.werte.zeilenfarbe_vorgabe = blau;
        p->seite.werte.panel_spalten = f.panel_spalten;
        p->seite.kopf.eilmeldung = f.eilmeldung;
        x26(0, {tripel(zeile(10), 0x01, clut2_3 | f.umfang << 5)});
        komponieren();
        const auto farbe = [&](int index) { return p->anzeige.palette[static_cast<std::size_t>(index)]; };
        const int links_bis = seite_x0 + 8 * f.panel_spalten - 1, rechts_ab = 504 + 8 * f.panel_spalten;
        std::vector<int> panel_x;
        if (f.panel_spalten > 0) panel_x.insert(panel_x.end(), {seite_x0, links_bis});
        if (f.panel_spalten < 16) panel_x.insert(panel_x.end(), {rechts_ab, seite_x1});
        for (const int x : panel_x) {
            EXPECT_EQ(render::pixel_lesen(p->bild, x, 99), farbe(f.oben)) << x;
            EXPECT_EQ(render::pixel_lesen(p->bild, x, 100), farbe(f.unten)) << x;
            EXPECT_EQ(render::pixel_lesen(p->bild, x, 249), farbe(f.umfang == 3 || f.eilmeldung ? f.unten : f.oben)) << x;
        }
        // The page columns between the panels stay untouched.
        EXPECT_EQ(render::pixel_lesen(p->bild, links_bis + 1, 100), 0u);
        EXPECT_EQ(render::pixel_lesen(p->bild, rechts_ab - 1, 100), 0u);
    }
}

}  // namespace
}  // namespace orvendo::test
