// The page text: pages made by the builder, shown through the driver, read back from
// the character plane as UTF-8 lines, search text and HTML.
#include "render/seitentext.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using namespace std::literals;
using bauer::seitendatei;
using bauer::tripel;

// Triplet addresses 40 to 63 name rows, and 40 stands for row 24, so row 5 becomes 45. Row 0 would
// also give 40 and therefore can't be addressed through this helper.
constexpr int zeile_adresse(int r) { return r == 24 ? 40 : 40 + r; }
// Takes the column first, then the row, although the row goes into the triplet's address and the
// column into its data: ap(1, 5) is tripel(45, 0x04, 1). Mode 0x04 sets the active position, so
// triplets after it with addresses below 40 name columns in that row.
constexpr int ap(int c, int r) { return tripel(zeile_adresse(r), 0x04, c); }

// Keeps empty lines but drops whatever follows the last newline: "a\n\nb" gives "a" and "". A
// count of 25 therefore also shows that the last row ends with a newline.
std::vector<std::string> zeilen_von(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) z.push_back(text.substr(a, e - a));
    return z;
}

// Chooses character sets through packet X/28/0 instead of the header's C bits, so the cases that
// use it run at level 2.5. With codes 1 and 4 the byte 0x7D reads as ü in the first set and û in
// the second, and each escape (0x1B) toggles between them; 0x24 selects Cyrillic.
seitendatei mit_bezeichnung(int g0_code, int zweit_code = 0) {
    bauer::darstellung x28;
    x28.g0_code = g0_code;
    x28.zweit_code = zweit_code;
    seitendatei d(kopf_fuer(0x100));
    d.x28(0, bauer::darstellung_tripel(x28));
    return d;
}

// Shows a page through the driver and then reads the character plane that the drawing left behind.
// The result covers composition as well as reading, and p still holds the state of the shown page,
// such as the palette that the HTML test takes from it.
struct Seitentext : treiber_test {
    render::seitentext zeigen_und_lesen(const seitendatei& d, int level = level_25) {
        lesen(d, level);
        return render::seitentext_lesen(p->zeichen_ebene);
    }
};

TEST_F(Seitentext, rows_as_utf8_text) {
    // The page is a function, so each one is built only when its case runs. Only the rows listed
    // in zeilen are compared; the others just have to exist.
    struct fall {
        const char* name;
        std::function<seitendatei()> seite;
        int level;
        bool verdecktes_zeigen;
        std::vector<std::pair<int, std::string>> zeilen;  // row, expected line
    } faelle[] = {
        {"German national option characters from the header's C bits",
         [] {
             // C14 alone selects national option 1, German. The nine bytes are the positions that
             // differ between national subsets; # is among them because German keeps it while the
             // English case expects £.
             auto k = kopf_fuer(0x100);
             k.c14 = true;
             return seitendatei(k).zeile(3, "[\\]{|}~@#");
         },
         level_10, true, {{3, "ÄÖÜäöüß§#"}}},
        {"English subset at the same positions", [] { return seitendatei(kopf_fuer(0x100)).zeile(3, "[\\]{|}~@#"); },
         level_10, true, {{3, "←½→¼‖¾÷@£"}}},
        {"escape switches to the second subset and back",
         [] { return mit_bezeichnung(1, 4).zeile(3, "}\x1b}\x1b}"); }, level_25, true, {{3, "ü û ü"}}},
        {"Cyrillic page", [] { return mit_bezeichnung(0x24).zeile(3, "abc"); }, level_25, true, {{3, "абц"}}},
        {"contiguous and separated mosaics, blast-through capital",
         [] { return seitendatei(kopf_fuer(0x100)).zeile(3, "\x17\x7f\x21\x60 \x35\x1a\x7f\x6aZ"); }, level_10, true,
         {{3, " █\U0001FB00\U0001FB1E ▌ \U0001CE8F\U0001CE7AZ"}}},
        {"held mosaic stands in for a control code",
         [] { return seitendatei(kopf_fuer(0x100)).zeile(3, "\x17\x1e\x7f\x11\x7f"); }, level_10, true,
         {{3, "  ██\xe2\x96\x88"}}},
        {"double height written once, the row below left blank",
         [] { return seitendatei(kopf_fuer(0x100)).zeile(3, "\x0dHOCH").zeile(4, "UNTEN").zeile(5, "DANACH"); },
         level_10, true, {{3, " HOCH"}, {4, ""}, {5, "DANACH"}}},
        {"double width written once per character; its right half covers the size code",
         [] { return seitendatei(kopf_fuer(0x100)).zeile(3, "\x0e" "B R E I T\x0c" "ok"); }, level_25, true,
         {{3, " BREITok"}}},
        {"concealed text shown", [] { return seitendatei(kopf_fuer(0x100)).zeile(3, "ja\x18geheim\x07offen"); },
         level_10, true, {{3, "ja geheim offen"}}},
        {"concealed text hidden", [] { return seitendatei(kopf_fuer(0x100)).zeile(3, "ja\x18geheim\x07offen"); },
         level_10, false, {{3, "ja        offen"}}},
        {"diacritical mark, G2, DRCS and G3 characters placed by triplets",
         [] {
             // After the active position is set, each triplet replaces the dot in its own column,
             // 1 to 6, leaving one dot before and three after. Modes 0x18 and 0x12 add a diaeresis
             // and an acute, which are written as combining marks after the letter and take no
             // column. The DRCS character has no Unicode value and reads as U+FFFD.
             return seitendatei(kopf_fuer(0x100))
                 .zeile(5, "..........")
                 .x26(0, {ap(1, 5), tripel(1, 0x18, 'a'), tripel(2, 0x0F, 0x23), tripel(3, 0x0F, 0x56),
                          tripel(4, 0x0D, 0x41), tripel(5, 0x12, 'e'), tripel(6, 0x0B, 0x30)});
         },
         level_25, true, {{5, ".a\u0308£€\uFFFDe\u0301\U0001FB47..."}}},
        {"header row: page number and the header text",
         [] {
             // The eight leading columns hold the page number in columns 1 to 3, and the header
             // text starts at column 8. Its three trailing spaces must not appear in the line.
             auto k = kopf_fuer(0x123);
             k.text = "TEST-TEXT   ";
             return seitendatei(k);
         },
         level_10, true, {{0, " 123    TEST-TEXT"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case gets a new programm, so neither page nor display settings carry over from the
        // one before. The magazine reset and the clock must come after this, since both act on the
        // new object.
        p = std::make_unique<programm>(ui);
        store::magazine_zuruecksetzen(p->caches.magazine);
        // A fixed time keeps the page from depending on when the test runs.
        p->uhr = [] { return uhrzeit{2026, 12, 18, 12, 0, 0, 5}; };
        const auto zeilen = zeilen_von(render::als_text(zeigen_und_lesen(f.seite(), f.level), {f.verdecktes_zeigen}));
        ASSERT_EQ(zeilen.size(), 25u);
        for (const auto& [r, erwartet] : f.zeilen) EXPECT_EQ(zeilen[static_cast<std::size_t>(r)], erwartet) << "row " << r;
    }
}

// Cells are addressed as (column, row), and each control code takes a column of its own. In row 3
// the codes sit in columns 0, 4, 5, 7 and 9, so "rot" starts at column 1, the two mosaics are at 6
// and 8, and the concealed cell is at 10.
TEST_F(Seitentext, cells_keep_their_kind_and_flags) {
    const auto t = zeigen_und_lesen(seitendatei(kopf_fuer(0x100))
                                        .zeile(3, "\x01rot\x19\x16\x7f\x1a\x7f\x18x")
                                        .zeile(6, "\x0d\x02gross"),
                                    level_10);
    EXPECT_EQ(t(1, 3).art, render::text_art::text);
    EXPECT_EQ(t(1, 3).vordergrund, 1);
    EXPECT_EQ(t(6, 3).art, render::text_art::mosaik);
    // A mosaic's pattern is the low five bits of its code plus bit 6 moved down to bit 5; bit 5 of
    // the code doesn't count. So 0x7F gives 31 + 32 = 63.
    EXPECT_EQ(t(6, 3).muster, 63);
    EXPECT_FALSE(t(6, 3).getrennt);
    EXPECT_TRUE(t(8, 3).getrennt);
    // Colour 6 was set by 0x16 in column 5. The separation code 0x1A in between changes the gaps
    // and leaves the colour alone.
    EXPECT_EQ(t(8, 3).vordergrund, 6);
    EXPECT_TRUE(t(10, 3).verdeckt);
    EXPECT_FALSE(t(1, 3).verdeckt);
    EXPECT_TRUE(t(2, 6).doppelhoch);
    // Row 7 was never sent: the double-height code in row 6 claims it. Row 8 shows that the claim
    // ends after one row.
    EXPECT_TRUE(t(2, 7).untere_haelfte);
    EXPECT_FALSE(t(2, 8).untere_haelfte);
}

// The plane after a page is what the page alone leaves: nothing of the page shown
// before it (its double-height rows and what they covered, its rows past the new
// page's last) stays behind.
TEST_F(Seitentext, a_page_leaves_nothing_of_the_page_before) {
    struct fall {
        const char* name;
        std::function<seitendatei()> vorher, danach;
    } faelle[] = {
        {"double height over a page with a row under it",
         [] {
             // The literal is split after \x0e because a hex escape takes in every hex digit that
             // follows, and the b of "breit" is one. The double-height rows 3 and 9 reach into
             // rows 4 and 10, just where the next page has its text.
             return seitendatei(kopf_fuer(0x100)).zeile(3, "\x0dHOCH\x0e" "breit").zeile(4, "UNTEN").zeile(9, "\x0dX");
         },
         [] { return seitendatei(kopf_fuer(0x101)).zeile(4, "vier").zeile(10, "zehn"); }},
        {"double height in the last row but one, then a page of one row",
         [] { return seitendatei(kopf_fuer(0x100)).zeile(23, "\x0d\x01ganz unten").zeile(24, "fuss"); },
         [] { return seitendatei(kopf_fuer(0x101)).zeile(1, "eins"); }},
        {"plain rows, then double height of its own",
         [] { return seitendatei(kopf_fuer(0x100)).zeile(2, "ja\x18geheim").zeile(5, "\x17\x7f\x7f"); },
         [] { return seitendatei(kopf_fuer(0x101)).zeile(2, "\x0dzwei").zeile(3, "drei").zeile(5, "\x0ddrei"); }},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        lesen(f.danach(), level_25);
        // Must be a copy, not a reference, because the next lesen overwrites the plane.
        const render::zeichenebene::zellfeld allein = p->zeichen_ebene.zellen();
        lesen(f.vorher(), level_25);
        const render::zeichenebene::zellfeld davor = p->zeichen_ebene.zellen();
        lesen(f.danach(), level_25);
        const render::zeichenebene::zellfeld danach = p->zeichen_ebene.zellen();
        // Guards the test itself: if the two pages left equal planes, the comparison below would
        // pass without showing anything.
        EXPECT_NE(std::memcmp(davor.data(), allein.data(), sizeof allein), 0);
        // Comparing bytes covers every field of every cell without naming them. It needs a
        // zellfeld that keeps its cells inside the object, since sizeof wouldn't count cells
        // stored elsewhere.
        EXPECT_EQ(std::memcmp(danach.data(), allein.data(), sizeof allein), 0);
    }
}

// Bit n-1 of the pattern stands for sextant n, counted left to right and top to bottom. Unicode's
// run leaves out 0, 21, 42 and 63, which exist elsewhere as space and block characters, so the
// offset shrinks at each gap: 20 is U+1FB00 + 19, 22 is U+1FB00 + 20 and 62 is U+1FB00 + 59.
TEST(Sextant, every_pattern_has_its_own_character_in_the_unicode_order) {
    EXPECT_EQ(render::sextant(0), U' ');
    EXPECT_EQ(render::sextant(63), U'\u2588');
    EXPECT_EQ(render::sextant(21), U'\u258C');
    EXPECT_EQ(render::sextant(42), U'\u2590');
    EXPECT_EQ(render::sextant(1), U'\U0001FB00');   // sextant-1
    EXPECT_EQ(render::sextant(20), U'\U0001FB13');  // sextant-35
    EXPECT_EQ(render::sextant(22), U'\U0001FB14');  // sextant-235
    EXPECT_EQ(render::sextant(62), U'\U0001FB3B');  // sextant-23456
    std::vector<char32_t> gesehen;
    for (int m = 0; m < 64; ++m) gesehen.push_back(render::sextant(static_cast<std::uint8_t>(m)));
    std::sort(gesehen.begin(), gesehen.end());
    // After sorting, equal characters would be neighbours, so finding none proves all 64 differ.
    EXPECT_EQ(std::adjacent_find(gesehen.begin(), gesehen.end()), gesehen.end());
}

// Separated mosaics have their own characters since Unicode 16: separated
// sextant n at U+1CE50 + n, every pattern without gaps (the half and full blocks
// too). The option writes them contiguous for fonts that lack them.
TEST_F(Seitentext, separated_mosaics_as_separated_sextants_unless_asked_for_contiguous) {
    // Row 3: contiguous full block, then separated: sixel 1, the left half, the
    // right half, the full block; then contiguous again.
    const auto t = zeigen_und_lesen(
        seitendatei(kopf_fuer(0x100)).zeile(3, "\x17\x7f\x1a\x21\x35\x6a\x7f\x19\x35"), level_10);
    struct fall {
        bool getrennte_sextanten;
        std::string zeile;
    } const faelle[] = {
        {true, " █ \U0001CE51\U0001CE65\U0001CE7A\U0001CE8F ▌"},
        {false, " █ \U0001FB00▌▐█ ▌"},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.getrennte_sextanten);
        // The same t is written both ways: the plane keeps the separated flag, and the option
        // matters only when text is produced.
        const auto zeilen = zeilen_von(render::als_text(t, {.getrennte_sextanten = f.getrennte_sextanten}));
        EXPECT_EQ(zeilen[3], f.zeile);
    }
    // The search text has no mosaics either way.
    EXPECT_EQ(render::als_suchtext(t), "100");
}

TEST(Sextant, separated_ones_follow_the_pattern_without_gaps) {
    EXPECT_EQ(render::getrennter_sextant(0), U' ');
    EXPECT_EQ(render::getrennter_sextant(1), U'\U0001CE51');   // separated sextant-1
    EXPECT_EQ(render::getrennter_sextant(21), U'\U0001CE65');  // -135, the left half
    EXPECT_EQ(render::getrennter_sextant(62), U'\U0001CE8E');  // -23456
    EXPECT_EQ(render::getrennter_sextant(63), U'\U0001CE8F');  // -123456
    // 0x40 | 3 must give the same as 3. Without the mask, the offset would run past the 64
    // patterns to U+1CE93.
    EXPECT_EQ(render::getrennter_sextant(0x40 | 3), U'\U0001CE53') << "only six bits count";
}

// G3 (placed by X/26 triplets from level 1.5): the smooth mosaics are the block
// diagonals, triangles and eighth bars of Symbols for Legacy Computing, the line
// drawing the box drawing characters; in text, never in the search text.
TEST_F(Seitentext, g3_characters_as_legacy_computing_and_box_drawing) {
    struct fall {
        int code;
        char32_t zeichen;
        const char* was;
    } const faelle[] = {
        {0x20, U'\U0001FB3C', "lower left block diagonal lower middle left to lower centre"},
        {0x25, U'\u25E3', "lower left triangle, corner to corner: older than the block"},
        {0x2B, U'\U0001FB46', "lower right block diagonal lower middle left to upper middle right"},
        {0x2C, U'\U0001FB68', "three-quarter block without the left triangle"},
        {0x2E, U'\U0001FB70', "vertical one eighth block-2"},
        {0x2F, U'\u2592', "halftone"},
        {0x35, U'\u25E2', "lower right triangle"},
        {0x3B, U'\U0001FB51', "lower left block diagonal upper middle left to lower middle right"},
        {0x3E, U'\U0001FB75', "vertical one eighth block-7"},
        {0x3F, U'\u2588', "full block"},
        {0x40, U'\u2537', "broad bar with a line up: heavy horizontal, light up"},
        {0x44, U'\U0001FBA4', "arc bulging left: light diagonal upper centre to middle left to lower centre"},
        {0x48, U'\U0001FBA0', "quarter arc upper centre to middle left"},
        {0x4C, U'\u253F', "broad bar crossed by a line"},
        {0x4E, U'\u25CF', "large disc"},
        {0x4F, U'\u25CB', "ring"},
        {0x50, U'\u2502', "vertical line"},
        {0x52, U'\u250C', "down and right"},
        {0x5A, U'\u253C', "cross"},
        {0x5B, U'\u2B62', "arrow to the right"},
        {0x5E, U'\u2B63', "arrow down"},
        {0x60, U'\U0001FB52', "upper right block diagonal lower middle left to lower centre"},
        {0x65, U'\u25E5', "upper right triangle"},
        {0x6C, U'\U0001FB6C', "left triangular quarter block"},
        {0x6E, U'\U0001FB71', "vertical one eighth block-3"},
        {0x6F, U'\U0001FB72', "vertical one eighth block-4"},
        {0x75, U'\u25E4', "upper left triangle"},
        {0x7B, U'\U0001FB67', "upper right block diagonal upper middle left to lower middle right"},
        {0x7D, U'\U0001FB6F', "lower triangular quarter block"},
        {0x7E, U'\U0001FB73', "vertical one eighth block-5"},
        {0x7F, U'\U0001FB74', "vertical one eighth block-6"},
    };
    // The cases go side by side into row 5 from column 0, so the table can't grow beyond 40
    // entries.
    std::vector<int> triplets{ap(0, 5)};
    int spalte = 0;
    for (const fall& f : faelle) triplets.push_back(tripel(spalte++, 0x0B, f.code));
    seitendatei d(kopf_fuer(0x100));
    // The G3 characters cover this word in columns 0 to 3. The search text at the end would
    // contain "Wort" if they were merely added to the row's text instead of replacing it.
    d.zeile(5, "Wort");
    // One X/26 packet carries 13 triplets. The 31 cases and the leading position make 32, sent as
    // 13, 13 and 6 under designation codes 0, 1 and 2; std::min keeps the last slice within the
    // vector.
    for (std::size_t i = 0; i < triplets.size(); i += 13)
        d.tripel_paket(26, static_cast<int>(i / 13),
                       std::span<const int>(triplets).subspan(i, std::min<std::size_t>(13, triplets.size() - i)));
    const auto t = zeigen_und_lesen(d);
    std::string zeile;
    spalte = 0;
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(t(spalte, 5).art, render::text_art::grafik);
        // Compared as integers so that a failure prints code points as numbers.
        EXPECT_EQ(static_cast<std::uint32_t>(t(spalte, 5).zeichen), static_cast<std::uint32_t>(f.zeichen));
        render::utf8_anhaengen(zeile, f.zeichen);
        ++spalte;
    }
    EXPECT_EQ(zeilen_von(render::als_text(t))[5], zeile);
    EXPECT_EQ(render::als_suchtext(t), "100") << "G3 drawings are no words";
}

TEST(G3, every_code_of_the_set_has_a_character_of_its_own) {
    std::vector<char32_t> gesehen;
    for (int code = 0x20; code < 0x80; ++code) {
        SCOPED_TRACE(code);
        const char32_t c = render::g3_zeichen(code);
        EXPECT_NE(c, U'\uFFFD');
        // 0x5F is left out because it is a blank, checked by itself below; the other 95 codes go
        // into the comparison.
        if (code != 0x5F) gesehen.push_back(c);
    }
    EXPECT_EQ(render::g3_zeichen(0x5F), U' ') << "the blank of the line drawing";
    std::sort(gesehen.begin(), gesehen.end());
    EXPECT_EQ(std::adjacent_find(gesehen.begin(), gesehen.end()), gesehen.end());
    // The duplicate check alone would let a single space through, so blanks are counted as well.
    EXPECT_EQ(std::count(gesehen.begin(), gesehen.end(), U' '), 0);
    for (int code : {-1, 0x00, 0x1F, 0x80, 0xFF}) EXPECT_EQ(render::g3_zeichen(code), U'\uFFFD') << code;
}

TEST_F(Seitentext, search_text_leaves_mosaics_and_blank_lines_out) {
    // Row 2 loses its mosaics and its run of blanks shrinks to one space, row 4 has only mosaics
    // and yields no line, and row 5 keeps "Quiz" although it is concealed. The leading "100" comes
    // from the header row.
    const auto t = zeigen_und_lesen(seitendatei(kopf_fuer(0x100))
                                        .zeile(2, "\x17\x7f\x7f\x07Wetter\x17\x7f\x07  morgen")
                                        .zeile(4, "\x17\x7f\x7f\x7f")
                                        .zeile(5, "\x18Quiz\x07  Antwort"),
                                    level_10);
    EXPECT_EQ(render::als_suchtext(t), "100\nWetter morgen\nQuiz Antwort");
}

TEST_F(Seitentext, html_keeps_colours_and_mosaics_and_reads_as_text) {
    const auto t = zeigen_und_lesen(seitendatei(kopf_fuer(0x100))
                                        .zeile(3, "\x01Rot & <blau>\x14\x35\x7f\x1a\x7f")
                                        .zeile(4, "\x0dHoch")
                                        .zeile(6, "\x18geheim"),
                                    level_10);
    const std::string html = render::als_html(t, p->anzeige.palette, {false}, "Tafel 100");
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<title>Tafel 100</title>"), std::string::npos);
    // One style followed by the whole phrase shows that neighbouring cells of equal colours share
    // an element, and that & and the angle brackets are escaped.
    EXPECT_NE(html.find("color:#ff0000;background-color:#000000\">Rot &amp; &lt;blau&gt;"), std::string::npos);
    // Mosaics: drawn from background layers in the foreground colour, hidden from screen readers.
    EXPECT_NE(html.find("class=\"c m m21\" aria-hidden=\"true\" style=\"--f:#0000ff;"), std::string::npos);
    // The quote right after m63 matters: it keeps this search from being met by the separated
    // block, whose class list goes on with g.
    EXPECT_NE(html.find("class=\"c m m63\" aria-hidden=\"true\""), std::string::npos);
    EXPECT_NE(html.find("class=\"c m m63 g\" aria-hidden=\"true\""), std::string::npos) << "separated";
    EXPECT_NE(html.find(".m21{"), std::string::npos);
    // The brace belongs to the search, as ".m1" alone would also match a rule such as .m10.
    EXPECT_EQ(html.find(".m1{"), std::string::npos) << "only the patterns used";
    EXPECT_NE(html.find("class=\"c h\" style=\"color:#ffffff;background-color:#000000\">H"), std::string::npos);
    EXPECT_EQ(html.find("geheim"), std::string::npos);
    // The same cells with concealed text switched on: hiding happens while writing, so t still
    // holds the word.
    EXPECT_NE(render::als_html(t, p->anzeige.palette, {true}).find("geheim"), std::string::npos);
}

TEST_F(Seitentext, unreadable_planes_give_spaces_not_faults) {
    // The plane is filled by hand to hold values outside the valid ranges. A national code without
    // a character gives U+FFFD, a control code in the Latin set gives a space and its mark 99 is
    // dropped, and a G0 letter under an unknown family name is read as plain x.
    render::zeichenebene e;
    e(0, 1).satz = render::zeichen_satz::national;
    e(0, 1).code = 0xFF;  // position 15 of subset 15: no such character
    e(1, 1).satz = render::zeichen_satz::latein;
    e(1, 1).code = 0x05;
    e(1, 1).marke = 99;
    e(2, 1).satz = render::zeichen_satz::g0;
    e(2, 1).code = 'x';
    e.g0_familie = "Klingonisch";
    const auto zeilen = zeilen_von(render::als_text(render::seitentext_lesen(e)));
    EXPECT_EQ(zeilen[1], "\uFFFD x");
}

}  // namespace
}  // namespace orvendo::test
