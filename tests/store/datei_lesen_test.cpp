// Reading records into the page store: rows, packets, triplets, row cache.
#include "store/datei_lesen.hpp"

#include <gtest/gtest.h>

#include "store/dateiquelle.hpp"
#include "store/hamming.hpp"
#include "treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using bauer::seitendatei;
using bauer::tripel;

// Feeds built page files to the reader and checks what reaches the page, the display links and the
// row cache. Text rows go into zeilen and the cache, while accepted packets are kept in pakete and
// X/26 also fills the triplet table. The page is filled anew by each read, but the caches live on
// between reads of one test, which the subpage test relies on. Other tests cover the limits:
// levels, packet count, file length, cut records and cache ranges.
struct DateiLesen : treiber_test {};

TEST_F(DateiLesen, RoundTripOfABuiltPage) {
    auto k = kopf_fuer(0x123);
    // The four digits are printed from s4 down to s1, which gives "2A13"; s1 also picks the cache
    // slot, 3 here.
    k.s1 = 3; k.s2 = 1; k.s3 = 0xA; k.s4 = 2;
    k.c5 = true; k.c14 = true;
    k.text = "ORVENDO 123";
    seitendatei d(k);
    d.zeile(1, "\x01" "Rot \x1D" "Hintergrund")
        .zeile(23, "Unten")
        .x26(2, {tripel(40, 0x04, 0), tripel(5, 0x20, 0x41)})
        .links({0x124, 0x200, 0x8FF, 0x1F0, 0x555, 0x100}, false);
    lesen(d);

    const auto& s = p->seite;
    EXPECT_EQ(s.kopf.seitennummer, 0x123);
    EXPECT_EQ(s.kopf.tafel_nummer, "123");
    EXPECT_EQ(s.kopf.unterseite_code, "2A13");
    EXPECT_TRUE(s.kopf.eilmeldung);
    EXPECT_FALSE(s.kopf.untertitel);
    EXPECT_EQ(std::string(s.kopf.kopfzeile.begin(), s.kopf.kopfzeile.end()),
              "ORVENDO 123                     ");
    // Seventeen bytes: one control code, "Rot " with its space, a second control code and the
    // eleven letters of "Hintergrund".
    EXPECT_EQ(std::string(s.zeilen[1].begin(), s.zeilen[1].begin() + 17), "\x01Rot \x1DHintergrund");
    EXPECT_EQ(s.zeilen[1][39], 0x20);
    EXPECT_EQ(s.zeilen[2][0], 0x20);  // rows not in the file read as spaces
    EXPECT_EQ(s.zeilen[23][0], 'U');
    // The range covers text rows only; the X/26 and X/27 packets do not widen it.
    EXPECT_EQ(s.zeile_von, 1);
    EXPECT_EQ(s.zeile_bis, 23);
    // Triplets of X/26 with designation d lie in row 21 + d of the table, so designation 2 fills
    // row 23. Places that were not sent hold the fill triplet, as row 21 shows for designation 0.
    EXPECT_EQ(s.tripel[23][0], tripel(40, 0x04, 0));
    EXPECT_EQ(s.tripel[23][1], tripel(5, 0x20, 0x41));
    EXPECT_EQ(s.tripel[23][2], fuell_tripel);
    EXPECT_EQ(s.tripel[21][0], fuell_tripel);
    EXPECT_EQ(s.tripel_ende_satz, 23);
    ASSERT_EQ(s.pakete_anzahl, 2);
    EXPECT_EQ(s.pakete[0][0], 26);
    // The designation byte is kept in its Hamming form and has to be decoded before use.
    EXPECT_EQ(store::hamming84(s.pakete[0][1]), 2);
    EXPECT_EQ(s.pakete[1][0], 27);
    EXPECT_TRUE(s.erweiterung_da);
    EXPECT_EQ(p->anzeige.link_rot, 0x124);
    EXPECT_EQ(p->anzeige.link_gelb, 0x8FF);
    // The index link is the sixth link of the packet; the fifth, 0x555, is passed over.
    EXPECT_EQ(p->anzeige.link_index, 0x100);
    EXPECT_FALSE(s.art.zeile24_zeigen);
    EXPECT_EQ(p->caches.zeilen_cache.lesen(0x123, 3, 1, 0), 0x01);
    EXPECT_EQ(p->caches.zeilen_cache.lesen(0x123, 3, 23, 0), 'U');
}

// A row byte with bit 7 set: pages shown as text read it as a 7-bit character with
// odd parity, whatever their number; pages whose function codes their rows otherwise
// keep it as read. The row cache keeps every byte as read.
TEST_F(DateiLesen, BitSevenOfRowBytesStaysOnlyWhereThePageFunctionDecodesThemOtherwise) {
    struct fall {
        const char* name;
        int seite;
        int funktion;  // X/28/0 page function, -1 none
        int erwartet;
    } faelle[] = {
        {"decimal page 100", 0x100, -1, 0x41},
        {"text page with a hex number, 2A0", 0x2A0, -1, 0x41},
        {"text page with a hex number and a page function", 0x24C, 0, 0x41},
        {"TOP table 1F0", 0x1F0, -1, 0xC1},
        {"magazine organisation table 2FE", 0x2FE, -1, 0xC1},
        {"object page by its page function", 0x2A1, 2, 0xC1},
        {"DRCS page by its page function", 0x2A2, 4, 0xC1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seitendatei d(kopf_fuer(f.seite));
        if (f.funktion >= 0) {
            bauer::darstellung x;
            x.seitenfunktion = f.funktion;
            d.x28(0, bauer::darstellung_tripel(x));
        }
        d.zeile(5, "\xC1");
        lesen(d);
        EXPECT_EQ(p->seite.zeilen[5][0], f.erwartet);
        EXPECT_EQ(p->caches.zeilen_cache.lesen(f.seite, 1, 5, 0), f.seite == 0x100 ? 0x41 : 0xC1);
    }
}

TEST_F(DateiLesen, PacketsAcceptedByLevel) {
    struct fall {
        const char* name;
        int zeile, level;
        bool angenommen;
    } faelle[] = {
        {"X/28 at 1.0 skipped", 28, level_10, false}, {"X/28 at 1.5 stored", 28, level_15, true},
        {"M/29 at 1.5 skipped", 29, level_15, false}, {"M/29 at 2.5 stored", 29, level_25, true},
        {"X/26 at 1.0 stored", 26, level_10, true},   {"X/27 at 1.0 stored", 27, level_10, true},
        {"row 25 dropped", 25, level_35, false},      {"row 31 dropped", 31, level_35, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seitendatei d(kopf_fuer(0x100));
        d.tripel_paket(f.zeile, 1, std::array<int, 13>{});
        lesen(d, f.level);
        EXPECT_EQ(p->seite.pakete_anzahl, f.angenommen ? 1 : 0);
        EXPECT_EQ(p->seite.erweiterung_da, f.angenommen);
        // With no text row read, the range stays at its empty start, from 24 to 0, so a loop over
        // it does nothing.
        EXPECT_EQ(p->seite.zeile_von, 24);
        EXPECT_EQ(p->seite.zeile_bis, 0);
    }
}

TEST_F(DateiLesen, LaterRowsOverwriteAndASecondHeaderPacketIsRowZero) {
    seitendatei d(kopf_fuer(0x100));
    d.zeile(7, "alt").zeile(7, "neu").zeile(0, "Kopf");
    // The second row 7 replaces the first, and the extra row 0 pulls the start of the range down
    // to 0.
    lesen(d);
    EXPECT_EQ(std::string(p->seite.zeilen[7].begin(), p->seite.zeilen[7].begin() + 3), "neu");
    EXPECT_EQ(p->seite.zeilen[0][0], 'K');
    EXPECT_EQ(p->seite.zeile_von, 0);
    EXPECT_EQ(p->seite.zeile_bis, 7);
}

// Subpages 0 and 1 share slot 1; subpage 0 keeps its own rows in slot 0 as well, and
// once a subpage 1 was stored slot 1 is its alone, in whichever order they come.
TEST_F(DateiLesen, SubpageZeroAndOneShareACacheSlot) {
    for (const bool null_zuerst : {true, false}) {
        SCOPED_TRACE(null_zuerst);
        // Each order gets its own page number, because rows cached by the first pass would
        // otherwise still be there in the second.
        const int seite = null_zuerst ? 0x300 : 0x301;
        auto k = kopf_fuer(seite);
        for (const int s1 : null_zuerst ? std::array{0, 1} : std::array{1, 0}) {
            k.s1 = s1;
            lesen(seitendatei(k).zeile(4, s1 == 0 ? "null" : "eins"));
            // As long as no subpage 1 has been stored, slot 1 answers with the rows of subpage 0.
            if (s1 == 0 && null_zuerst) {
                EXPECT_EQ(p->caches.zeilen_cache.lesen(seite, 1, 4, 0), 'n');
            }
        }
        EXPECT_EQ(p->caches.zeilen_cache.lesen(seite, 1, 4, 0), 'e');
        EXPECT_EQ(p->caches.zeilen_cache.lesen(seite, 0, 4, 0), 'n');
    }
}

TEST(ZeilenCache, OneBlockPerPageNumberAndNothingOutside) {
    auto c = std::make_unique<store::zeilen_cache_tafel>();
    const std::array<std::uint8_t, 40> zeile = {'a', 'b'};
    // The highest valid subpage and row, so the bounds themselves are tested as allowed.
    c->zeile_schreiben(0x1F0, 15, 24, zeile);
    c->schreiben(0x1F0, 15, 24, 71, 'z');
    // Each entry breaks one bound: the page number below or above the range, the subpage, or the
    // row. The writes must be dropped and the reads must give 0.
    for (auto [seite, unterseite, y] : {std::array{-1, 1, 1}, {0x900, 1, 1}, {0x100, 16, 1}, {0x100, -1, 1},
                                        {0x100, 1, 25}, {0x100, 1, -1}}) {
        c->zeile_schreiben(seite, unterseite, y, zeile);
        c->schreiben(seite, unterseite, y, 0, 'x');
        EXPECT_EQ(c->lesen(seite, unterseite, y, 0), 0);
    }
    // Blocks are made on the first write to a page, so the rejected writes above must not have
    // left one behind.
    int bloecke = 0;
    for (const auto& b : c->bloecke) bloecke += b != nullptr;
    EXPECT_EQ(bloecke, 1);
    EXPECT_EQ(c->lesen(0x1F0, 15, 24, 1), 'b');
    EXPECT_EQ(c->lesen(0x1F0, 15, 24, 71), 'z');
    EXPECT_EQ(c->lesen(0x1F0, 15, 24, 72), 0);
    // Subpage 14 lies in the existing block but was not written, while page 1F1 has no block at
    // all; both read as 0.
    EXPECT_EQ(c->lesen(0x1F0, 14, 24, 0), 0);
    EXPECT_EQ(c->lesen(0x1F1, 15, 24, 0), 0);
}

TEST_F(DateiLesen, ObjectPageMarksSetTheLastRowTo24) {
    // The three bytes after the first are the coded form of a triplet with all 18 data bits set.
    // On a decimal page bit 7 of row bytes is cleared, so 0xFF becomes 0x7F and the mark is gone.
    const std::uint8_t marke[] = {0x20, 0x74, 0x7F, 0xFF};
    struct fall {
        const char* name;
        int seite;
        bool ueber_x26;
        bool objekt;
    } faelle[] = {
        {"row of a service page", 0x1A0, false, true},
        {"X/26 of a service page", 0x1A0, true, true},
        {"row of a decimal page: bit 7 cleared", 0x150, false, false},
        {"X/26 of a decimal page", 0x150, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seitendatei d(kopf_fuer(f.seite));
        // A packet alone leaves the row range empty, so a blank row 3 is added; the last row is
        // then 3 unless the mark raises it to 24.
        if (f.ueber_x26)
            d.roh(26, marke).zeile(3, "");
        else
            d.roh(3, marke);
        lesen(d, level_10);
        EXPECT_EQ(p->seite.art.objekt_seite, f.objekt);
        EXPECT_EQ(p->seite.zeile_bis, f.objekt ? 24 : 3);
    }
}

TEST_F(DateiLesen, AtMost49PacketsAreKept) {
    seitendatei d(kopf_fuer(0x100));
    // These fill the packet store, so the X/26 packet is number 50 and the links are number 51.
    // Triplet row 26 is where designation 5 would have gone.
    for (int i = 0; i < 49; ++i) d.x27(7, {});
    d.x26(5, {tripel(1, 2, 3)}).links({0x200, 0x300, 0x400, 0x500, 0x600, 0x700});
    lesen(d);
    EXPECT_EQ(p->seite.pakete_anzahl, 49);
    EXPECT_EQ(p->seite.tripel[26][0], fuell_tripel);  // the 50th packet was dropped unread
    EXPECT_FALSE(p->seite.art.fasttext_da);
    EXPECT_EQ(p->anzeige.link_rot, 0x100);
}

// Files are read a block of records at a time; records that straddle blocks, the
// last record of a long file and a cut record after many whole ones must all come
// out as in a file read at once.
TEST_F(DateiLesen, LongFilesAreReadAcrossBlocks) {
    seitendatei lang(kopf_fuer(0x140));
    // Row 6 is last written by i = 989, since 989 % 24 is 5; row 7 gets "Letzte" after the loop.
    for (int i = 0; i < 1000; ++i) lang.zeile(1 + i % 24, std::string("Zeile ") + std::to_string(i));
    lang.zeile(7, "Letzte");
    lesen(lang);
    EXPECT_EQ(std::string(p->seite.zeilen[7].begin(), p->seite.zeilen[7].begin() + 6), "Letzte");
    EXPECT_EQ(std::string(p->seite.zeilen[6].begin(), p->seite.zeilen[6].begin() + 9), "Zeile 989");
    EXPECT_EQ(ui.bild_gezeigt, 1);

    seitendatei abgeschnitten(kopf_fuer(0x141));
    for (int i = 0; i < 1000; ++i) abgeschnitten.zeile(1 + i % 24, "x");
    // Keeps 900 whole records of 45 bytes and 20 bytes of the next.
    abgeschnitten.abschneiden(45 * 900 + 20);
    // The long page above has already counted one picture.
    ui.bild_gezeigt = 0;
    lesen(abgeschnitten);
    EXPECT_EQ(ui.bild_gezeigt, 0);  // the failure rule: nothing drawn
}

// A page holds a few dozen packets; the records after the most a page file is read
// for are not part of it: they neither change the page nor make a cut record at
// the far end a read failure. In memory and from the file alike.
TEST_F(DateiLesen, RecordsAfterThoseAPageCanHoldAreNotRead) {
    seitendatei d(kopf_fuer(0x150));
    // This row must survive: the later row 7 lies behind the limit, which the filler rows of row 8
    // reach first.
    d.zeile(7, "Vorn");
    while (d.bytes().size() < store::saetze_hoechstens * store::satz_laenge) d.zeile(8, "Fuellung");
    d.zeile(7, "Hinten").x26(0, {tripel(1, 2, 3)});
    // Takes ten bytes off the X/26 record, the last one, which lies beyond the limit and so must
    // not count as a failure.
    d.abschneiden(static_cast<int>(d.bytes().size()) - 10);

    lesen(d);
    EXPECT_EQ(ui.bild_gezeigt, 1);
    EXPECT_EQ(std::string(p->seite.zeilen[7].begin(), p->seite.zeilen[7].begin() + 4), "Vorn");
    EXPECT_EQ(p->seite.pakete_anzahl, 0);

    const auto bytes = d.bytes();
    EXPECT_TRUE(store::seite_lesen(p->seite, p->caches, p->anzeige, bytes));
    EXPECT_EQ(std::string(p->seite.zeilen[7].begin(), p->seite.zeilen[7].begin() + 4), "Vorn");
}

TEST_F(DateiLesen, AddressBytesGiveMagazineAndRow) {
    for (int m = 1; m <= 8; ++m)
        for (int y = 0; y < 32; ++y) {
            // The header is the first record of 45 bytes, so the row under test starts at offset
            // 45.
            const auto b = seitendatei(kopf_fuer(m << 8)).roh(y, {}).bytes();
            const auto a = store::adresse_lesen(store::datensatz(b.data() + 45, 45));
            ASSERT_EQ(a.magazin, m);
            ASSERT_EQ(a.zeile, y);
        }
}

}  // namespace
}  // namespace orvendo::test
