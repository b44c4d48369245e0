// Header fields, page kinds by page number, links, DRCS links, MOT tables.
#include <gtest/gtest.h>

#include "treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using bauer::seitendatei;
using bauer::tripel;

// Checks what the header and the linking packets of a page set: its kind, control fields, FastText
// links and the tables that lead to DRCS pages. Each test builds a file, reads it and looks at the
// page, the display or the caches. Display links start afresh with each read, whereas the DRCS
// tables in the caches stay, so the tests preset or reuse them on purpose. In those tables slots 0
// to 7 of a magazine come from its organisation table and slots 8 and 9 from compositional links.
struct Kopf : treiber_test {};

TEST_F(Kopf, PageKindsByPageNumber) {
    // A hexadecimal digit in either place makes a hex page, as 8A9 shows. The cases 1F0 and 1FA
    // count as TOP pages but 1FB does not, and 1FE is the MOT page. loeschen is expected on the
    // hex pages even where the header does not ask for it.
    struct fall {
        int seite;
        const char* text;
        bool hex, top, mot, loeschen;
    } faelle[] = {
        {0x100, "100", false, false, false, false}, {0x1F0, "1F0", true, true, false, true},
        {0x1FA, "1FA", true, true, false, true},    {0x1FB, "1FB", true, false, false, true},
        {0x1FE, "1FE", true, false, true, true},    {0x8A9, "8A9", true, false, false, true},
        {0x899, "899", false, false, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        lesen(seitendatei(kopf_fuer(f.seite)));
        const auto& s = p->seite;
        EXPECT_EQ(s.kopf.tafel_nummer, f.text);
        EXPECT_EQ(s.kopf.seitennummer, f.seite);
        EXPECT_EQ(s.art.hex_seite, f.hex);
        EXPECT_EQ(s.art.top_seite, f.top);
        EXPECT_EQ(s.art.mot_seite, f.mot);
        EXPECT_EQ(s.kopf.loeschen, f.loeschen);
    }
}

TEST_F(Kopf, ControlBitsSubcodeAndSubpageCounter) {
    auto k = kopf_fuer(0x456);
    k.s1 = 2; k.s2 = 1; k.s3 = 0xF; k.s4 = 3;
    k.c4 = true; k.c6 = true; k.c7 = true;
    k.c8 = k.c9 = k.c10 = k.c11 = true;  // read and not used
    lesen(seitendatei(k));
    const auto& h = p->seite.kopf;
    // Printed from s4 down to s1, with s3 = 0xF as the letter F.
    EXPECT_EQ(h.unterseite_code, "3F12");
    EXPECT_EQ(h.kode_s1, 2);
    EXPECT_EQ(h.kode_s2, 1);
    EXPECT_EQ(h.kode_s3, 15);
    EXPECT_EQ(h.kode_s4, 3);
    EXPECT_TRUE(h.loeschen);
    EXPECT_FALSE(h.eilmeldung);
    EXPECT_TRUE(h.untertitel);
    EXPECT_TRUE(h.kopf_unterdrueckt);
    EXPECT_FALSE(ui.lbl1.sichtbar);
    // The counter reads the last two digits of the code as a decimal number, here "12".
    EXPECT_EQ(p->anzeige.unterseite_zaehler, 12);
    EXPECT_EQ(p->anzeige.rotation_takte, 0);

    k.s1 = 0xA; k.c7 = false;  // "0A": reading stops at the letter
    lesen(seitendatei(k));
    // s2 is still 1, so the digits are "1A" and the counter keeps the 1 in front of the letter.
    EXPECT_EQ(p->anzeige.unterseite_zaehler, 1);
    EXPECT_TRUE(ui.lbl1.sichtbar);
}

TEST_F(Kopf, FastTextLinksWithRelativeMagazines) {
    struct fall {
        const char* name;
        int eigene, ziel;
    } faelle[] = {
        {"same magazine", 0x100, 0x1AB},
        {"page 800 to magazine 8", 0x800, 0x812},
        {"magazine 1 to 8", 0x123, 0x899},
        {"magazine 3 to 5", 0x300, 0x5FF},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seitendatei d(kopf_fuer(f.eigene));
        // The builder takes absolute page numbers and the file holds magazines relative to the
        // page's own: from 3 to 5 the bits are 3 xor 5 = 6. The reader has to undo this and give
        // back the same target.
        d.links({f.ziel, 0x200, 0x300, 0x400, 0x777, 0x8FE});
        lesen(d);
        EXPECT_EQ(p->anzeige.link_rot, f.ziel);
        EXPECT_EQ(p->anzeige.link_gruen, 0x200);
        EXPECT_EQ(p->anzeige.link_blau, 0x400);
        EXPECT_EQ(p->anzeige.link_index, 0x8FE);  // link 5, never link 4
        EXPECT_TRUE(p->seite.art.fasttext_da);
        EXPECT_TRUE(p->seite.art.zeile24_zeigen);
        EXPECT_EQ(p->seite.kopf.seitennummer, f.eigene);
    }
}

TEST_F(Kopf, LinksAreResetToPage100ByEveryCall) {
    lesen(seitendatei(kopf_fuer(0x100)).links({0x200, 0x300, 0x400, 0x500, 0x600, 0x700}));
    EXPECT_EQ(p->anzeige.link_rot, 0x200);
    // A page without links must not keep those of the page before; all of them go to 100.
    lesen(seitendatei(kopf_fuer(0x101)));
    for (int l : {p->anzeige.link_rot, p->anzeige.link_gruen, p->anzeige.link_gelb, p->anzeige.link_blau,
                  p->anzeige.link_index})
        EXPECT_EQ(l, 0x100);
    EXPECT_FALSE(p->seite.art.fasttext_da);
}

// DRCS link triplet: units in bits 6-9, magazine bits 11-13, tens 14-17.
int drcs_link(int magazin_bits, int zehner, int einer) { return einer << 6 | magazin_bits << 11 | zehner << 14; }

// The magazine of a DRCS link is sent relative to the page's own, as for the
// FastText links: exclusive-or, with magazine 8 as 0 on both sides.
TEST_F(Kopf, CompositionalLinksGiveTheDrcsPages) {
    struct fall {
        const char* name;
        int seite, d, level;
        bool gelesen;
        // For page 300 the bits 1 give magazine 3 xor 1 = 2 and the bits 2 give 3 xor 2 = 1, hence
        // 212 and 1B0. A result of 0 stands for magazine 8, as with bits 5 on page 500.
        int global_bits, eigene_bits;  // magazine bits of the two links
        int global, eigene;            // global link tens 1 units 2, own link tens B units 0
    } faelle[] = {
        {"X/27/4 at 2.5", 0x300, 4, level_25, true, 1, 2, 0x212, 0x1B0},
        {"X/27/4 at 1.5 ignored", 0x300, 4, level_15, false, 1, 2, 0, 0},
        {"X/27/5 at 2.5 ignored", 0x300, 5, level_25, false, 1, 2, 0, 0},
        {"X/27/5 at 3.5", 0x300, 5, level_35, true, 1, 2, 0x212, 0x1B0},
        {"bits 0 keep the own magazine, bits 3 on magazine 1 give 2", 0x100, 4, level_25, true, 0, 3, 0x112, 0x2B0},
        {"magazine 8 counts as 0", 0x800, 4, level_35, true, 7, 1, 0x712, 0x1B0},
        {"bits equal to the own magazine give magazine 8", 0x500, 4, level_25, true, 5, 0, 0x812, 0x5B0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const int m = f.seite >> 8;
        // Cleared so that a case in which the packet is ignored shows 0, not the links of the case
        // before.
        p->caches.drcs_links[m][8] = p->caches.drcs_links[m][9] = 0;
        seitendatei d(kopf_fuer(f.seite));
        std::array<int, 13> t{};
        // The other triplets carry only filler, so nothing but the fifth and the seventh can
        // supply a link.
        t.fill(fuell_tripel);
        t[4] = drcs_link(f.global_bits, 1, 2);
        t[6] = drcs_link(f.eigene_bits, 0xB, 0);
        d.x27(f.d, t);
        lesen(d, f.level);
        EXPECT_EQ(p->seite.art.komposit_da, f.gelesen);
        EXPECT_EQ(p->caches.drcs_links[m][8], f.global);
        EXPECT_EQ(p->caches.drcs_links[m][9], f.eigene);
    }
}

TEST_F(Kopf, MagazineOrganisationTable) {
    // A start value that none of the entries in the table gives, so slots left untouched can be
    // told apart.
    p->caches.mot_drcs.fill(5);
    std::array<std::uint8_t, 40> z1{}, z21{};
    z1.fill(static_cast<std::uint8_t>(bauer::hamming84_kodieren(0)));
    // The entry for page n of this row stands in column 2n + 1, so page 19 is in column 39. The
    // low three bits are the link: 12 gives 4, and link 0 is sent as 8 because a plain 0 means no
    // entry.
    z1[1] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(8));    // page 00: link 0
    z1[3] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(12));   // page 01: link 4
    z1[39] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(3));   // page 19: link 3
    for (int c = 0; c < 40; ++c) z21[c] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(0));
    const int links[8][3] = {{0, 1, 2}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}, {5, 6, 7}, {6, 7, 8}, {7, 8, 9}, {1, 9, 9}};
    // Each link takes four bytes, magazine, tens and units, with the fourth left at 0.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 3; ++j) z21[4 * i + j] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(links[i][j]));
    seitendatei d(kopf_fuer(0x2FE));
    d.roh(1, z1).roh(21, z21);
    lesen(d);
    const auto& c = p->caches;
    // The index is magazine times 100 plus the page, so 200 to 219 come from row 1 of magazine 2.
    EXPECT_EQ(c.mot_drcs[200], 0);
    EXPECT_EQ(c.mot_drcs[201], 4);
    EXPECT_EQ(c.mot_drcs[202], 5);  // a byte decoding to 0 keeps the old value
    EXPECT_EQ(c.mot_drcs[219], 3);
    EXPECT_EQ(c.mot_drcs[220], 5);  // row 2 not sent
    // Magazine digit 0 stands for 8, so the digits 0, 1, 2 give page 812.
    EXPECT_EQ(c.drcs_links[2][0], 0x812);
    EXPECT_EQ(c.drcs_links[2][1], 0x234);
    EXPECT_EQ(c.drcs_links[2][7], 0x199);

    // With a compositional link on the page every named slot becomes 9.
    std::array<int, 13> t{};
    t.fill(fuell_tripel);
    seitendatei d2(kopf_fuer(0x2FE));
    d2.x27(4, t).roh(1, z1);
    lesen(d2);
    // This slot held 0 after the first read, so the 9 comes from the second. Page 02 has no entry
    // and keeps its 5 here too.
    EXPECT_EQ(c.mot_drcs[200], 9);
    EXPECT_EQ(c.mot_drcs[202], 5);
}

}  // namespace
}  // namespace orvendo::test
