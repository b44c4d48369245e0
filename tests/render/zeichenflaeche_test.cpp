// The framebuffer's drawing operations and their one clipping rule.
#include "render/zeichenflaeche.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compose/zellmodell.hpp"
#include "render/glyphen.hpp"
#include "render/seitengrund.hpp"

#include "testschrift.hpp"

namespace orvendo::render {
namespace {

// None of the drawing colours equals grund, so counting a colour counts what a test has drawn and
// grund marks the pixels left alone. Red sits in the low byte and blue in the high one.
constexpr farbe weiss = 0xFFFFFF, rot = 0x0000FF, blau = 0xFF0000, grund = 0x010203;

// Each test gets its own surface, painted over with grund so that untouched pixels can be
// recognised, with the test fonts loaded and the 8 by 10 Latin font selected. Colours,
// transparency and styles stay set on the surface from one call to the next, so a test that
// changes them has to reset them before its next step.
struct Flaeche : ::testing::Test {
    std::unique_ptr<zeichenflaeche> z = std::make_unique<zeichenflaeche>();
    void SetUp() override {
        std::fill(z->pixel.begin(), z->pixel.end(), grund);
        test::testschriften_laden(*z);
        schrift_setzen(*z, "KestrinLatinG0G1", 9);
    }
    // Counts in the raw pixel array, so a fill that is owed but not yet written does not show
    // here, whereas pixel_lesen does report it. The tests of owed fills depend on this difference.
    int zaehlen(farbe f) const { return static_cast<int>(std::count(z->pixel.begin(), z->pixel.end(), f)); }
};

// The expected counts follow from clipping to 640 by 250 with both corners included. The cell
// spans columns 184-191 and rows 0-9, 8 * 10 = 80. From (-5,-5) to (2,1), columns 0-2 and rows 0-1
// remain, 6 pixels. From (636,248), columns 636-639 and rows 248-249 remain, 8 pixels.
TEST_F(Flaeche, rectangles_have_inclusive_corners_and_are_clipped) {
    struct fall {
        const char* name;
        int x1, y1, x2, y2, pixel;
    } faelle[] = {
        {"one pixel", 5, 5, 5, 5, 1},
        {"a cell", 184, 0, 191, 9, 80},
        {"reversed corners are empty", 10, 10, 9, 20, 0},
        {"over the left and top edges", -5, -5, 2, 1, 6},
        {"over the right and bottom edges", 636, 248, 700, 300, 8},
        {"entirely outside", 640, 0, 650, 10, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::fill(z->pixel.begin(), z->pixel.end(), grund);
        vordergrund_setzen(*z, rot);
        rechteck_fuellen(*z, f.x1, f.y1, f.x2, f.y2);
        EXPECT_EQ(zaehlen(rot), f.pixel);
    }
}

// The count of exactly one matters as much as the reads: a write at x = 640 or x = -1 that slipped
// into a neighbouring row would raise it. Reads outside give 0, which differs from grund, so they
// cannot be mistaken for an untouched pixel.
TEST_F(Flaeche, pixels_read_and_set_within_the_buffer_only) {
    vordergrund_setzen(*z, blau);
    pixel_setzen(*z, 639, 249);
    pixel_setzen(*z, 640, 0);
    pixel_setzen(*z, -1, 3);
    EXPECT_EQ(pixel_lesen(*z, 639, 249), blau);
    EXPECT_EQ(zaehlen(blau), 1);
    EXPECT_EQ(pixel_lesen(*z, 640, 0), 0u);
    EXPECT_EQ(pixel_lesen(*z, 0, -1), 0u);
}

// The test font draws a character's code into the top row of its glyph, bit n in column n, plus a
// mark in the bottom right corner. 'B' is 0x42, so its bit 1 lands at 108 + 1 = 109 and its mark
// at (115, 29). Two opaque boxes of 8 by 10 give the 160 pixels.
TEST_F(Flaeche, opaque_text_paints_the_glyph_box_transparent_text_only_the_glyph) {
    vordergrund_setzen(*z, weiss);
    hintergrund_setzen(*z, rot);
    text_zeichnen(*z, 100, 20, "AB");
    EXPECT_EQ(zaehlen(weiss) + zaehlen(rot), 160);
    EXPECT_EQ(pixel_lesen(*z, 100, 20), weiss);       // bit 0 of 'A'
    EXPECT_EQ(pixel_lesen(*z, 101, 20), rot);
    EXPECT_EQ(pixel_lesen(*z, 109, 20), weiss);       // bit 1 of 'B' in the second box
    EXPECT_EQ(pixel_lesen(*z, 115, 29), weiss);       // bottom mark of 'B'

    // Without this refill the red left by the opaque text would still be counted below.
    std::fill(z->pixel.begin(), z->pixel.end(), grund);
    transparenz_setzen(*z, true);
    text_zeichnen(*z, 100, 20, "A");
    EXPECT_EQ(zaehlen(rot), 0);
    EXPECT_EQ(zaehlen(weiss), 3);  // bits 0 and 6 of 'A' and the bottom mark
}

TEST_F(Flaeche, sizes_styles_and_clipping_of_glyphs) {
    vordergrund_setzen(*z, weiss);
    hintergrund_setzen(*z, rot);
    schrift_setzen(*z, "KestrinLatinG0G1 breit", 18);
    zeichen_zeichnen(*z, 0, 0, 'A');
    EXPECT_EQ(zaehlen(weiss) + zaehlen(rot), 16 * 20);
    // The bottom mark moves with the box: in a 16 by 20 glyph it is the pixel at (15, 19).
    EXPECT_EQ(pixel_lesen(*z, 15, 19), weiss);

    std::fill(z->pixel.begin(), z->pixel.end(), grund);
    schrift_setzen(*z, "KestrinLatinG0G1", 9);
    unterstrich_setzen(*z, true);
    zeichen_zeichnen(*z, 0, 0, ' ');
    // The bottom mark at (7, 9) adds no tenth pixel because it lies within the underline row.
    EXPECT_EQ(zaehlen(weiss), 8 + 1);  // underline row and the space's bit 5
    unterstrich_setzen(*z, false);

    std::fill(z->pixel.begin(), z->pixel.end(), grund);
    fett_setzen(*z, true);
    transparenz_setzen(*z, true);
    // Code 0x01 sets column 0 alone in the top row, so a white pixel in column 1 can come from
    // nothing but the bold style. Transparent drawing keeps the rest of the row at grund.
    zeichen_zeichnen(*z, 0, 0, 0x01);
    EXPECT_EQ(pixel_lesen(*z, 0, 0), weiss);
    EXPECT_EQ(pixel_lesen(*z, 1, 0), weiss);  // bold smears one pixel right
    fett_setzen(*z, false);

    std::fill(z->pixel.begin(), z->pixel.end(), grund);
    kursiv_setzen(*z, true);
    // Transparency is still on from the bold step. The single top pixel moves from column 0 to
    // column 3, while the mark in the bottom row keeps its column.
    zeichen_zeichnen(*z, 0, 0, 0x01);
    EXPECT_EQ(pixel_lesen(*z, 3, 0), weiss);  // the top row leans right
    EXPECT_EQ(pixel_lesen(*z, 7, 9), weiss);  // the bottom row stays
    kursiv_setzen(*z, false);

    // The clipped glyphs must be opaque, since the two pixels checked below lie on unset parts of
    // 'A', column 3 and column 4 of its row 4, and are painted by the background alone.
    transparenz_setzen(*z, false);
    zeichen_zeichnen(*z, 636, 245, 'A');      // partly outside: no write past the buffer
    zeichen_zeichnen(*z, -4, -4, 'A');
    EXPECT_EQ(pixel_lesen(*z, 639, 249), rot);
    EXPECT_EQ(pixel_lesen(*z, 0, 0), rot);
}

// A font can be selected by name and size or by pointer. The last selection repeats the name and
// size of the first, with a pointer selection in between; a shortcut that compared just with the
// last name asked for would leave hoch selected.
TEST_F(Flaeche, selecting_by_name_after_a_handle_finds_the_named_font) {
    const schrift* normal = schrift_suchen(*z, "KestrinLatinG0G1", 9);
    const schrift* hoch = schrift_suchen(*z, "KestrinLatinG0G1", 18);
    schrift_setzen(*z, "KestrinLatinG0G1", 9);
    schrift_setzen(*z, hoch);
    schrift_setzen(*z, "KestrinLatinG0G1", 9);
    EXPECT_EQ(z->aktuelle_schrift, normal);
}

// Fonts put in place of loaded ones (as the tests' own fonts are) count from the
// next look-up on, however often the name was asked for before.
TEST_F(Flaeche, a_font_put_in_place_of_a_loaded_one_is_the_one_found) {
    const schrift* vorher = schrift_suchen(*z, "KestrinLatinG0G1", 18);
    EXPECT_EQ(schrift_suchen(*z, "KestrinLatinG0G1", 18), vorher);
    auto ersatz = std::make_unique<schrift>(test::testschrift(false, true));
    // The pointer is taken before the move, which leaves ersatz empty. The new font is allocated
    // while the old one is still held, so the two addresses differ and the comparison below cannot
    // pass by chance.
    const schrift* neu = ersatz.get();
    // Loaded fonts are keyed by the file name made from name and size, so this replaces the size
    // 18 font and leaves size 9 as it was. vorher must not be used after this line.
    z->schriften.geladen[schrift_dateiname("KestrinLatinG0G1", 18)] = std::move(ersatz);
    EXPECT_EQ(schrift_suchen(*z, "KestrinLatinG0G1", 18), neu);
    EXPECT_NE(schrift_suchen(*z, "KestrinLatinG0G1", 9), neu);
}

TEST_F(Flaeche, missing_fonts_still_paint_their_glyph_box) {
    z->schriften.ordner = "/nicht/vorhanden";
    schrift_setzen(*z, "KestrinGreekG0G1 breit", 18);
    ASSERT_NE(z->aktuelle_schrift, nullptr);
    EXPECT_EQ(z->aktuelle_schrift->breite, 16);
    EXPECT_EQ(z->aktuelle_schrift->hoehe, 20);
    hintergrund_setzen(*z, blau);
    zeichen_zeichnen(*z, 10, 10, 'A');
    EXPECT_EQ(zaehlen(blau), 16 * 20);
    EXPECT_EQ(schrift_suchen(*z, "KestrinGreekG0G1 breit", 18), z->aktuelle_schrift);
}

// A glyph without set pixels takes the blank-box shortcut: exactly its box, at every size.
TEST_F(Flaeche, blank_glyphs_paint_exactly_their_box_at_every_size) {
    struct fall {
        const char* name;
        int groesse, breite, hoehe;
    };
    const fall faelle[] = {{"KestrinGreekG0G1", 9, 8, 10},
                           {"KestrinGreekG0G1 breit", 9, 16, 10},
                           {"KestrinGreekG0G1", 18, 8, 20},
                           {"KestrinGreekG0G1 breit", 18, 16, 20}};
    z->schriften.ordner = "/nicht/vorhanden";
    vordergrund_setzen(*z, weiss);
    hintergrund_setzen(*z, blau);
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.groesse));
        std::fill(z->pixel.begin(), z->pixel.end(), grund);
        schrift_setzen(*z, f.name, f.groesse);
        zeichen_zeichnen(*z, 40, 30, 'A');
        // The count alone would also accept a box of the right size in the wrong place, so the
        // corners pin it down. For 16 by 20 at (40, 30) the last pixel inside is (55, 49), and
        // (56, 30) and (40, 50) must still be grund.
        EXPECT_EQ(zaehlen(blau), f.breite * f.hoehe);
        EXPECT_EQ(pixel_lesen(*z, 40, 30), blau);
        EXPECT_EQ(pixel_lesen(*z, 40 + f.breite - 1, 30 + f.hoehe - 1), blau);
        EXPECT_EQ(pixel_lesen(*z, 40 + f.breite, 30), grund);
        EXPECT_EQ(pixel_lesen(*z, 40, 30 + f.hoehe), grund);
    }
}

// The vector ways of writing fills and opaque glyphs against the pixel-by-pixel
// path, on the real fonts: every code at every cell size, on and off the 8-pixel
// grid, with and without underline, and fills of every width up to a few vectors.
std::vector<vektorweg> schnelle_wege() {
    // Holds just the ways this machine can run, so the comparisons below never execute an
    // instruction set it lacks.
    std::vector<vektorweg> w;
    for (const vektorweg v : {vektorweg::sse2, vektorweg::avx2, vektorweg::avx512})
        if (vektorweg_verfuegbar(v)) w.push_back(v);
    return w;
}

TEST(Vektorwege, opaque_glyphs_match_the_pixel_by_pixel_path) {
    // With an empty list the loop would pass without having compared anything.
    ASSERT_FALSE(schnelle_wege().empty());
    for (const vektorweg w : schnelle_wege()) {
        SCOPED_TRACE(static_cast<int>(w));
        auto schnell = std::make_unique<zeichenflaeche>(), schlicht = std::make_unique<zeichenflaeche>();
        schnell->weg = w;
        schlicht->weg = vektorweg::einzeln;
        for (zeichenflaeche* z : {schnell.get(), schlicht.get()}) {
            // Has to be set before the first schrift_setzen, because fonts are looked up in this
            // folder when they are selected.
            z->schriften.ordner = ORVENDO_FONTS_DIR;
            std::fill(z->pixel.begin(), z->pixel.end(), grund);
        }
        for (const bool breit : {false, true})
            for (const int groesse : {groesse_einfach, groesse_doppelt}) {
                SCOPED_TRACE(std::to_string(breit) + " " + std::to_string(groesse));
                for (int code = 0; code < 256; ++code) {
                    // Codes side by side in rows, every third one pixel off the grid.
                    const int x = 3 + (code % 32) * 19 + (code % 3 == 0 ? 1 : 0), y = (code / 32) * 21;
                    for (zeichenflaeche* z : {schnell.get(), schlicht.get()}) {
                        schrift_setzen(*z, g0g1_schriftname("Latin", breit), groesse);
                        // Each code has its own pair of colours, so a glyph painted with a
                        // neighbour's colours shows up. The low bytes 0x77 and 0x03 keep
                        // foreground and background apart, and neither can equal grund.
                        vordergrund_setzen(*z, static_cast<farbe>(0x10000 * code + 0x77));
                        hintergrund_setzen(*z, static_cast<farbe>(0x100 * code + 0x3));
                        unterstrich_setzen(*z, code % 5 == 0);
                        zeichen_zeichnen(*z, x, y, static_cast<std::uint8_t>(code));
                    }
                }
                ASSERT_TRUE(schnell->pixel == schlicht->pixel);
                // Two surfaces left blank would also be equal, so some pixels must have changed.
                ASSERT_NE(std::count(schnell->pixel.begin(), schnell->pixel.end(), grund),
                          static_cast<long>(schnell->pixel.size()));
            }
    }
}

TEST(Vektorwege, fills_match_the_pixel_by_pixel_path) {
    for (const vektorweg w : schnelle_wege()) {
        SCOPED_TRACE(static_cast<int>(w));
        auto schnell = std::make_unique<zeichenflaeche>(), schlicht = std::make_unique<zeichenflaeche>();
        schnell->weg = w;
        schlicht->weg = vektorweg::einzeln;
        for (int breite = 1; breite <= 40; ++breite) {
            // The start column varies with the width, so fills begin at different alignments:
            // width 5 starts at 35 % 13 = 9 and covers columns 9-13. Rows advance by six under
            // fills five high, so no width paints over another, and the last one ends at row 244,
            // above the page-wide fill that follows.
            const int x = 7 * breite % 13, y = breite * 6;
            for (zeichenflaeche* z : {schnell.get(), schlicht.get()}) {
                vordergrund_setzen(*z, static_cast<farbe>(breite));
                rechteck_fuellen(*z, x, y, x + breite - 1, y + 4);
                rechteck_fuellen(*z, 640 - breite, y, 700, y + 1);  // clipped on the right
            }
        }
        for (zeichenflaeche* z : {schnell.get(), schlicht.get()}) {
            vordergrund_setzen(*z, 0xABCDEF);
            rechteck_fuellen(*z, seite_x0, 245, seite_x1, 249);
        }
        ASSERT_TRUE(schnell->pixel == schlicht->pixel);
    }
}

// An owed fill shows as written to every reader and is written before anything
// draws over it.
TEST_F(Flaeche, an_owed_fill_is_written_before_the_next_drawing) {
    vordergrund_setzen(*z, blau);
    // The fill keeps the colour in force at this call: the foreground turns white before the fill
    // is written, and it still comes out blue.
    rechteck_vormerken(*z, seite_x0, seite_y0, seite_x1, seite_y1);
    EXPECT_EQ(zaehlen(blau), 0);
    EXPECT_EQ(pixel_lesen(*z, seite_x0, 0), blau);
    EXPECT_EQ(pixel_lesen(*z, seite_x0 - 1, 0), grund);

    vordergrund_setzen(*z, weiss);
    hintergrund_setzen(*z, rot);
    transparenz_setzen(*z, true);
    zeichen_zeichnen(*z, 200, 20, 'A');  // over the fill, not over the old pixels
    EXPECT_EQ(pixel_lesen(*z, 201, 20), blau);
    // The page is 448 by 250 pixels, and the transparent 'A' covers three of them with white.
    EXPECT_EQ(zaehlen(blau), 448 * 250 - 3);

    rechteck_vormerken(*z, 0, 0, 9, 9);
    // One fill can be owed at a time, so noting a second one settles the first. Each is 10 by 10,
    // which makes the 200 white pixels beside the three of 'A'.
    rechteck_vormerken(*z, 10, 0, 19, 9);  // writes the first one
    offenes_fuellen(*z);
    EXPECT_EQ(zaehlen(weiss), 3 + 200);
}

// The panels drawn over the still-owed erase fill write each pixel once and leave
// the picture and the drawing colour as the erase fill followed by the panels does.
TEST(Seitengrund, panels_over_the_owed_erase_fill_match_panels_over_the_written_one) {
    struct fall {
        const char* name;
        int panel_spalten;
        std::array<int, 25> panels;
        bool eilmeldung;
    };
    // A row value of -1 means no panel, while 0 is a real palette entry. gestuft has both: rows
    // 0-4 take entry 4, rows 5-11 none, and from row 12 on the values run 0, 1, 2 in turn.
    std::array<int, 25> keine{}, gestuft{}, oben{};
    keine.fill(-1);
    oben.fill(-1);
    for (int r = 0; r < 25; ++r) gestuft[static_cast<std::size_t>(r)] = r < 5 ? 4 : r < 12 ? -1 : r % 3;
    for (int r = 0; r < 3; ++r) oben[static_cast<std::size_t>(r)] = 2;
    // A column count of 16 puts the whole panel on the left and 0 puts it on the right; 40 tries a
    // value beyond that range.
    const fall faelle[] = {{"no panels", 8, keine, false},      {"rows of panel colours", 8, gestuft, false},
                           {"only a left panel", 16, gestuft, false}, {"only a right panel", 0, gestuft, false},
                           {"newsflash", 4, oben, true},        {"columns past 16", 40, oben, false}};
    std::array<farbe, palette_groesse> palette{};
    // Every entry gets a grey of its own, so a panel drawn with the wrong entry changes the
    // picture.
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<farbe>(0x010101 * (i + 1));
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto zellen = std::make_unique<compose::zellmodell>();
        auto seite = std::make_unique<store::seitenspeicher>();
        zellen->panel_farbe = f.panels;
        seite->werte.panel_spalten = f.panel_spalten;
        seite->kopf.eilmeldung = f.eilmeldung;
        auto vorher = std::make_unique<zeichenflaeche>(), offen = std::make_unique<zeichenflaeche>();
        for (zeichenflaeche* b : {vorher.get(), offen.get()}) std::fill(b->pixel.begin(), b->pixel.end(), grund);
        // The reference surface is erased by hand: the page is filled at once with entry 5, then
        // the drawing colour is set to entry 7. seite_loeschen must lead to the same result on the
        // other surface while its fill is still owed.
        vordergrund_setzen(*vorher, palette[5]);
        rechteck_fuellen(*vorher, seite_x0, seite_y0, seite_x1, seite_y1);
        vordergrund_setzen(*vorher, palette[7]);
        seite_loeschen(*offen, palette, level_35, 5, true);
        for (zeichenflaeche* b : {vorher.get(), offen.get()}) panels_zeichnen(*b, *zellen, *seite, palette);
        // Nothing may still be owed at this point, even in the case without panels, because the
        // next comparison looks at the raw pixels, where an owed fill does not appear.
        EXPECT_FALSE(offen->offen.offen);
        EXPECT_TRUE(vorher->pixel == offen->pixel);
        EXPECT_EQ(vorher->vordergrund, offen->vordergrund);
    }
}

}  // namespace
}  // namespace orvendo::render
