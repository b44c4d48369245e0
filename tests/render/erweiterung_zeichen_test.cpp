// The enhancement character pass: what is drawn at which level, from which font,
// where, and in which colours, checked on the framebuffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "compose/erweiterungsplan.hpp"
#include "render/drcs_zeichen.hpp"
#include "render/erweiterung_hilfe.hpp"

namespace orvendo::test {
namespace {

using Z = erweiterung_bild;

bauer::seitendatei seite_mit(std::initializer_list<int> x26_0) {
    bauer::seitendatei d(kopf_fuer(0x150));
    d.zeile(1, "Erweiterungen");
    d.zeile(6, "bis Zeile 6");
    d.x26(0, x26_0);
    return d;
}

// Each character mode from its own font, and from the level it belongs to.
TEST_F(Z, ZeichenartenNachStufe) {
    struct fall {
        const char* name;
        int modus, daten;
        int glyph_zeile;
        int ab_stufe;
    } faelle[] = {
        {"G1 block mosaic", 0x01, 0x7F, zeile_g0g1, level_25},
        {"G3 by mode 0x02", 0x02, 0x30, zeile_g3, level_15},
        {"G0 character", 0x09, 'X', zeile_g0g1, level_25},
        {"G3 by mode 0x0B", 0x0B, 0x30, zeile_g3, level_25},
        {"G2 character", 0x0F, 0x23, zeile_g2, level_15},
        {"G0 with a mark above", 0x12, 'E', zeile_diakritik, level_15},
        {"G0 with a mark below", 0x1B, 'E', zeile_g0g1, level_15},
    };
    for (const auto& f : faelle)
        for (int stufe : {level_10, level_15, level_25, level_35}) {
            SCOPED_TRACE(testing::Message() << f.name << ", level " << stufe);
            lesen(seite_mit({ap(10, 5), tripel(10, f.modus, f.daten)}), stufe);
            EXPECT_EQ(linie(10, 5, f.glyph_zeile), stufe >= f.ab_stufe);
            EXPECT_FALSE(linie(11, 5, f.glyph_zeile));
        }
}

// Marks sit on the base letter; macron, dot and diaeresis (marks 5, 7, 8) one pixel
// lower over small letters, two at double height.
TEST_F(Z, DiakritischeZeichen) {
    struct fall {
        const char* name;
        int modus, buchstabe;
        bool doppelhoch;
        int basis_zeile, marke_zeile;
    } faelle[] = {
        {"acute on a", 0x12, 'a', false, zeile_diakritik, zeile_marke},
        {"diaeresis on a", 0x18, 'a', false, zeile_diakritik, zeile_marke + 1},
        {"diaeresis on A", 0x18, 'A', false, zeile_diakritik, zeile_marke},
        {"cedilla on c", 0x1B, 'c', false, zeile_g0g1, zeile_marke},
        {"mark 12 on a", 0x1C, 'a', false, zeile_g0g1, zeile_marke},
        {"ring on a", 0x1A, 'a', false, zeile_diakritik, zeile_marke},
        {"diaeresis on a, double height", 0x18, 'a', true, zeile_diakritik, zeile_marke + 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::initializer_list<int> hoch = {ap(10, 5), tripel(10, 0x0C, 0x01), tripel(10, f.modus, f.buchstabe)};
        std::initializer_list<int> flach = {ap(10, 5), tripel(10, f.modus, f.buchstabe)};
        lesen(seite_mit(f.doppelhoch ? hoch : flach), level_25);
        EXPECT_TRUE(linie(10, 5, f.basis_zeile));
        EXPECT_TRUE(linie(10, 5, f.marke_zeile));
        const int andere = f.marke_zeile == zeile_marke ? zeile_marke + 1 : zeile_marke;
        EXPECT_FALSE(linie(10, 5, andere));
    }
}

// G2 codes that the Latin G2 set lacks are not drawn; 0x56 comes from code 0x65.
TEST_F(Z, G2Ausnahmen) {
    struct fall {
        int code;
        int glyph_zeile;  // -1: nothing drawn
    } faelle[] = {{0x23, zeile_g2}, {0x59, -1}, {0x5A, -1}, {0x5B, -1}, {0x65, -1}, {0x56, zeile_g2_65}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        lesen(seite_mit({ap(10, 5), tripel(10, 0x0F, f.code)}), level_25);
        for (int r : {zeile_g2, zeile_g2_65}) EXPECT_EQ(linie(10, 5, r), r == f.glyph_zeile) << r;
    }
}

// Character colours come from the cell: X/26 foreground and background, invert.
TEST_F(Z, FarbenDerZielzelle) {
    lesen(seite_mit({ap(10, 5), tripel(10, 0x00, 0x01), tripel(10, 0x03, 0x04), tripel(10, 0x0F, 0x23),
                     tripel(20, 0x0C, 0x10), tripel(20, 0x0F, 0x23)}),
          level_25);
    EXPECT_TRUE(linie(10, 5, zeile_g2, 1));
    EXPECT_EQ(punkt(10, 5, 0, zeile_g2 + 1), pal(4));
    // Inverted: red on blue becomes blue on red.
    EXPECT_TRUE(linie(20, 5, zeile_g2, 4));
    EXPECT_EQ(punkt(20, 5, 0, zeile_g2 + 1), pal(1));
}

// A character on a cell without a background of its own shows what the cell loop and
// the panels paint there: the remapped background in the page, the row colour in a
// side panel.
TEST_F(Z, HintergrundOhneEigeneFarbe) {
    struct fall {
        const char* name;
        bool panel;
        int spalte, zeile;
        int farbe;  // palette index of the glyph box
    } faelle[] = {{"remapped background in the page", false, 10, 5, 30}, {"row colour in the side panel", true, -12, 6, 4}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::darstellung x28;
        bauer::seitendatei d = seite_mit(
            f.panel ? std::initializer_list<int>{tripel(zeile_adresse(6), 0x01, 4), tripel(40, 0x10, 60), tripel(0, 0x0F, 0x23)}
                    : std::initializer_list<int>{ap(10, 5), tripel(10, 0x0F, 0x23)});
        if (f.panel) {
            x28.panel_links = true;  // 16 columns
        } else {
            x28.farben[0] = 0xF00;  // CLUT 2 entry 0: red
            x28.umbelegung = 2;     // backgrounds from CLUT 2
        }
        d.x28(0, bauer::darstellung_tripel(x28));
        lesen(d, level_25);
        EXPECT_TRUE(linie(f.spalte, f.zeile, zeile_g2));
        EXPECT_EQ(punkt(f.spalte, f.zeile, 0, zeile_g2 + 1), pal(f.farbe));
        EXPECT_NE(pal(f.farbe), pal(0));
    }
    // The separation mask of an underlined mosaic is drawn in that background too.
    bauer::darstellung x28;
    x28.farben[0] = 0xF00;
    x28.umbelegung = 2;
    bauer::seitendatei d = seite_mit({ap(10, 5), tripel(10, 0x0C, 0x20), tripel(10, 0x01, 0x7F)});
    d.x28(0, bauer::darstellung_tripel(x28));
    lesen(d, level_25);
    EXPECT_TRUE(linie(10, 5, zeile_g0g1, 30));
}

// Placement: an origin column offset of 60 with active column 0 puts the character 12
// columns left of page column 0, in a left side panel of 16 columns. With 8 panel
// columns that place lies outside the picture, where nothing would ever repaint it.
TEST_F(Z, UrsprungImLinkenSeitenpanel) {
    for (const int spalten : {16, 8}) {
        SCOPED_TRACE(spalten);
        bauer::darstellung x28;
        x28.panel_links = true;
        x28.panel_spalten = spalten % 16;  // 0 with the left panel alone means 16
        bauer::seitendatei d = seite_mit({ap(0, 5), tripel(zeile_adresse(0) + 1, 0x10, 60), tripel(0, 0x0F, 0x23)});
        d.x28(0, bauer::darstellung_tripel(x28));
        lesen(d, level_25);
        ASSERT_EQ(p->seite.werte.panel_spalten, spalten);
        EXPECT_EQ(linie(-12, 6, zeile_g2), spalten == 16);
        EXPECT_FALSE(linie(0, 6, zeile_g2));
    }
}

// A termination marker in the page's own triplets ends the pass: later triplets draw nothing.
TEST_F(Z, EndemarkeBeendetDenPass) {
    lesen(seite_mit({ap(10, 5), tripel(10, 0x0F, 0x23), tripel(63, 0x1F, 0), tripel(12, 0x0F, 0x23)}), level_25);
    EXPECT_TRUE(linie(10, 5, zeile_g2));
    EXPECT_FALSE(linie(12, 5, zeile_g2));
}

// An object of an object page shows only a "$" where it is invoked.
TEST_F(Z, FremdesObjektZeigtDollar) {
    lesen(seite_mit({ap(10, 5), tripel(48, 0x11, 0), ap(12, 5), tripel(56, 0x13, 0)}), level_25);
    EXPECT_TRUE(linie(10, 5, zeile_g0g1));
    EXPECT_TRUE(linie(12, 5, zeile_g0g1));
    EXPECT_FALSE(linie(11, 5, zeile_g0g1));
}

// Characters of local objects land relative to the invoking Active Position.
TEST_F(Z, ObjektzeichenAmAufrufort) {
    struct fall {
        const char* name;
        int typ;
    } faelle[] = {{"active", 1}, {"adaptive", 2}, {"passive", 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::seitendatei d(kopf_fuer(0x150));
        d.x26(0, {ap(10, 5), tripel(40, 0x10 + f.typ, 0x10), tripel(63, 0x1F, 0)});
        d.x26(1, {tripel(56, 0x14 + f.typ, 0), tripel(2, 0x0F, 0x23), ap(0, 1), tripel(3, 0x02, 0x30),
                  tripel(63, 0x1F, 0)});
        lesen(d, level_25);
        EXPECT_TRUE(linie(12, 5, zeile_g2));
        EXPECT_TRUE(linie(13, 6, zeile_g3));
        EXPECT_FALSE(linie(2, 0, zeile_g2));
    }
}

// An object invoked from inside an object returns into it: the enclosing object goes
// on at its own origin, and every row that invokes it gets the whole of it. Only
// objects of a higher type are followed from inside an object.
TEST_F(Z, ObjekteInObjekten) {
    constexpr int rot = 1;
    struct fall {
        const char* name;
        int innen_typ;     // type of the object the active object invokes
        bool innen_sicht;  // its character shows
    } faelle[] = {{"passive inside active", 3, true}, {"adaptive inside active", 2, true},
                  {"active inside active", 1, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::seitendatei d(kopf_fuer(0x150));
        // Rows 1-3 each invoke the active object at column 5.
        d.x26(0, {ap(5, 1), tripel(40, 0x11, 0x10), ap(5, 2), tripel(40, 0x11, 0x10), ap(5, 3),
                  tripel(40, 0x11, 0x10), tripel(63, 0x1F, 0)});
        // The active object: red from its origin, the inner object at its origin, then
        // a character four columns right of its origin.
        d.x26(1, {tripel(56, 0x15, 0), tripel(0, 0x00, rot), tripel(40, 0x10 + f.innen_typ, 0x20),
                  tripel(4, 0x09, 'B'), tripel(56, 0x15, 0)});
        // The inner object: one character two columns right of its origin.
        d.x26(2, {tripel(56, 0x14 + f.innen_typ, 0), tripel(2, 0x09, 'P'), tripel(63, 0x1F, 0)});
        lesen(d, level_25);
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(linie(7, r, zeile_g0g1, f.innen_typ == 2 ? rot : 7), f.innen_sicht);
            EXPECT_TRUE(linie(9, r, zeile_g0g1, rot));
            EXPECT_FALSE(linie(4, r, zeile_g0g1));
        }
    }
}

// Objects of other pages: the page's X/27/4 links (triplet 1 the global object page,
// triplet 3 its own) or the MOT name the object page; its pointer table leads to the
// object, which is drawn like a local one. Without the object a "$" stays. The MOT
// may also give a page default objects, invoked at the top left before its own data.
TEST_F(Z, ObjekteAndererSeiten) {
    constexpr int rot = 1;
    const int link_1ee = 0xE << 6 | 0xE << 14;  // page 1EE, magazine bits 0: the page's own
    struct fall {
        const char* name;
        int quelle;        // 2 the page's object page, 3 the global one
        bool x27, mot;     // how the object page is named
        int zeiger;        // running triplet index in the pointer table's first entry
        bool gefunden;
        bool vorgabe = false;  // no invocation: the MOT's default object
        int stufe = level_25;
        bool mot35 = false;    // the MOT names 1EE in row 22 (level 3.5), 1ED in row 19
        int definition = 56;   // address of the object's definition: the levels it is for
    } faelle[] = {
        {"own object page by X/27/4", 2, true, false, 2, true},
        {"global object page by X/27/4", 3, true, false, 2, true},
        {"own object page by the MOT", 2, false, true, 2, true},
        {"global object page by the MOT", 3, false, true, 2, true},
        {"pointer to no definition", 2, true, false, 3, false},
        {"no link", 2, false, false, 2, false},
        {"default object of the MOT", 2, false, true, 2, true, true},
        {"MOT link for level 3.5 at level 3.5", 2, false, true, 2, true, false, level_35, true},
        {"MOT link for level 3.5 at level 2.5", 2, false, true, 2, false, false, level_25, true},
        // An object is used only at the levels its definition names.
        {"object for level 3.5 at level 2.5", 2, true, false, 2, true, false, level_25, false, 48},
        {"object for level 3.5 at level 3.5", 2, true, false, 2, true, false, level_35, false, 48},
        {"object for level 2.5 at level 3.5", 3, true, false, 2, true, false, level_35, false, 40},
        {"object for level 2.5 at level 2.5", 3, true, false, 2, true, false, level_25, false, 40},
        {"default object for level 3.5 at level 2.5", 2, false, true, 2, true, true, level_25, false, 48},
        {"default object for level 3.5 at level 3.5", 2, false, true, 2, true, true, level_35, false, 48},
        {"default object for level 2.5 at level 3.5", 2, false, true, 2, true, true, level_35, false, 40},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Object page 1EE: packet 1 is pointer data, its triplet 1 (first active object)
        // points to packet 3 triplet 2, an active object: five rows down, red, an "X" two
        // columns right.
        bauer::seitendatei pop(kopf_fuer(0x1EE));
        bauer::darstellung funktion;
        funktion.seitenfunktion = 2;
        pop.x28(0, bauer::darstellung_tripel(funktion));
        const std::array<int, 13> zeiger = {0, f.zeiger};
        pop.tripel_paket(1, 1, zeiger);
        const std::array<int, 13> daten = {fuell_tripel,         fuell_tripel, tripel(f.definition, 0x15, 0), ap(0, 5),
                                           tripel(0, 0x00, rot), tripel(2, 0x09, 'X'), tripel(63, 0x1F, 0)};
        pop.tripel_paket(3, 0, daten);
        lesen(pop, f.stufe);
        // The MOT of magazine 1: object page links 0 and 1 (row 19) name 1EE, and page
        // 150 (row 3, pair 10) uses link 1. Without it, the links of an earlier case go.
        bauer::seitendatei mot(kopf_fuer(0x1FE));
        std::array<std::uint8_t, 40> zeile19{}, zeile3{};
        zeile19.fill(static_cast<std::uint8_t>(bauer::hamming84_kodieren(0)));
        zeile3 = zeile19;
        if (f.mot) {
            // Link 1 gives one default object: an active one (byte 5), address 0.
            if (f.vorgabe) zeile19[15] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(1));
            for (const int k : {0, 1}) {
                zeile19[static_cast<std::size_t>(10 * k)] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(1));
                zeile19[static_cast<std::size_t>(10 * k + 1)] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(0xE));
                zeile19[static_cast<std::size_t>(10 * k + 2)] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(0xE));
            }
            zeile3[20] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(1));
        }
        // Rows 22-23 give the links of level 3.5; the same as rows 19-20 unless the case
        // says otherwise (an earlier case's links stay in the magazine's tables).
        std::array<std::uint8_t, 40> zeile22 = zeile19;
        if (f.mot35) zeile19[12] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(0xD));  // 1ED: nothing there
        mot.roh(22, std::span<const std::uint8_t>(zeile22));
        mot.roh(19, std::span<const std::uint8_t>(zeile19));
        mot.roh(3, std::span<const std::uint8_t>(zeile3));
        lesen(mot, f.stufe);

        bauer::seitendatei d(kopf_fuer(0x150));
        if (f.x27) d.x27(4, {link_1ee, 0, link_1ee});
        if (f.vorgabe)
            d.zeile(1, "keine Erweiterungen");
        else
            d.x26(0, {ap(10, 5), tripel(f.quelle == 3 ? 56 : 48, 0x11, 0), tripel(63, 0x1F, 0)});
        lesen(d, f.stufe);
        const bool verlangt = (f.definition & (f.stufe == level_35 ? 0x10 : 0x08)) != 0;
        if (f.vorgabe) {
            EXPECT_EQ(linie(2, 5, zeile_g0g1, rot), verlangt);
            continue;
        }
        EXPECT_EQ(linie(12, 10, zeile_g0g1, rot), f.gefunden && verlangt);
        EXPECT_EQ(linie(10, 5, zeile_g0g1), !f.gefunden);  // the "$" of an object not found
    }
}

// Concealed characters hide while concealed text is hidden.
TEST_F(Z, VerdeckteZeichen) {
    for (bool verdecken : {false, true}) {
        SCOPED_TRACE(verdecken);
        p->anzeige.verdecken = verdecken;
        lesen(seite_mit({ap(10, 5), tripel(10, 0x0C, 0x04), tripel(10, 0x0F, 0x23)}), level_25);
        EXPECT_EQ(linie(10, 5, zeile_g2), !verdecken);
    }
}

}  // namespace
}  // namespace orvendo::test

namespace orvendo::test {
namespace {

// DRCS characters: character k of the linked DRCS page is row k / 2 + 1, columns 0-19
// for even k, 20-39 for odd k; the 12 pixels of a line become 8 screen columns.
TEST_F(Z, DrcsZeichenAusDerVerknuepftenSeite) {
    // DRCS page 1A5, subpage 1: character 5, first line with pixels 0 and 11 set, the
    // second with pixels 1 and 2 (both on screen column 1).
    bauer::kopf dk = kopf_fuer(0x1A5);
    dk.s1 = 1;
    bauer::seitendatei drcs(dk);
    std::array<std::uint8_t, 40> muster{};
    muster[20] = 0x20;
    muster[21] = 0x01;
    muster[22] = 0x18;
    drcs.roh(3, std::span<const std::uint8_t>(muster));
    lesen(drcs, level_25);

    // X/27/4 triplet 7 links the page's DRCS page: magazine offset 0, tens A, units 5.
    const int link = 5 << 6 | 0xA << 14;
    struct fall {
        const char* name;
        int daten;  // DRCS character triplet data: bit 6 picks the page's own link
        std::vector<int> linie0, linie1;
    } faelle[] = {{"page's DRCS page", 0x40 | 5, {0, 7}, {1}},
                  // Triplet 5 left empty links page 100, never read: its slots read 0, no pixel.
                  {"global DRCS page, never read", 5, {}, {}},
                  // Characters 48-63 would lie beyond row 24 of the DRCS page.
                  {"character 49, no such row", 0x40 | 49, {}, {}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::seitendatei d(kopf_fuer(0x150));
        d.x27(4, {0, 0, 0, 0, 0, 0, link});
        d.x26(0, {ap(10, 5), tripel(10, 0x0D, f.daten)});
        lesen(d, level_25);
        auto gesetzt = [&](int linie) {
            std::vector<int> r;
            for (int dx = -1; dx <= 8; ++dx)
                if (punkt(10, 5, dx, linie) == pal(7)) r.push_back(dx);
            return r;
        };
        EXPECT_EQ(gesetzt(0), f.linie0);
        EXPECT_EQ(gesetzt(1), f.linie1);
    }
}

// A DRCS mode triplet chooses the subpage of the DRCS page (0 meaning 1) for the
// DRCS characters after it.
TEST_F(Z, DrcsModusWaehltDieUnterseite) {
    // DRCS page 1A5: character 0 has pixel 0 of its first line set on subpage 1,
    // pixel 11 on subpage 3.
    for (const int s1 : {1, 3}) {
        bauer::kopf dk = kopf_fuer(0x1A5);
        dk.s1 = s1;
        bauer::seitendatei drcs(dk);
        std::array<std::uint8_t, 40> muster{};
        muster[s1 == 1 ? 0 : 1] = s1 == 1 ? 0x20 : 0x01;
        drcs.roh(1, std::span<const std::uint8_t>(muster));
        lesen(drcs, level_25);
    }
    const int link = 5 << 6 | 0xA << 14;
    struct fall {
        const char* name;
        int modus_daten;  // -1: no DRCS mode triplet
        int pixel;        // screen column of the set pixel
    } faelle[] = {{"no DRCS mode", -1, 0}, {"subpage 3", 0x03, 7}, {"subpage 0 means 1", 0x10, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::seitendatei d(kopf_fuer(0x150));
        d.x27(4, {0, 0, 0, 0, 0, 0, link});
        if (f.modus_daten < 0)
            d.x26(0, {ap(10, 5), tripel(10, 0x0D, 0x40)});
        else
            d.x26(0, {ap(10, 5), tripel(zeile_adresse(5), 0x18, f.modus_daten), tripel(10, 0x0D, 0x40)});
        lesen(d, level_25);
        for (int dx = 0; dx < 8; ++dx) EXPECT_EQ(punkt(10, 5, dx, 0) == pal(7), dx == f.pixel) << dx;
    }
}

// Multi-colour DRCS characters at level 3.5: the downloading page's X/28/3 gives the
// coding mode of each pattern unit, the pixel values pick colours through the DRCS
// colour tables (X/28/1, else M/29/1 of the magazine, else the colour of the same
// number). A pattern line of 12 pixels shows pixels 0, 1, 3, 4, 6, 7, 9, 10. Level 2.5
// shows only one-plane characters: the others leave their cell blank.
TEST_F(Z, MehrfarbigeDrcsZeichen) {
    constexpr int hg = 4;  // the cell's background: blue
    // Character 2 of DRCS page 1A5; its first line counts up through the values.
    const std::array<std::string_view, 10> werte = {"0123456789AB", "FFFFFFFFFFFF"};
    const std::array<std::string_view, 5> werte_6x5 = {"012345", "FFFFFF"};
    // Table entries: sixteen-colour normal v -> CLUT 2 entry v & 7 (palette 30 + ...),
    // sixteen-colour global v -> CLUT 3, four-colour normal v -> CLUT 2 entry 4 + v.
    std::array<int, 40> tabelle{};
    for (int v = 0; v < 4; ++v) tabelle[static_cast<std::size_t>(4 + v)] = 16 + 4 + v;
    for (int v = 0; v < 16; ++v) {
        tabelle[static_cast<std::size_t>(8 + v)] = 24 + (v & 7);
        tabelle[static_cast<std::size_t>(24 + v)] = 16 + (v & 7);
    }
    tabelle[24 + 9] = 8;  // value 9 is transparent: the background shows
    enum quelle { keine, x28_1, m29_1 };
    struct fall {
        const char* name;
        int modus, stufe, tabelle_aus;
        bool global;
        std::array<int, 8> farbe;  // palette index of screen columns 0..7 of line 0
    } faelle[] = {
        {"four colours, own numbers", 1, level_35, keine, false, {0, 1, 3, 0, 2, 3, 1, 2}},
        {"four colours, X/28/1", 1, level_35, x28_1, false, {34, 35, 37, 34, 36, 37, 35, 36}},
        {"sixteen colours, own numbers", 2, level_35, keine, false, {0, 1, 3, 4, 6, 7, 21, 22}},
        {"sixteen colours, X/28/1", 2, level_35, x28_1, false, {30, 31, 33, 34, 36, 37, hg, 32}},
        {"sixteen colours, global table", 2, level_35, x28_1, true, {40, 41, 43, 44, 46, 47, 41, 42}},
        {"sixteen colours, M/29/1", 2, level_35, m29_1, false, {30, 31, 33, 34, 36, 37, hg, 32}},
        {"6 x 5 pixels", 3, level_35, keine, false, {0, 0, 1, 2, 3, 3, 4, 5}},
        {"four colours at level 2.5", 1, level_25, keine, false, {hg, hg, hg, hg, hg, hg, hg, hg}},
        {"6 x 5 pixels at level 2.5", 3, level_25, keine, false, {hg, hg, hg, hg, hg, hg, hg, hg}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        store::magazine_zuruecksetzen(p->caches.magazine);
        bauer::seitendatei drcs(kopf_fuer(0x1A5));
        std::vector<bauer::drcs_einheit> einheiten;
        if (f.modus == 3) {
            einheiten.push_back(bauer::drcs_einheit_6x5(werte_6x5));
            drcs.x28(3, bauer::drcs_modi_tripel(5, {0, 0, 3}));
        } else {
            einheiten = bauer::drcs_ebenen(werte, f.modus == 1 ? 2 : 4);
            drcs.x28(3, f.modus == 1 ? bauer::drcs_modi_tripel(5, {0, 0, 1, 14})
                                     : bauer::drcs_modi_tripel(5, {0, 0, 2, 14, 14, 14}));
        }
        bauer::drcs_zeilen(drcs, einheiten, 2);
        lesen(drcs, f.stufe);
        if (f.tabelle_aus == m29_1) {
            bauer::seitendatei vorher(kopf_fuer(0x151));
            vorher.m29(1, bauer::drcs_farben_tripel(tabelle));
            lesen(vorher, f.stufe);
        }
        // X/27/4 triplets 5 and 7 both link page 1A5.
        const int link = 5 << 6 | 0xA << 14;
        bauer::seitendatei d(kopf_fuer(0x150));
        d.x27(4, {0, 0, 0, 0, link, 0, link});
        if (f.tabelle_aus == x28_1) d.x28(1, bauer::drcs_farben_tripel(tabelle));
        d.x26(0, {ap(10, 5), tripel(10, 0x03, hg), tripel(10, 0x0D, (f.global ? 0 : 0x40) | 2)});
        lesen(d, f.stufe);
        for (int s = 0; s < 8; ++s) EXPECT_EQ(punkt(10, 5, s, 0), pal(f.farbe[static_cast<std::size_t>(s)])) << s;
        // Line 1 is all value 15, a colour other than the background in every mode.
        EXPECT_EQ(punkt(10, 5, 0, 1) != pal(hg), f.stufe == level_35);
    }
}

// Enhancement characters flash with their cell: slow flash hides in phases 3-5, the
// adjacent-CLUT flash swaps the foreground for the same entry of CLUT 1 there.
TEST_F(Z, BlinkendeZeichen) {
    struct fall {
        const char* name;
        int blinken;
        int phase;
        int farbe;  // palette index of the glyph line; 0 hidden
    } faelle[] = {
        {"slow, phase 0", 1, 0, 7},   {"slow, phase 2", 1, 2, 7},    {"slow, phase 3", 1, 3, 0},
        {"slow, phase 5", 1, 5, 0},   {"inverted, phase 0", 2, 0, 0}, {"inverted, phase 4", 2, 4, 7},
        {"adjacent CLUT, phase 1", 3, 1, 7}, {"adjacent CLUT, phase 4", 3, 4, 27},
        {"fast phase 1, phase 1", 5, 1, 0},  {"fast phase 1, phase 3", 5, 3, 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        lesen(seite_mit({ap(10, 5), tripel(10, 0x07, f.blinken), tripel(10, 0x0F, 0x23)}), level_25, 2);
        ASSERT_TRUE(p->anzeige.blink_aktiv);
        p->anzeige.blink_phase = (f.phase + 5) % 6;  // the driver advances it by one
        zeigen(0, 3);
        ASSERT_EQ(p->anzeige.blink_phase, f.phase);
        EXPECT_TRUE(linie(10, 5, zeile_g2, f.farbe));
    }
}

// A Modified G0 and G2 Character Set Designation changes the sets of the G0 and G2
// characters placed after it in its row, and only there.
TEST_F(Z, BezeichnungFuerDenRestDerZeile) {
    for (const char* name : {"KestrinCyrillic2G0G1", "KestrinCyrillicG2"}) schrift_legen(name, 9);
    for (const int stufe : {level_25, level_35}) {
        SCOPED_TRACE(stufe);
        // Code 0x24: Cyrillic 2 (Russian/Bulgarian) with the Cyrillic G2 set.
        lesen(seite_mit({ap(10, 5), tripel(10, 0x09, 'A'), tripel(12, 0x08, 0x24), tripel(14, 0x09, 'A'),
                         tripel(16, 0x0F, 0x23), ap(14, 6), tripel(14, 0x09, 'A')}),
              stufe);
        EXPECT_TRUE(linie(10, 5, zeile_g0g1));
        EXPECT_TRUE(linie(14, 5, zeile_kyrillisch));
        EXPECT_FALSE(linie(14, 5, zeile_g0g1));
        EXPECT_TRUE(linie(16, 5, zeile_kyrillisch));
        EXPECT_TRUE(linie(14, 6, zeile_g0g1));
        EXPECT_FALSE(linie(14, 6, zeile_kyrillisch));
    }
}

// Object definition pages flash like other pages: the flash timer starts for them,
// and the flash redraws take the object data again.
TEST_F(Z, ObjektseitenBlinken) {
    bauer::seitendatei d(kopf_fuer(0x1EE));
    bauer::darstellung pop;
    pop.seitenfunktion = 2;  // public object page
    d.x28(0, bauer::darstellung_tripel(pop));
    const std::array<int, 13> daten = {ap(10, 5), tripel(10, 0x07, 1), tripel(10, 0x0F, 0x23), ap(12, 6),
                                       tripel(12, 0x0F, 0x23), fuell_tripel, fuell_tripel, fuell_tripel,
                                       fuell_tripel, fuell_tripel, fuell_tripel, fuell_tripel, fuell_tripel};
    d.tripel_paket(3, 0, daten);
    lesen(d, level_25, 2);
    ASSERT_TRUE(p->seite.art.objekt_seite);
    ASSERT_TRUE(p->anzeige.blink_aktiv);
    for (const int phase : {0, 3}) {
        SCOPED_TRACE(phase);
        p->anzeige.blink_phase = (phase + 5) % 6;  // the driver advances it by one
        zeigen(0, 3);
        EXPECT_TRUE(linie(10, 5, zeile_g2, phase < 3 ? 7 : 0));
        EXPECT_TRUE(linie(12, 6, zeile_g2));  // steady
    }
}

// Cells the level 1 pass never composes (rows past the page's last, side-panel
// columns) are steady for the characters placed on them unless an enhancement
// makes them flash, also while other cells of the page flash.
TEST_F(Z, ZeichenAusserhalbDerSeiteBlinkenNurAufAnweisung) {
    struct fall {
        const char* name;
        std::vector<int> tripel_werte;
        bool panel;
        int spalte, zeile;
        bool blinkt;
    } faelle[] = {
        {"in the composed rows", {ap(10, 5), tripel(10, 0x0F, 0x23)}, false, 10, 5, false},
        {"past the last row", {ap(10, 10), tripel(10, 0x0F, 0x23)}, false, 10, 10, false},
        {"in the left side panel", {ap(0, 5), tripel(zeile_adresse(0) + 1, 0x10, 60), tripel(0, 0x0F, 0x23)}, true, -12, 6,
         false},
        {"past the last row, told to flash", {ap(10, 10), tripel(10, 0x07, 1), tripel(10, 0x0F, 0x23)}, false, 10, 10, true},
    };
    for (const auto& f : faelle) {
        bauer::seitendatei d(kopf_fuer(0x150));
        d.zeile(1, "\x08" "blinkt");
        d.zeile(6, "bis Zeile 6");
        std::array<int, 13> t{};
        t.fill(bauer::fuell_tripel);
        std::copy(f.tripel_werte.begin(), f.tripel_werte.end(), t.begin());
        d.x26(0, t);
        if (f.panel) {
            bauer::darstellung x28;
            x28.panel_links = true;  // 16 columns
            d.x28(0, bauer::darstellung_tripel(x28));
        }
        lesen(d, level_25, 2);
        ASSERT_TRUE(p->anzeige.blink_aktiv);
        for (const int phase : {0, 2, 3, 5}) {
            SCOPED_TRACE(testing::Message() << f.name << ", phase " << phase);
            p->anzeige.blink_phase = (phase + 5) % 6;  // the driver advances it by one
            zeigen(0, 3);
            EXPECT_EQ(linie(f.spalte, f.zeile, zeile_g2), !f.blinkt || phase < 3);
        }
    }
}

// A flash redraw repaints flashing cells in the colours of the full draw: the row
// colour that X/26 gave them stays behind them in every phase.
TEST_F(Z, BlinkenBehaeltDieZeilenfarbe) {
    bauer::darstellung x28;
    x28.schwarzersatz = true;
    bauer::seitendatei d(kopf_fuer(0x150));
    d.zeile(5, "\x08" "Blinkt");
    d.x26(0, {tripel(zeile_adresse(5), 0x01, 4)});  // full row colour blue, this row only
    d.x28(0, bauer::darstellung_tripel(x28));
    lesen(d, level_25, 2);
    ASSERT_TRUE(p->anzeige.blink_aktiv);
    ASSERT_EQ(punkt(3, 5, 0, 9), pal(4));
    for (int tick = 0; tick < 6; ++tick) {
        zeigen(0, 3);
        EXPECT_EQ(punkt(3, 5, 0, 9), pal(4)) << "phase " << p->anzeige.blink_phase;
    }
}

// Double-width characters of objects: written at every other column each shows at
// its place; one placed on the right half of the character before it does not show.
TEST_F(Z, DoppeltBreiteZeichenInObjekten) {
    struct fall {
        const char* name;
        int typ;
        int start;                   // the invoking column
        std::vector<int> spalten;    // where the object places its characters, from there
        std::vector<int> sichtbar;   // page columns whose glyph row shows a line
        std::vector<int> unsichtbar;
    } faelle[] = {
        {"active, every other column", 1, 10, {0, 2, 4}, {10, 11, 12, 13, 14, 15}, {16}},
        {"adaptive, every other column", 2, 10, {0, 2, 4}, {10, 11, 12, 13, 14, 15}, {16}},
        {"passive, every other column", 3, 10, {0, 2, 4}, {10, 11, 12, 13, 14, 15}, {16}},
        {"active, next column hidden", 1, 10, {0, 1}, {10, 11}, {12}},
        {"passive, next column hidden", 3, 10, {0, 1}, {10, 11}, {12}},
        // Column 39 draws at normal width and covers no side-panel column.
        {"active, column 39", 1, 39, {0, 1}, {39, 40}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::seitendatei d(kopf_fuer(0x150));
        d.zeile(6, "bis Zeile 6");
        d.x26(0, {ap(f.start, 5), tripel(40, 0x10 + f.typ, 0x10), tripel(63, 0x1F, 0)});
        std::array<int, 13> koerper;
        koerper.fill(fuell_tripel);
        std::size_t t = 0;
        koerper[t++] = tripel(56, 0x14 + f.typ, 0);
        koerper[t++] = tripel(0, 0x0C, 0x40);
        for (int c : f.spalten) koerper[t++] = tripel(c, 0x0F, 0x23);
        koerper[t] = tripel(63, 0x1F, 0);
        d.x26(1, koerper);
        lesen(d, level_25);
        for (int c : f.sichtbar) EXPECT_TRUE(linie(c, 5, zeile_g2)) << c;
        for (int c : f.unsichtbar) EXPECT_FALSE(linie(c, 5, zeile_g2)) << c;
    }
}

// Priority: where a later pass placed a character, an earlier one does not draw over
// it, whatever the order of the triplets: a passive object's character beats an active
// one's, the page's own character an active one's, an adaptive one's the page's.
TEST_F(Z, VorrangDerZeichenquellen) {
    bauer::seitendatei d(kopf_fuer(0x150));
    d.zeile(8, "bis Zeile 8");
    d.x26(0, {ap(12, 5), tripel(12, 0x12, 'E'), ap(10, 5), tripel(40, 0x13, 0x20), ap(10, 5), tripel(40, 0x11, 0x10),
              ap(10, 8), tripel(40, 0x12, 0x30), ap(10, 8), tripel(10, 0x12, 'E'), tripel(63, 0x1F, 0)});
    d.x26(1, {tripel(56, 0x15, 0), tripel(0, 0x0F, 0x23), tripel(2, 0x0F, 0x23), tripel(4, 0x0F, 0x23),
              tripel(63, 0x1F, 0)});
    d.x26(2, {tripel(56, 0x17, 0), tripel(0, 0x02, 0x30), tripel(63, 0x1F, 0)});
    d.x26(3, {tripel(56, 0x16, 0), tripel(0, 0x02, 0x30), tripel(63, 0x1F, 0)});
    lesen(d, level_25);
    EXPECT_TRUE(linie(10, 8, zeile_g3));
    EXPECT_FALSE(linie(10, 8, zeile_diakritik));
    EXPECT_TRUE(linie(10, 5, zeile_g3));
    EXPECT_FALSE(linie(10, 5, zeile_g2));
    EXPECT_TRUE(linie(12, 5, zeile_diakritik));
    EXPECT_FALSE(linie(12, 5, zeile_g2));
    EXPECT_TRUE(linie(14, 5, zeile_g2));
}

// Sizes inside an active object follow the latest change of a size mark: the object
// asks for normal size, a Double Height code further on in the row wins from there.
TEST_F(Z, GroessengedaechtnisImAktivenObjekt) {
    // G2 glyphs of the double-height fonts draw their line in the lower row.
    for (const bool breit : {false, true}) {
        auto s = std::make_unique<render::schrift>();
        s->breite = breit ? 16 : 8;
        s->hoehe = 20;
        for (int c = 0x21; c < 256; ++c) {
            s->vorhanden[static_cast<std::size_t>(c)] = true;
            s->zeilen[static_cast<std::size_t>(c)][10 + zeile_g2] = breit ? 0xFFFF : 0xFF;
        }
        p->bild.schriften.geladen[render::schrift_dateiname(breit ? "KestrinLatinG2 breit" : "KestrinLatinG2", 18)] =
            std::move(s);
    }
    bauer::seitendatei d(kopf_fuer(0x150));
    d.zeile(5, "              \x0D");
    d.zeile(6, "bis Zeile 6");
    d.x26(0, {ap(10, 5), tripel(40, 0x11, 0x10), tripel(63, 0x1F, 0)});
    d.x26(1, {tripel(56, 0x15, 0), tripel(0, 0x0C, 0x00), tripel(0, 0x0F, 0x23), tripel(6, 0x0F, 0x23),
              tripel(8, 0x0F, 0x23), tripel(63, 0x1F, 0)});
    lesen(d, level_25);
    EXPECT_TRUE(linie(10, 5, zeile_g2));
    EXPECT_FALSE(linie(10, 5, 10 + zeile_g2));
    for (const int c : {16, 18}) {
        EXPECT_TRUE(linie(c, 5, 10 + zeile_g2)) << c;
        EXPECT_FALSE(linie(c, 5, zeile_g2)) << c;
    }
}

// Incremental flash counts the flashing characters of a run: of three neighbours,
// exactly one shows in each phase, and the one shown moves on from phase to phase.
TEST_F(Z, InkrementellesBlinkenZaehltDieZeichen) {
    lesen(seite_mit({ap(10, 5), tripel(10, 0x07, 17), tripel(10, 0x0F, 0x23), tripel(11, 0x0F, 0x23),
                     tripel(12, 0x0F, 0x23)}),
          level_25, 2);
    ASSERT_TRUE(p->anzeige.blink_aktiv);
    std::vector<int> gezeigt;
    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        p->anzeige.blink_phase = (phase + 5) % 6;  // the driver advances it by one
        zeigen(0, 3);
        std::vector<int> an;
        for (int c = 10; c <= 12; ++c)
            if (linie(c, 5, zeile_g2)) an.push_back(c);
        ASSERT_EQ(an.size(), 1u);
        gezeigt.push_back(an[0]);
    }
    EXPECT_NE(gezeigt[0], gezeigt[1]);
    EXPECT_NE(gezeigt[1], gezeigt[2]);
    EXPECT_NE(gezeigt[0], gezeigt[2]);
}

}  // namespace
}  // namespace orvendo::test

namespace orvendo::test {
namespace {

// Which DRCS page a character comes from: the X/27/4-5 links when the page has them,
// bit 6 of the data choosing the page's own over the global one; else the link the
// magazine organisation table names for this page.
TEST(DrcsSeite, VerknuepfungNachQuelle) {
    struct fall {
        const char* name;
        bool komposit;
        int daten;
        int mot_eintrag;  // mot_drcs of page 2 12
        int erwartet;
    } faelle[] = {
        {"X/27/4, page's own", true, 0x45, 3, 0x2A5},
        {"X/27/4, global", true, 0x05, 3, 0x2B0},
        {"MOT link 3", false, 0x45, 3, 0x2C3},
        {"MOT link 9", false, 0x05, 9, 0x2A5},
        {"MOT entry out of range", false, 0x05, 12, 0},
    };
    fake_oberflaeche ui;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = std::make_unique<programm>(ui);
        p->seite.kopf.magazin = 2;
        p->seite.kopf.seitennummer = 0x212;
        p->seite.art.komposit_da = f.komposit;
        auto& links = p->caches.drcs_links[2];
        links[3] = 0x2C3;
        links[8] = 0x2B0;
        links[9] = 0x2A5;
        p->caches.mot_drcs[2 * 100 + 12] = f.mot_eintrag;
        EXPECT_EQ(compose::drcs_seite(p->seite, p->caches, f.daten), f.erwartet);
    }
}

// Double width from X/26 on the page: 16 pixels from the wide font, except in column
// 39, where the character keeps the normal width.
TEST_F(Z, DoppeltBreitAusserInSpalte39) {
    lesen(seite_mit({ap(10, 5), tripel(10, 0x0C, 0x40), tripel(10, 0x0F, 0x23), ap(39, 7), tripel(39, 0x0C, 0x40),
                     tripel(39, 0x0F, 0x23)}),
          level_25);
    EXPECT_TRUE(linie(10, 5, zeile_g2));
    EXPECT_TRUE(linie(11, 5, zeile_g2));
    EXPECT_TRUE(linie(39, 7, zeile_g2));
    EXPECT_NE(punkt(40, 7, 0, zeile_g2), pal(7));
}

}  // namespace
}  // namespace orvendo::test

namespace orvendo::test {
namespace {

// At level 1.5 every row triplet only sets the active row from its address: an
// Origin Modifier moves nothing, an invoked object is not followed.
TEST_F(Z, Stufe15KenntNurZeilenadressen) {
    struct fall {
        int stufe;
        int spalte, zeile;  // where the G2 character lands
    } faelle[] = {{level_15, 4, 3}, {level_25, 6, 8}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stufe);
        // Origin Modifier at row address 43: offset (2, 3) from (4, 5), or row 3 at level 1.5.
        lesen(seite_mit({ap(4, 5), tripel(zeile_adresse(3), 0x10, 2), tripel(4, 0x0F, 0x23)}), f.stufe);
        EXPECT_TRUE(linie(f.spalte, f.zeile, zeile_g2));
        const int andere_spalte = f.stufe == level_15 ? 6 : 4, andere_zeile = f.stufe == level_15 ? 8 : 3;
        EXPECT_FALSE(linie(andere_spalte, andere_zeile, zeile_g2));
    }
}

}  // namespace
}  // namespace orvendo::test
