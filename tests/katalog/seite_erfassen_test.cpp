// The catalogue's reading of page files: the text a person would read on screen,
// with national characters and diacritics, mosaics left out.
#include "katalog/seite_erfassen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "seitenbauer/seitenbauer.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace orvendo::katalog {
namespace {

namespace fs = std::filesystem;
using bauer::seitendatei;
using bauer::tripel;

// Triplet that moves the active position to column c of row r. Rows 1 to 23 use addresses 41 to
// 63; row 24 takes 40, because 64 would not fit the six-bit address field. ap(1, 5) therefore
// gives address 45 with data 1.
constexpr int ap(int c, int r) { return tripel(r == 24 ? 40 : 40 + r, 0x04, c); }

bauer::kopf kopf_fuer(int seite, const std::string& text = "ORVENDO  Mo 17.03.  16:37:05") {
    bauer::kopf k;
    k.seitennummer = seite;
    k.text = text;
    return k;
}

// A test on this fixture writes into a folder of its own, while leser serves all reads made
// through lesen(). The test of folder defaults makes readers of its own instead, because there it
// matters what a reader has read before.
struct seite_erfassen_test : ::testing::Test {
    fs::path ordner;
    seiten_leser leser{ORVENDO_FONTS_DIR};

    void SetUp() override {
        std::string name = std::string("orvendo_erfassen_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
#ifndef _WIN32
        // Two runs of the same test at the same time would otherwise share a folder, and the first
        // to finish would delete the other's files.
        name += "_" + std::to_string(::getpid());
#endif
        ordner = fs::temp_directory_path() / name;
        fs::create_directories(ordner);
    }
    void TearDown() override {
        // The overload with an error code does not throw when a file cannot be removed, so
        // leftovers do not fail the test.
        std::error_code ec;
        fs::remove_all(ordner, ec);
    }
    // Goes through a real file. Cases that keep the default name reuse one path and one reader, so
    // the result has to come from the file as it is now, not from an earlier read.
    seiten_daten lesen(const seitendatei& d, const std::string& name = "seite.htt") {
        bauer::datei_schreiben(ordner / name, d);
        return leser.lesen((ordner / name).string());
    }
};

TEST_F(seite_erfassen_test, RowsAsTheyReadOnScreen) {
    struct fall {
        const char* name;
        std::function<seitendatei()> seite;
        std::vector<std::pair<int, std::string>> zeilen;  // row 1..24, text
    };
    // A hex escape swallows the hex digits that follow it, so text directly after one must not
    // begin with 0-9 or A-F: HOCH and Wetter can stand there, DANACH could not.
    const fall faelle[] = {
        {"German national option",
         [] {
             auto k = kopf_fuer(0x100);
             k.c14 = true;
             return seitendatei(k).zeile(3, "M}ller gr|~t");
         },
         {{3, "Müller größt"}}},
        {"French national option",
         [] {
             auto k = kopf_fuer(0x100);
             k.c12 = true;
             return seitendatei(k).zeile(3, "#lection pr#sidentielle");
         },
         {{3, "élection présidentielle"}}},
        {"diacritical mark placed by an enhancement triplet",
         [] {
             // Mode 0x12 sets the letter in its data with an acute accent at the active position,
             // here over the plain E in column 1. The row gives it as the letter followed by the
             // combining mark U+0301, not as one precomposed character.
             return seitendatei(kopf_fuer(0x100)).zeile(5, " Election").x26(0, {ap(1, 5), tripel(1, 0x12, 'E')});
         },
         {{5, " E\u0301lection"}}},
        {"double height read once",
         [] { return seitendatei(kopf_fuer(0x100)).zeile(3, "\x0dHOCH").zeile(4, "UNTEN").zeile(5, "DANACH"); },
         {{3, " HOCH"}, {4, ""}, {5, "DANACH"}}},
        {"mosaics left out, the text beside them kept",
         [] { return seitendatei(kopf_fuer(0x100)).zeile(2, "\x17\x7f\x7f\x7f\x07Wetter\x17\x7f"); },
         {{2, "     Wetter"}}},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const seiten_daten d = lesen(f.seite());
        EXPECT_EQ(d.seite, 0x100);
        // Only the listed rows are compared; row y sits at index y - 1. A control code reads as
        // one space, so 0x17, three blocks and 0x07 leave five spaces before Wetter, and nothing
        // is kept after the last letter. Row 4 below the double-height row is empty, because UNTEN
        // is covered by the lower halves.
        for (const auto& [y, text] : f.zeilen) EXPECT_EQ(d.zeilen[static_cast<std::size_t>(y - 1)], text) << "row " << y;
    }
}

TEST_F(seite_erfassen_test, HeaderTitleAndContentHash) {
    // Row 1 holds only mosaics, so the title has to come from row 2, with its runs of spaces
    // reduced to one.
    const seiten_daten a = lesen(seitendatei(kopf_fuer(0x123)).zeile(1, "\x17\x7f\x7f").zeile(2, "  Die   Nachrichten  "),
                                 "a.htt");
    EXPECT_EQ(a.seite, 0x123);
    EXPECT_EQ(a.kopf, "ORVENDO  Mo 17.03.  16:37:05");
    EXPECT_EQ(a.titel, "Die Nachrichten");
    EXPECT_EQ(a.inhalt.size(), 16u);
    // the same rows with another clock in the header: an identical copy
    const seiten_daten b = lesen(seitendatei(kopf_fuer(0x123, "ORVENDO  Mo 17.03.  18:00:00"))
                                     .zeile(1, "\x17\x7f\x7f")
                                     .zeile(2, "  Die   Nachrichten  "),
                                 "b.htt");
    EXPECT_EQ(b.inhalt, a.inhalt);
    const seiten_daten c = lesen(seitendatei(kopf_fuer(0x123)).zeile(2, "  Die   Nachrichten !"), "c.htt");
    EXPECT_NE(c.inhalt, a.inhalt);
}

TEST_F(seite_erfassen_test, SubpageAsThePageListCountsIt) {
    auto k = kopf_fuer(0x200);
    k.s1 = 3;
    k.s2 = 1;
    // S1 gives the low hex digit and S2 the next one: 1 * 16 + 3 = 0x13.
    EXPECT_EQ(lesen(seitendatei(k)).unterseite, 0x13);
}

// Magazine defaults (M/29), DRCS pages and objects belong to the folder the page
// file lies in: a page of one capture never takes those of another.
TEST_F(seite_erfassen_test, APageIsReadWithTheMagazineDefaultsOfItsOwnFolderOnly) {
    bauer::darstellung kyrillisch;
    kyrillisch.g0_code = 0x20;  // Cyrillic, Serbian/Croatian
    const fs::path a = ordner / "sender_a", b = ordner / "sender_b";
    fs::create_directories(a);
    fs::create_directories(b);
    // Only this file carries the M/29 packet. Page 301 belongs to the same magazine, so reading it
    // has to pick the defaults up from its neighbour.
    bauer::datei_schreiben(a / bauer::dateiname(0x300, 0, 0),
                           seitendatei(kopf_fuer(0x300)).m29(0, bauer::darstellung_tripel(kyrillisch)).zeile(3, "Index"));
    bauer::datei_schreiben(a / bauer::dateiname(0x301, 0, 0), seitendatei(kopf_fuer(0x301)).zeile(3, "Wetter heute"));
    bauer::datei_schreiben(b / bauer::dateiname(0x301, 0, 0), seitendatei(kopf_fuer(0x301)).zeile(3, "Wetter heute"));
    const std::string a300 = (a / bauer::dateiname(0x300, 0, 0)).string(), a301 = (a / bauer::dateiname(0x301, 0, 0)).string(),
                      b301 = (b / bauer::dateiname(0x301, 0, 0)).string();

    // sender_a's own page 301 is Cyrillic, whichever of its pages is read first.
    const std::string kyrillisch_301 = seiten_leser{}.lesen(a301).zeilen[2];
    // Shows that the defaults take effect at all; without this check, a reader that ignored them
    // would pass the comparison below too.
    EXPECT_NE(kyrillisch_301, "Wetter heute");
    {
        seiten_leser l;
        l.lesen(a300);
        EXPECT_EQ(l.lesen(a301).zeilen[2], kyrillisch_301);
    }
    // sender_b's page 301 is Latin, whatever the reader read before it.
    const std::vector<std::vector<std::string>> vorher = {{}, {a300}, {a300, a301}, {a301}};
    for (const auto& folge : vorher) {
        SCOPED_TRACE(testing::PrintToString(folge));
        seiten_leser l;
        for (const auto& d : folge) l.lesen(d);
        EXPECT_EQ(l.lesen(b301).zeilen[2], "Wetter heute");
    }
}

// The text of a page does not depend on the order a reader meets the files in: the
// demo archive read forwards, backwards and shuffled gives the same rows.
TEST(seiten_leser_folge, TheDemoArchiveReadsTheSameInAnyOrder) {
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(fs::path(ORVENDO_SOURCE_DIR) / "RivuvidData"))
        if (e.path().extension() == ".htt") dateien.push_back(e.path().string());
    std::sort(dateien.begin(), dateien.end());
    // With no files, the comparisons below would hold without testing anything.
    ASSERT_GT(dateien.size(), 10u);
    auto alle = [](const std::vector<std::string>& folge) {
        seiten_leser l;
        std::map<std::string, std::array<std::string, 24>> zeilen;
        for (const auto& d : folge) zeilen[d] = l.lesen(d).zeilen;
        return zeilen;
    };
    const auto vorwaerts = alle(dateien);
    std::vector<std::string> rueckwaerts(dateien.rbegin(), dateien.rend());
    EXPECT_TRUE(alle(rueckwaerts) == vorwaerts);
    std::vector<std::string> gemischt = dateien;
    std::shuffle(gemischt.begin(), gemischt.end(), std::mt19937{25});
    EXPECT_TRUE(alle(gemischt) == vorwaerts);
}

TEST(titel, TheFirstRowWithThreeLetters) {
    std::array<std::string, 24> z{};
    z[0] = "─── ■■";  // lines and blocks
    z[1] = "   ";
    z[2] = "  1/3 ";  // a subpage counter
    z[3] = "  Élection   2026  ";
    EXPECT_EQ(titel_aus_zeilen(z), "Élection 2026");
    // "Öl" is three bytes in UTF-8, so a count of bytes instead of letters would take it as the
    // title.
    z[2] = "  Öl  ";  // two letters are no title yet
    EXPECT_EQ(titel_aus_zeilen(z), "Élection 2026");
    z[2] = "  Wahl 42 ";
    EXPECT_EQ(titel_aus_zeilen(z), "Wahl 42");
    EXPECT_EQ(titel_aus_zeilen({}), "");
}

TEST(such_zeile, EveryByteKnowsItsColumn) {
    render::seitentext t;
    auto setzen = [&](int c, char32_t z, char32_t marke = 0) {
        t(c, 7).art = render::text_art::text;
        t(c, 7).zeichen = z;
        t(c, 7).marke = marke;
    };
    setzen(0, U'W');
    setzen(1, U'ü');           // two bytes
    setzen(2, U'e', U'́');     // letter and mark: three bytes, one column
    t(3, 7).art = render::text_art::mosaik;
    setzen(4, U'B');
    t(4, 7).doppelbreit = true;
    t(5, 7).rechte_haelfte = true;  // covered by the B
    setzen(6, U'x');
    t(6, 7).untere_haelfte = true;  // the lower half of a double-height x above
    setzen(7, U'!');
    std::vector<int> spalten;
    // The list has one entry for each of the ten bytes. The mosaic in column 3 and the lower half
    // in column 6 become a space and keep their column. Column 5 adds no byte, so the list jumps
    // from 4 to 6.
    const std::string z = such_zeile(t, 7, &spalten);
    EXPECT_EQ(z, "Wüé B !");
    EXPECT_EQ(spalten, (std::vector<int>{0, 1, 1, 2, 2, 2, 3, 4, 6, 7}));
    EXPECT_EQ(such_zeile(t, 8), "");
    EXPECT_EQ(such_zeile(t, 25), "");
}

}  // namespace
}  // namespace orvendo::katalog
