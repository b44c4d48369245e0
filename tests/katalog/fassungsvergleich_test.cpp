/*
 * Checks that two versions of a page are compared by what their cells show, not by their bytes.
 * Each test builds small page files with the bauer classes, reads them back through one bild_leser
 * and hands pairs of pictures to vergleichen, which lists the differing cells by row and column
 * with a text for before and after. The last test goes a step further and walks a list of versions
 * to find the next one that looks different. The fixture gives each test a folder of its own and
 * numbers the files it writes.
 */
#include "katalog/fassungsvergleich.hpp"
#include "katalog/aenderungen.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "seitenbauer/seitenbauer.hpp"

namespace orvendo::katalog {
namespace {

namespace fs = std::filesystem;
using namespace orvendo::bauer;

// Address value that selects a row in an enhancement triplet. Row 6 gives 46 and row 23 gives 63,
// the largest value six bits can hold; row 24 would need 64 and therefore uses 40.
constexpr int zeile_adresse(int r) { return r == 24 ? 40 : 40 + r; }

struct fassungsvergleich_test : ::testing::Test {
    fs::path ordner;
    bild_leser leser;
    // Goes up before each use, so the files are P1.htt, P2.htt and so on. The last test draws on
    // the same counter for its F files.
    int nummer = 0;
    void SetUp() override {
        // Process id and test name together keep test programs that run side by side out of each
        // other's folders.
        ordner = fs::temp_directory_path() / ("orvendo_vergleich_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }

    // A page 150 with header text and rows; aendern may add to it.
    seitenbild bild(const std::string& kopfzeit, std::initializer_list<std::pair<int, std::string>> zeilen,
                    const std::function<void(seitendatei&)>& aendern = {}) {
        kopf k;
        k.seitennummer = 0x150;
        // The text before the clock has 22 characters. With the eight columns ahead of the header
        // text the clock fills columns 30 to 37, and the header test counts on that.
        k.text = "CEEFAX 150 Fri 18 Feb " + kopfzeit;
        seitendatei d(k);
        for (const auto& [y, text] : zeilen) d.zeile(y, text);
        // Calling an empty std::function throws, so the default has to be tested for.
        if (aendern) aendern(d);
        const fs::path datei = ordner / ("P" + std::to_string(++nummer) + ".htt");
        datei_schreiben(datei, d);
        return leser.lesen(datei.string());
    }

    // Reduces the differences to (row, column) pairs in the order vergleichen lists them, so a
    // test can compare places without spelling out the cell texts.
    static std::vector<std::pair<int, int>> zellen(const std::vector<zellunterschied>& u) {
        std::vector<std::pair<int, int>> z;
        for (const auto& x : u) z.emplace_back(x.zeile, x.spalte);
        return z;
    }
};

TEST_F(fassungsvergleich_test, EqualPagesHaveNoDifferenceAndOneChangedCellIsOne) {
    const seitenbild a = bild("12:00:00", {{3, "Wetter: Regen"}});
    ASSERT_TRUE(a.gelesen);
    EXPECT_TRUE(vergleichen(a, bild("12:00:00", {{3, "Wetter: Regen"}})).empty());
    const auto u = vergleichen(a, bild("12:00:00", {{3, "Wetter: Segen"}}));
    ASSERT_EQ(zellen(u), (std::vector<std::pair<int, int>>{{3, 8}}));
    // A cell's text is its character followed by foreground and background colour: white (7) on
    // black (0) for text without any colour code. The R is at column 8 because "Wetter: " takes
    // columns 0 to 7.
    EXPECT_EQ(u[0].alt_text, "R 7/0");
    EXPECT_EQ(u[0].neu_text, "S 7/0");
}

TEST_F(fassungsvergleich_test, TheHeaderClockAloneIsNoChangeUnlessTheHeaderRowCounts) {
    const seitenbild a = bild("12:00:00", {{3, "Wetter"}});
    const seitenbild b = bild("12:00:07", {{3, "Wetter"}});
    // The two pages differ in row 0 alone, and that row is left out unless the options ask for it.
    EXPECT_TRUE(vergleichen(a, b).empty());
    const auto mit_kopf = vergleichen(a, b, {.kopfzeile = true});
    // the seconds' last digit: column 8 + 22 + 7
    ASSERT_EQ(zellen(mit_kopf), (std::vector<std::pair<int, int>>{{0, 37}}));
    EXPECT_EQ(mit_kopf[0].alt_text, "0 7/0");
    EXPECT_EQ(mit_kopf[0].neu_text, "7 7/0");
}

TEST_F(fassungsvergleich_test, ColoursFlashConcealAndMosaicsCountWhereTheCharacterStaysTheSame) {
    // A control code takes a cell of its own: the colour code is in column 0 and the word in
    // columns 1 to 4.
    const seitenbild a = bild("12:00:00", {{2, "\x01" "Text"}});
    struct fall {
        const char* name;
        std::string zeile;
        const char* neu;  // the cell at column 1 afterwards
    };
    // In the flash and conceal cases a second control code takes the place of the T, so the e
    // stays in column 2, where "Text" has it too. The same letter in the same cell then differs
    // only in how it is shown.
    const fall faelle[] = {
        {"foreground colour", "\x02" "Text", "T 2/0"},
        {"flash", std::string("\x08\x01") + "ext", "e 1/0 blinkt"},
        {"conceal", std::string("\x01\x18") + "ext", "e 1/0 verdeckt"},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto u = vergleichen(a, bild("12:00:00", {{2, f.zeile}}));
        ASSERT_FALSE(u.empty());
        // the first difference that is not the control code's own cell
        const auto it = std::find_if(u.begin(), u.end(), [](const auto& x) { return x.spalte >= 1; });
        ASSERT_NE(it, u.end());
        EXPECT_EQ(it->zeile, 2);
        // It is enough that one of the differing cells has the expected text, because the cells of
        // the control codes themselves may be in the list as well.
        bool gefunden = false;
        for (const auto& x : u) gefunden |= x.neu_text == f.neu;
        EXPECT_TRUE(gefunden) << u.front().neu_text;
    }
    // contiguous and separated mosaics of one pattern differ
    const seitenbild voll = bild("12:00:00", {{4, "\x11" "\x7f"}});
    // The code 0x1a takes a cell too, so the mosaic moves from column 1 to column 2. The last
    // difference is therefore the mosaic of the second page, the separated one.
    const auto u = vergleichen(voll, bild("12:00:00", {{4, "\x11\x1a" "\x7f"}}));
    ASSERT_FALSE(u.empty());
    EXPECT_NE(u.back().neu_text.find("getrennt"), std::string::npos) << u.back().neu_text;
}

TEST_F(fassungsvergleich_test, TheLowerHalfOfDoubleHeightCountsAsTheRowAbove) {
    // The string literals below are split after \x0d because the E of "Ende" is a hexadecimal
    // digit and would otherwise become part of the escape.
    const seitenbild a = bild("12:00:00", {{5, "Ende"}, {6, "Rest"}});
    // double height in row 5 covers row 6: the change counts once, in row 5
    const auto u = vergleichen(a, bild("12:00:00", {{5, "\x0d" "Ende"}, {6, "Rest"}}));
    for (const auto& x : u) EXPECT_EQ(x.zeile, 5) << x.spalte << " " << x.alt_text << " -> " << x.neu_text;
    // the letters are drawn tall (and the blanks after them, whose background reaches down too)
    ASSERT_GE(u.size(), 4u);
    // The double-height code fills column 0, which puts the four letters of "Ende" in columns 1 to
    // 4.
    for (int c = 1; c <= 4; ++c)
        EXPECT_TRUE(std::any_of(u.begin(), u.end(), [&](const auto& x) {
            return x.spalte == c && x.neu_text.find("hoch") != std::string::npos;
        })) << c;
    // a change under a double-height row does not show and is no change
    EXPECT_TRUE(vergleichen(bild("12:00:00", {{5, "\x0d" "Ende"}, {6, "Rest"}}),
                            bild("12:00:00", {{5, "\x0d" "Ende"}, {6, "Test"}}))
                    .empty());
}

TEST_F(fassungsvergleich_test, SidePanelCellsAreComparedToo) {
    // Builds a page with a left side panel and one character placed by triplets. Two such pages
    // are alike except for the character code, so a difference can come from nowhere else.
    auto mit_panel = [&](int zeichen) {
        return bild("12:00:00", {{3, "Seite"}}, [&](seitendatei& d) {
            darstellung x28;
            x28.panel_links = true;  // 16 columns
            d.x28(0, darstellung_tripel(x28));
            d.x26(0, {tripel(zeile_adresse(6), 0x01, 4), tripel(40, 0x10, 60), tripel(0, 0x0F, zeichen)});
        });
    };
    const seitenbild a = mit_panel(0x23), b = mit_panel(0x24);
    EXPECT_TRUE(vergleichen(a, mit_panel(0x23)).empty());
    const auto u = vergleichen(a, b);
    // Exactly one cell: neither the panel around the character nor row 3 may be reported along
    // with it.
    ASSERT_EQ(u.size(), 1u);
    EXPECT_GE(u[0].spalte, 40);
    EXPECT_EQ(u[0].zeile, 6);
    // Only set and code are compared, "G2:23" for code 0x23; whatever follows in the cell text is
    // left open.
    EXPECT_EQ(u[0].alt_text.substr(0, 5), "G2:23");
    EXPECT_EQ(u[0].neu_text.substr(0, 5), "G2:24");
}

TEST_F(fassungsvergleich_test, AFileWithoutAPageIsAPictureOfNothing) {
    const fs::path leer = ordner / "leer.htt";
    datei_schreiben(leer, std::vector<std::uint8_t>{1, 2, 3});
    const seitenbild n = leser.lesen(leer.string());
    // The reader reports the failure in gelesen and still returns a picture. vergleichen accepts
    // it and finds differences from a page with text, so an unread file does not pass as equal.
    EXPECT_FALSE(n.gelesen);
    EXPECT_FALSE(vergleichen(n, bild("12:00:00", {{3, "Text"}})).empty());
}

}  // namespace
}  // namespace orvendo::katalog

namespace orvendo::katalog {
namespace {

TEST_F(fassungsvergleich_test, TheChangedOnlyStepPassesOverCopiesThatShowTheSame) {
    // versions of subpage 1, oldest first: A A B B(clock only) A, with subpage 2 between
    auto fassung = [&](const std::string& text, const std::string& uhr, int unterseite) {
        kopf k;
        k.seitennummer = 0x150;
        k.s1 = unterseite;
        k.text = "CEEFAX 150 " + uhr;
        seitendatei d(k);
        d.zeile(3, text);
        const fs::path datei = ordner / ("F" + std::to_string(++nummer) + ".htt");
        datei_schreiben(datei, d);
        // Path and subpage are filled in and the other fields keep their defaults: the path leads
        // the reader to the picture, and the subpage decides which versions belong together.
        katalog_seite s;
        s.pfad = datei.string();
        s.unterseite = unterseite;
        return s;
    };
    // Positions in this list are what the functions take and return. Subpage 1 is at 0, 1, 3, 4
    // and 5; position 2 is the only version of subpage 2.
    const std::vector<katalog_seite> f = {fassung("A", "12:00:00", 1), fassung("A", "12:01:00", 1),
                                          fassung("X", "12:01:30", 2), fassung("B", "12:02:00", 1),
                                          fassung("B", "12:03:00", 1), fassung("A", "12:04:00", 1)};
    // Position 2 is skipped as another subpage, which makes 1 the version before 3.
    EXPECT_EQ(vorige_fassung(f, 3), 1u);
    EXPECT_EQ(vorige_fassung(f, 2), std::nullopt);
    EXPECT_EQ(vorige_fassung(f, 0), std::nullopt);
    struct fall {
        std::size_t von;
        int schritt;
        std::optional<std::size_t> nach;
    };
    // A step stops at a version that differs from the one before it on its subpage, which here
    // means 3 (A to B) and 5 (B to A). From 0 it passes 1, which shows the same, and 2, another
    // subpage, and reaches 3. Going back from 4 it stops at 3 although both show B, because that
    // is where B begins. Back from 3 there is no stop: 1 looks like 0, and 0 has nothing before
    // it.
    const fall faelle[] = {{0, 1, 3}, {1, 1, 3}, {3, 1, 5}, {5, 1, std::nullopt},
                           {5, -1, 3}, {4, -1, 3}, {3, -1, std::nullopt}, {0, -1, std::nullopt}};
    for (const fall& x : faelle) {
        SCOPED_TRACE(std::to_string(x.von) + " " + std::to_string(x.schritt));
        EXPECT_EQ(naechste_aenderung(f, x.von, x.schritt, leser), x.nach);
    }
    // with the header row counted, the clock changes every copy
    vergleich_optionen mit_kopf;
    mit_kopf.kopfzeile = true;
    // 12:01:00 against 12:00:00 is now a difference, so the step ends at 1 where it went on to 3
    // before.
    EXPECT_EQ(naechste_aenderung(f, 0, 1, leser, mit_kopf), 1u);
}

}  // namespace
}  // namespace orvendo::katalog
