// X/28 and M/29: classification, palette, panels, colours, magazine store.
#include <gtest/gtest.h>

#include "store/x28.hpp"
#include "treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using bauer::darstellung;
using bauer::darstellung_tripel;
using bauer::seitendatei;

struct X28 : treiber_test {};

TEST_F(X28, MagazineStoreFromM29ReachesLaterPagesOfTheMagazine) {
    darstellung m29;
    m29.farben[0] = 0xF00;  // CLUT 2 entry 0
    m29.farben[15] = 0x0AF;
    m29.g0_code = 0x21;     // group 4, option 1
    lesen(seitendatei(kopf_fuer(0x300)).m29(0, darstellung_tripel(m29)), level_25);
    EXPECT_EQ(p->caches.magazine[3].magazin_g0, 0x21);

    lesen(seitendatei(kopf_fuer(0x301)), level_25);
    EXPECT_EQ(p->anzeige.palette[30], rgb(255, 0, 0));
    EXPECT_EQ(p->anzeige.palette[47], rgb(0, 170, 255));
    lesen(seitendatei(kopf_fuer(0x401)), level_25);
    EXPECT_NE(p->anzeige.palette[30], rgb(255, 0, 0));  // another magazine keeps its defaults
}

// What M/29 says for a magazine reaches every later page of it, as far as the level
// shown takes it: levels 1.0 and 1.5 none of it but CLUTs 2 and 3, level 2.5 also the
// panels, the colour table remapping, the screen and row colours and the black
// background substitution, level 3.5 also CLUTs 0 and 1.
TEST_F(X28, MagazineDefaultsFromM29ReachTheNextPageAtEachLevel) {
    darstellung m29;
    m29.panel_links = m29.panel_rechts = true;
    m29.panel_spalten = 4;  // left 4, right 12
    m29.bildfarbe = 12;     // CLUT 1 entry 4: palette 24
    m29.zeilenfarbe = 13;   // CLUT 1 entry 5: palette 25
    m29.schwarzersatz = true;
    m29.umbelegung = 7;     // foregrounds from CLUT 2, backgrounds from CLUT 3
    darstellung m29_clut01 = m29, m29_clut23 = m29;
    m29_clut01.farben[1] = 0x123;  // CLUT 0 entry 1, from M/29/4
    m29_clut23.farben[0] = 0x456;  // CLUT 2 entry 0, from M/29/0

    struct fall {
        int level_300, level_301;  // level at which page 300 was read, page 301 shown
        bool seitenwerte, clut01;
    } faelle[] = {
        {level_35, level_10, false, false}, {level_35, level_15, false, false}, {level_35, level_25, true, false},
        {level_35, level_35, true, true},   {level_25, level_25, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "page 300 at " << f.level_300 << ", page 301 at " << f.level_301);
        store::magazine_zuruecksetzen(p->caches.magazine);
        // M/29/4 first: at level 3.5 it defines CLUTs 0 and 1 only before an M/29/0.
        lesen(seitendatei(kopf_fuer(0x300)).m29(4, darstellung_tripel(m29_clut01)).m29(0, darstellung_tripel(m29_clut23)),
              f.level_300);
        lesen(seitendatei(kopf_fuer(0x301)).zeile(3, "\x01" "A\x04\x1d\x07x\x1cy"), f.level_301);

        const auto& w = p->seite.werte;
        EXPECT_EQ(w.panel_links, f.seitenwerte);
        EXPECT_EQ(w.panel_rechts, f.seitenwerte);
        EXPECT_EQ(w.panel_spalten, f.seitenwerte ? 4 : 8);
        EXPECT_EQ(w.vg_basis, f.seitenwerte ? 30 : 0);
        EXPECT_EQ(w.hg_basis, f.seitenwerte ? 40 : 0);
        EXPECT_EQ(w.bildfarbe, f.seitenwerte ? 24 : 0);
        EXPECT_EQ(w.zeilenfarbe_vorgabe, f.seitenwerte ? 25 : 0);
        EXPECT_EQ(w.schwarzersatz, f.seitenwerte ? 1 : 0);

        // The page drawn with them: remapped foreground, the row colour, and the row
        // colour behind Black Background.
        const auto& z = p->zellen;
        EXPECT_EQ(z.vordergrund(2, 3), f.seitenwerte ? 31 : 1);
        EXPECT_EQ(z.zeilenfarbe[3], f.seitenwerte ? 25 : 0);
        EXPECT_EQ(z.hintergrund(5, 3), f.seitenwerte ? 44 : 4);
        EXPECT_EQ(z.hintergrund(7, 3), f.seitenwerte ? 25 : 0);

        EXPECT_EQ(p->anzeige.palette[30], farbe_12bit(0x456)) << "CLUT 2 at every level";
        EXPECT_EQ(p->anzeige.palette[1], f.clut01 ? farbe_12bit(0x123) : farbe_12bit(0xF00));
    }
}

TEST_F(X28, Level15ClassifiesButTakesNoPresentationData) {
    darstellung x;
    x.seitenfunktion = 6;  // magazine organisation table
    x.seitenkodierung = 1;
    x.g0_code = 0x01;
    x.panel_links = true;
    x.farben[0] = 0xF00;
    x.umbelegung = 7;
    lesen(seitendatei(kopf_fuer(0x100)).x28(0, darstellung_tripel(x)), level_15);
    const auto& s = p->seite;
    EXPECT_TRUE(s.art.mot_seite);
    EXPECT_EQ(s.bez.g0_code, 0);
    EXPECT_EQ(s.werte.panel_spalten, 8);
    EXPECT_FALSE(s.werte.panel_links);
    EXPECT_EQ(s.werte.vg_basis, 0);
    EXPECT_EQ(p->anzeige.palette[30], p->caches.magazine[1].magazin_clut[16]);
}

TEST_F(X28, DesignationFourRedefinesClut0And1OnlyAtLevel35) {
    darstellung x;
    x.farben[1] = 0x123;
    x.farben[9] = 0xFFF;
    for (int level : {level_25, level_35}) {
        SCOPED_TRACE(level);
        lesen(seitendatei(kopf_fuer(0x100)).x28(4, darstellung_tripel(x)), level);
        EXPECT_EQ(p->anzeige.palette[1] == rgb(17, 34, 51), level == level_35);
        EXPECT_EQ(p->anzeige.palette[21] == rgb(255, 255, 255), level == level_35);
    }
    EXPECT_EQ(p->anzeige.palette[1], rgb(17, 34, 51));
}

TEST_F(X28, PanelsColoursAndRemapping) {
    struct fall {
        const char* name;
        bool links, rechts;
        int spalten, erwartet;
    } faelle[] = {
        {"left only, 0 columns", true, false, 0, 16}, {"both, 0 columns", true, true, 0, 0},
        {"none, 0 columns", false, false, 0, 8},      {"left, 5 columns", true, false, 5, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        darstellung x;
        x.panel_links = f.links;
        x.panel_rechts = f.rechts;
        x.panel_spalten = f.spalten;
        x.zeilenfarbe = 13;  // CLUT 1 entry 5
        x.bildfarbe = 26;    // CLUT 3 entry 2
        x.schwarzersatz = true;
        x.umbelegung = 7;
        lesen(seitendatei(kopf_fuer(0x100)).x28(0, darstellung_tripel(x)), level_25);
        const auto& w = p->seite.werte;
        EXPECT_EQ(w.panel_spalten, f.erwartet);
        EXPECT_EQ(w.panel_links, f.links);
        EXPECT_EQ(w.panel_rechts, f.rechts);
        EXPECT_EQ(w.zeilenfarbe_vorgabe, 25);
        EXPECT_EQ(w.bildfarbe, 42);
        EXPECT_EQ(w.schwarzersatz, 1);
        EXPECT_EQ(w.vg_basis, 30);
        EXPECT_EQ(w.hg_basis, 40);
        EXPECT_TRUE(p->seite.bez.x28_quelle);
    }
}

TEST_F(X28, EverySixteenColoursLandInThePalette) {
    darstellung x;
    for (int i = 0; i < 16; ++i) x.farben[i] = (i << 8) | ((15 - i) << 4) | ((i * 7) & 15);
    lesen(seitendatei(kopf_fuer(0x100)).x28(0, darstellung_tripel(x)), level_25);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const auto& c = p->seite.werte.farben[i];
        EXPECT_EQ(c[0], 17 * i);
        EXPECT_EQ(c[1], 17 * (15 - i));
        EXPECT_EQ(c[2], 17 * ((i * 7) & 15));
        EXPECT_EQ(p->anzeige.palette[i < 8 ? 30 + i : 32 + i], rgb(c[0], c[1], c[2]));
    }
}

TEST_F(X28, FullWhiteIsTheSameFromEveryColourSource) {
    // A redefined colour table, the level 1 colours and the default tables widen
    // the 4-bit channels alike: F is 255, 7 is 119.
    darstellung x;
    x.farben[7] = 0xFFF;   // CLUT 2 entry 7
    x.farben[9] = 0x777;   // CLUT 3 entry 1
    lesen(seitendatei(kopf_fuer(0x100)).x28(0, darstellung_tripel(x)), level_25);
    EXPECT_EQ(p->anzeige.palette[37], rgb(255, 255, 255));
    EXPECT_EQ(p->anzeige.palette[37], p->anzeige.palette[7]);
    EXPECT_EQ(p->anzeige.palette[41], rgb(119, 119, 119));
    EXPECT_EQ(p->anzeige.palette[41], p->anzeige.palette[27]) << "half-intensity white of CLUT 1";
    lesen(seitendatei(kopf_fuer(0x100)), level_35);
    EXPECT_EQ(p->anzeige.palette[7], rgb(255, 255, 255));
    EXPECT_EQ(p->anzeige.palette[30], rgb(255, 0, 85)) << "default CLUT 2 entry 0 is F05";
}

TEST_F(X28, ClassificationByPageFunction) {
    struct fall {
        const char* name;
        int seite, funktion, kodierung, g0;
        bool objekt, mot, top;
        int drcs;
        bool genommen;
    } faelle[] = {
        {"basic page on 1FE clears MOT", 0x1FE, 0, 0, 0, false, false, false, 0, true},
        {"object page", 0x1A0, 2, 1, 0, true, false, false, 0, true},
        {"DRCS page", 0x1A0, 4, 1, 0, false, false, false, 9876, true},
        {"MOT", 0x1A0, 6, 1, 0, false, true, false, 0, true},
        {"TOP", 0x1A0, 9, 1, 0, false, false, true, 0, true},
        {"function 7 changes nothing", 0x1FE, 7, 1, 0, false, true, false, 0, true},
        {"coding 0 with set bits clears", 0x1A0, 2, 0, 1, false, false, false, 0, true},
        {"bits 8-13 set: rest ignored", 0x1A0, 2, 1, 2, true, false, false, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        darstellung x;
        x.seitenfunktion = f.funktion;
        x.seitenkodierung = f.kodierung;
        x.g0_code = f.g0;
        x.panel_links = true;
        lesen(seitendatei(kopf_fuer(f.seite)).x28(0, darstellung_tripel(x)), level_25);
        const auto& a = p->seite.art;
        EXPECT_EQ(a.objekt_seite, f.objekt);
        EXPECT_EQ(a.mot_seite, f.mot);
        EXPECT_EQ(a.top_seite, f.top);
        EXPECT_EQ(a.drcs_kennung, f.drcs);
        EXPECT_EQ(p->seite.bez.x28_quelle, f.genommen);
        EXPECT_EQ(p->seite.werte.panel_links, f.genommen);
    }
}

TEST_F(X28, DrcsLikeBytesRemoveTheLeftPanel) {
    // 13 bytes whose low six bits are all 0 or all 1, no 0xFF after the first.
    std::array<std::uint8_t, 40> z{};
    z.fill(0x41);
    for (int i = 0; i < 13; ++i) z[i] = (i % 2) ? 0x7F : 0x40;
    struct fall {
        const char* name;
        int level, spalten;
    } faelle[] = {{"level 2.5", level_25, 0}, {"level 1.5", level_15, 8}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        lesen(seitendatei(kopf_fuer(0x1A0)).roh(2, z), f.level);
        EXPECT_EQ(p->seite.werte.panel_spalten, f.spalten);
    }
    // One byte fewer keeps it.
    z[12] = 0x41;
    lesen(seitendatei(kopf_fuer(0x1A0)).roh(2, z), level_25);
    EXPECT_EQ(p->seite.art.drcs_kennung, 12);
    EXPECT_EQ(p->seite.werte.panel_spalten, 8);
}

TEST_F(X28, DrcsPageKeepsItsMarkWhateverBytesFollow) {
    darstellung x;
    x.seitenfunktion = 4;
    x.seitenkodierung = 1;
    std::array<std::uint8_t, 40> z{};
    z.fill(0xFF);
    lesen(seitendatei(kopf_fuer(0x1FE)).x28(0, darstellung_tripel(x)).roh(3, z), level_35);
    EXPECT_EQ(p->seite.art.drcs_kennung, 9876);
    EXPECT_EQ(p->seite.werte.panel_spalten, 0);
}

// A DRCS link triplet of X/27/4: units in bits 6-9, magazine offset 11-13, tens 14-17.
int drcs_link_tripel(int magazin_bits, int zehner, int einer) { return einer << 6 | magazin_bits << 11 | zehner << 14; }

TEST_F(X28, ADrcsPageIsOneByWhatNamesItNotByItsSolidMosaics) {
    // A quiz page with a hex number: rows of solid mosaics (0x7F) between mosaic
    // colour codes and spaces make far more than 12 DRCS-like bytes.
    std::array<std::uint8_t, 40> quiz{};
    quiz.fill(0x7F);
    quiz[0] = 0x17;
    for (int c = 20; c < 40; ++c) quiz[c] = 0x20;
    // A downloading page: nothing but pattern bytes (bit 6 set, six pattern bits).
    std::array<std::uint8_t, 40> muster{};
    for (int c = 0; c < 40; ++c) muster[c] = (c % 3) ? 0x40 : 0x7F;
    darstellung funktion_null;  // X/28/0 naming a basic page
    struct fall {
        const char* name;
        const std::array<std::uint8_t, 40>* zeile;
        bool x28_funktion_null;
        bool verlinkt;  // another page's X/27/4 names 2B0 as its DRCS page
        int level;
        bool drcs;
    } faelle[] = {
        {"solid mosaics alone", &quiz, false, false, level_25, false},
        {"solid mosaics, named by a link", &quiz, false, true, level_25, true},
        {"pattern bytes alone", &muster, false, false, level_35, true},
        {"pattern bytes, but a page function says basic page", &muster, true, false, level_35, false},
        {"pattern bytes at level 1.5", &muster, false, false, level_15, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p->caches.drcs_ziel.fill(false);
        if (f.verlinkt) {
            std::array<int, 13> t{};
            t.fill(fuell_tripel);
            t[6] = drcs_link_tripel(0, 0xB, 0);  // same magazine, page 2B0
            lesen(seitendatei(kopf_fuer(0x200)).x27(4, t), f.level);
        }
        seitendatei d(kopf_fuer(0x2B0));
        if (f.x28_funktion_null) d.x28(0, darstellung_tripel(funktion_null));
        for (int y = 1; y <= 10; ++y) d.roh(y, *f.zeile);
        lesen(d, f.level);
        EXPECT_EQ(p->seite.art.drcs_kennung > 12, f.drcs) << p->seite.art.drcs_kennung;
        EXPECT_EQ(p->seite.werte.panel_spalten == 0, f.drcs);
    }
}

// An object page is one by its page function, else by what names it one (another
// page's X/27/4 object page link, a MOT), else by the bytes of an all-ones triplet in
// its data; objects exist from level 2.5 on. Its rows keep their bytes as read.
TEST_F(X28, AnObjectPageIsOneByItsFunctionOrWhatNamesIt) {
    struct fall {
        const char* name;
        int funktion;    // X/28/0 page function sent before the rows, -1 none
        bool verlinkt;   // page 200's X/27/4 names 2A7 as its object page
        bool marke;      // a row holds 74 7F FF (an all-ones triplet)
        int level;
        bool objekt;
    } faelle[] = {
        {"nothing says so", -1, false, false, level_25, false},
        {"named by a link", -1, true, false, level_25, true},
        {"named by a link, below level 2.5", -1, true, false, level_15, false},
        {"named by a link, but its function says basic page", 0, true, false, level_25, false},
        {"the all-ones triplet", -1, false, true, level_25, true},
        {"the all-ones triplet, but its function says basic page", 0, false, true, level_25, false},
        {"its function says object page", 2, false, false, level_25, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p->caches.objekt_ziel.fill(false);
        if (f.verlinkt) {
            std::array<int, 13> t{};
            t.fill(fuell_tripel);
            t[2] = drcs_link_tripel(0, 0xA, 7);  // link triplet 3: the page's own object page, 2A7
            lesen(seitendatei(kopf_fuer(0x200)).x27(4, t), level_25);
        }
        seitendatei d(kopf_fuer(0x2A7));
        if (f.funktion >= 0) {
            darstellung x;
            x.seitenfunktion = f.funktion;
            d.x28(0, darstellung_tripel(x));
        }
        std::array<std::uint8_t, 40> zeile{};
        zeile.fill(0xC1);
        if (f.marke) zeile[10] = 0x74, zeile[11] = 0x7F, zeile[12] = 0xFF;
        d.roh(3, zeile);
        lesen(d, f.level);
        EXPECT_EQ(p->seite.art.objekt_seite, f.objekt);
        EXPECT_EQ(p->seite.zeilen[3][0], f.objekt ? 0xC1 : 0x41);
        if (f.objekt) {
            EXPECT_EQ(p->seite.zeile_bis, 24);
        }
    }
}

TEST_F(X28, TheMotsDrcsPagesCountAsDrcsPages) {
    std::array<std::uint8_t, 40> z21{};
    for (auto& b : z21) b = static_cast<std::uint8_t>(bauer::hamming84_kodieren(0));
    // First DRCS slot of magazine 2: page 2B0.
    z21[0] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(2));
    z21[1] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(0xB));
    z21[2] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(0));
    lesen(seitendatei(kopf_fuer(0x2FE)).roh(21, z21), level_25);
    std::array<std::uint8_t, 40> quiz{};
    quiz.fill(0x7F);
    lesen(seitendatei(kopf_fuer(0x2B0)).roh(1, quiz), level_25);
    EXPECT_EQ(p->seite.art.drcs_kennung, 9876);
    lesen(seitendatei(kopf_fuer(0x2B1)).roh(1, quiz).roh(2, std::array<std::uint8_t, 40>{}), level_25);
    EXPECT_EQ(p->seite.art.drcs_kennung, 0) << "a page the MOT does not name, with control codes in its rows";
}

TEST_F(X28, AnyM29StoresTheCurrentValues) {
    darstellung x;
    x.g0_code = 0x09;  // group 1, option 1
    x.zeilenfarbe = 2;
    lesen(seitendatei(kopf_fuer(0x500)).x28(0, darstellung_tripel(x)).m29(1, {}), level_25);
    const auto& m = p->caches.magazine[5];
    EXPECT_EQ(m.magazin_g0, 0x09);
    EXPECT_EQ(m.magazin_zeilenfarbe, 2);
    EXPECT_EQ(m.magazin_bildfarbe, 0);  // every packet clears the screen colour first
    EXPECT_EQ(m.magazin_panel_spalten, 8);
}

}  // namespace
}  // namespace orvendo::test
