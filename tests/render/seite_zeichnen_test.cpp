// The cell renderer on pages made by the builder and shown through the driver,
// read back from the framebuffer with the test font.
#include "render/seite_zeichnen.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "store/treiber_hilfe.hpp"
#include "testschrift.hpp"

namespace orvendo::test {
namespace {

using namespace std::literals;
using bauer::seitendatei;

struct Zeichnen : treiber_test {
    void SetUp() override {
        treiber_test::SetUp();
        testschriften_laden(p->bild);
    }
    farbe pal(int i) const { return p->anzeige.palette[static_cast<std::size_t>(i)]; }
    // One row on page 100, shown in mode 1.
    void zeile_zeigen(std::string_view text, int level = level_15, int r = 3) {
        lesen(seitendatei(kopf_fuer(0x100)).zeile(r, text), level);
    }
    farbe pixel(int spalte, int zeile, int dx, int dy) const {
        return render::pixel_lesen(p->bild, seite_x0 + 8 * (p->seite.werte.panel_spalten + spalte) + dx,
                                   10 * zeile + dy);
    }
};

TEST_F(Zeichnen, colours_at_cell_centres) {
    struct fall {
        const char* name;
        std::string_view zeile;
        int level, spalte;
        int code, vg, hg;  // palette indices
    } faelle[] = {
        {"alpha red from the next cell", "\x01" "A\x1d\x07" "B", level_15, 1, 'A', 1, 0},
        {"New Background in the foreground colour", "\x01" "A\x1d\x07" "B", level_15, 4, 'B', 7, 1},
        {"the New Background cell shows only the new colour", "\x01" "A\x1d\x07" "B", level_15, 2, 0, 1, 1},
        {"white on blue", "\x04\x1d\x07x\x1cy", level_15, 3, 'x', 7, 4},
        {"Black Background", "\x04\x1d\x07x\x1cy", level_15, 5, 'y', 7, 0},
        {"alpha black at level 1.5", "\x04\x1d\x07\x00" "A"sv, level_15, 4, 'A', 0, 4},
        {"no alpha black at level 1.0", "\x04\x1d\x07\x00" "A"sv, level_10, 4, 'A', 7, 4},
        {"mosaic blast-through capital", "\x12" "A", level_15, 1, 'A', 2, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        zeile_zeigen(f.zeile, f.level);
        const auto b = zelle_lesen(*p, f.spalte, 3);
        EXPECT_EQ(b.code, f.code);
        EXPECT_EQ(b.vg, pal(f.vg));
        EXPECT_EQ(b.hg, pal(f.hg));
    }
}

TEST_F(Zeichnen, double_height_covers_the_row_below_and_fills_its_background) {
    lesen(seitendatei(kopf_fuer(0x100)).zeile(3, "\x01\x1d\x0d\x07" "A").zeile(4, "XXXXXXXX"), level_15);
    EXPECT_EQ(zelle_lesen(*p, 4, 3).code, 'A');
    EXPECT_EQ(pixel(4, 3, 7, 19), pal(7));  // the glyph's bottom row lies in row 4
    EXPECT_EQ(pixel(4, 3, 7, 9), pal(1));   // its middle is background
    for (int c : {0, 3, 7}) EXPECT_EQ(zelle_lesen(*p, c, 4).code, 0) << "row 4 is not drawn";
    EXPECT_EQ(pixel(10, 4, 3, 5), pal(1));  // lower half of the red background
    EXPECT_EQ(pixel(0, 4, 3, 5), pal(0));
}

TEST_F(Zeichnen, separated_mosaics_show_gaps_in_the_background) {
    zeile_zeigen("\x17\x1a\x7f\x19\x7f");
    EXPECT_EQ(pixel(2, 3, 0, 0), pal(7));
    EXPECT_EQ(pixel(2, 3, 0, 4), pal(0));  // horizontal gap
    EXPECT_EQ(pixel(2, 3, 3, 7), pal(0));  // vertical gap
    EXPECT_EQ(pixel(2, 3, 6, 7), pal(7));
    EXPECT_EQ(pixel(4, 3, 0, 4), pal(7));  // contiguous again
    EXPECT_EQ(pixel(4, 3, 3, 7), pal(7));
}

TEST_F(Zeichnen, held_mosaic_replaces_control_codes) {
    zeile_zeigen("\x17\x1e\x7f\x03" "x");
    EXPECT_EQ(pixel(3, 3, 1, 5), pal(7)) << "the colour code cell shows the held block";
    zeile_zeigen("\x17\x7f\x03" "x");
    EXPECT_EQ(pixel(2, 3, 1, 5), pal(0)) << "without hold it is a space";
    zeile_zeigen("\x17\x1e\x7fK\x03");
    EXPECT_EQ(pixel(4, 3, 1, 5), pal(7)) << "a blast-through capital keeps the held mosaic";
}

TEST_F(Zeichnen, flashing_cell_hides_and_shows_per_phase) {
    const int e = eintrag(seitendatei(kopf_fuer(0x100)).zeile(3, "\x08" "X").zeile(5, "steady"));
    p->anzeige.ttx_level = level_15;
    zeigen(e, 1);
    EXPECT_TRUE(p->anzeige.blink_aktiv);
    struct phase {
        int nummer;
        bool sichtbar;
    } phasen[] = {{3, false}, {4, false}, {5, false}, {0, true}, {1, true}, {2, true}, {3, false}};
    for (const auto& ph : phasen) {
        SCOPED_TRACE(ph.nummer);
        if (&ph != &phasen[0]) zeigen(e, 3);
        EXPECT_EQ(p->anzeige.blink_phase, ph.nummer);
        EXPECT_EQ(zelle_lesen(*p, 1, 3).code, ph.sichtbar ? 'X' : 0);
        EXPECT_EQ(zelle_lesen(*p, 1, 5).code, 't');
    }
}

TEST_F(Zeichnen, concealed_text_shows_as_spaces_until_revealed) {
    for (const bool verdecken : {true, false}) {
        SCOPED_TRACE(verdecken);
        p->anzeige.verdecken = verdecken;
        zeile_zeigen("\x18" "abc\x07" "def");
        EXPECT_EQ(zelle_lesen(*p, 1, 3).code, verdecken ? 0x20 : 'a');
        EXPECT_EQ(zelle_lesen(*p, 5, 3).code, 'd');
        EXPECT_TRUE(ui.knopf[steuerelement::reveal]);
    }
    zeile_zeigen("plain");
    EXPECT_FALSE(ui.knopf[steuerelement::reveal]);
}

TEST_F(Zeichnen, visible_control_codes_in_their_colours) {
    p->anzeige.steuerzeichen = true;
    zeile_zeigen("\x03" "A\x1e" "B\x13" "C\x18");
    struct fall {
        int spalte, code, vg, hg;
    } faelle[] = {{0, 0x03, 3, 27}, {2, 0x1E, 7, 15}, {4, 0x13, 3, 27}, {6, 0x18, 7, 15}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalte);
        const auto b = zelle_lesen(*p, f.spalte, 3);
        EXPECT_EQ(b.code, f.code);
        EXPECT_EQ(b.vg, pal(f.vg));
        EXPECT_EQ(b.hg, pal(f.hg));
    }
    EXPECT_EQ(zelle_lesen(*p, 3, 3).code, 'B');  // a mosaic blast-through capital
}

TEST_F(Zeichnen, double_width_depends_on_level_and_column) {
    zeile_zeigen("\x0e" "AB", level_15);
    EXPECT_EQ(pixel(1, 3, 15, 9), pal(7)) << "wide glyph";
    EXPECT_EQ(zelle_lesen(*p, 2, 3).code, 0) << "right half is not drawn again";
    zeile_zeigen("\x0e" "AB", level_10);
    EXPECT_EQ(zelle_lesen(*p, 2, 3).code, 'B') << "level 1.0 ignores double width";

    std::string zeile(40, ' ');
    zeile[38] = 0x0E;
    zeile[39] = 'Z';
    zeile_zeigen(zeile, level_15);
    EXPECT_EQ(zelle_lesen(*p, 39, 3).code, 'Z');
    EXPECT_EQ(pixel(39, 3, 7, 9), pal(7)) << "column 39 uses the normal-width font";
}

// Column 39 has no room for a double-width cell: it is drawn at normal width, but
// at its own height and with what it holds, whatever rows above it had. Row 1 is the
// first row of the page, so no fill of a row above paints its cells ahead.
TEST_F(Zeichnen, double_width_cell_in_column_39_draws_what_it_holds_at_its_own_height) {
    struct fall {
        const char* name;
        char groesse, inhalt;  // codes of columns 38 and 39
        bool deutsch;
        int zeile;
        int code;              // read back from column 39; a control code shows as a space
        bool hoch;
    } faelle[] = {
        {"control code", 0x0E, 0x01, false, 1, 0x20, false},
        {"control code under a double-height row", 0x0E, 0x01, false, 5, 0x20, false},
        {"character", 0x0E, 'Z', false, 5, 'Z', false},
        {"double size character", 0x0F, 'Z', false, 5, 'Z', true},
        {"national option character", 0x0E, '}', true, 5, 16 * 1 + 11, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::fill(p->bild.pixel.begin(), p->bild.pixel.end(), rgb(1, 2, 3));
        std::string zeile(38, ' ');
        zeile += f.groesse;
        zeile += f.inhalt;
        auto k = kopf_fuer(0x100);
        k.c14 = f.deutsch;
        seitendatei d(k);
        // Double height in row 2 must not make column 39 of row 5 tall.
        if (f.zeile == 5) d.zeile(2, "\x0d" "Hoch");
        lesen(d.zeile(f.zeile, zeile).zeile(8, "unten"), level_15);
        EXPECT_EQ(zelle_lesen(*p, 39, f.zeile).code, f.code);
        EXPECT_EQ(pixel(39, f.zeile, 1, 5), pal(0)) << "the cell's background";
        EXPECT_EQ(pixel(39, f.zeile, 7, 9), f.code != 0x20 && !f.hoch ? pal(7) : pal(0)) << "bottom of a glyph one row high";
        EXPECT_EQ(pixel(39, f.zeile, 7, 19), pal(f.hoch ? 7 : 0)) << "bottom of a glyph two rows high";
    }
}

TEST_F(Zeichnen, national_option_character_is_drawn_over_the_g0_glyph) {
    auto k = kopf_fuer(0x100);
    k.c14 = true;  // German
    lesen(seitendatei(k).zeile(3, "}a"), level_15);
    EXPECT_EQ(p->seite.bez.g0_nos, 1);
    EXPECT_EQ(zelle_lesen(*p, 0, 3).code, 16 * 1 + 11);
    EXPECT_EQ(zelle_lesen(*p, 1, 3).code, 'a');
}

TEST_F(Zeichnen, escape_switches_to_the_second_subset_for_the_rest_of_the_row) {
    bauer::darstellung x28;
    x28.g0_code = 1;     // German
    x28.zweit_code = 4;  // French
    lesen(seitendatei(kopf_fuer(0x100)).x28(0, bauer::darstellung_tripel(x28)).zeile(3, "}\x1b}\x1b}").zeile(4, "}"),
          level_25);  // X/28 designations count from level 2.5
    ASSERT_EQ(p->seite.bez.g0_nos, 1);
    ASSERT_EQ(p->seite.bez.zweit_nos, 4);
    EXPECT_EQ(zelle_lesen(*p, 0, 3).code, 16 * 1 + 11);
    EXPECT_EQ(zelle_lesen(*p, 2, 3).code, 16 * 4 + 11);
    EXPECT_EQ(zelle_lesen(*p, 4, 3).code, 16 * 1 + 11) << "a second escape switches back";
    EXPECT_EQ(zelle_lesen(*p, 0, 4).code, 16 * 1 + 11) << "every row starts with the default subset";
}

TEST_F(Zeichnen, flash_redraw_keeps_the_subset_an_escape_chose) {
    bauer::darstellung x28;
    x28.g0_code = 1;
    x28.zweit_code = 4;
    const int e = eintrag(seitendatei(kopf_fuer(0x100)).x28(0, bauer::darstellung_tripel(x28)).zeile(3, "\x1b\x08}"));
    p->anzeige.ttx_level = level_25;
    zeigen(e, 1);
    for (int i = 0; i < 3; ++i) zeigen(e, 3);  // phases 4, 5, 0
    ASSERT_EQ(p->anzeige.blink_phase, 0);
    EXPECT_EQ(zelle_lesen(*p, 2, 3).code, 16 * 4 + 11);
}

TEST_F(Zeichnen, newsflash_page_shows_the_outside_colour) {
    auto k = kopf_fuer(0x100);
    k.c5 = true;
    lesen(seitendatei(k).zeile(3, "\x01" "Eil\x0b\x0b" "Box").zeile(4, "draussen"), level_15);
    EXPECT_EQ(zelle_lesen(*p, 1, 3).hg, pal(16));
    EXPECT_EQ(zelle_lesen(*p, 1, 3).vg, pal(16));
    const auto box = zelle_lesen(*p, 6, 3);
    EXPECT_EQ(box.code, 'B');
    EXPECT_EQ(box.vg, pal(1));
    EXPECT_EQ(zelle_lesen(*p, 0, 10).hg, pal(16)) << "rows the page does not have";
}

TEST_F(Zeichnen, double_height_near_the_bottom) {
    auto d = seitendatei(kopf_fuer(0x100));
    d.zeile(22, "\x0d" "hoch").zeile(23, "verdeckt").zeile(24, "\x01" "unten");
    lesen(d, level_15);
    EXPECT_EQ(zelle_lesen(*p, 1, 22).code, 'h');
    EXPECT_EQ(zelle_lesen(*p, 1, 23).code, 0) << "covered by row 22";
    EXPECT_EQ(zelle_lesen(*p, 1, 24).code, 'u');
    EXPECT_EQ(zelle_lesen(*p, 1, 24).vg, pal(1));
}

// Spacing attributes whose parity bit is set (alpha yellow 0x83, mosaic blue 0x94,
// New Background 0x9D as sent) act on a page with a hex number as on any text page.
TEST_F(Zeichnen, a_text_page_with_a_hex_number_shows_its_colours_and_mosaics) {
    for (const int seite : {0x100, 0x24C, 0x2A0}) {
        SCOPED_TRACE(seite);
        lesen(seitendatei(kopf_fuer(seite)).zeile(3, "\x03" "A\x14\x7F\x1D\x7F"), level_25);
        const auto a = zelle_lesen(*p, 1, 3);
        EXPECT_EQ(a.code, 'A');
        EXPECT_EQ(a.vg, pal(3));
        EXPECT_EQ(p->zellen.plan(3, 3).glyphe, 0xBF) << "a full block mosaic";
        EXPECT_EQ(zelle_lesen(*p, 3, 3).vg, pal(4));
        EXPECT_EQ(zelle_lesen(*p, 5, 3).hg, pal(4)) << "New Background";
    }
}

// The default row colour shows through the transparent background of every row,
// also of rows the page does not send (here all but 3 and 5), in full draws and flash
// redraws alike. The background CLUT is CLUT 1, so black is its transparent entry 0.
TEST_F(Zeichnen, the_default_row_colour_covers_rows_not_sent) {
    struct fall {
        const char* name;
        int zeilenfarbe;  // 5-bit colour number
        int zeigt;        // palette index shown
    } faelle[] = {
        {"grey row colour", 15, 27},
        {"transparent row colour: the stand-in for transparency", 8, farbe_aussen},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::darstellung x;
        x.umbelegung = 1;
        x.zeilenfarbe = f.zeilenfarbe;
        seitendatei d(kopf_fuer(0x100));
        d.x28(0, bauer::darstellung_tripel(x)).zeile(3, "\x08" "blinkt").zeile(5, "steht");
        p->anzeige.ttx_level = level_25;
        const int e = eintrag(d);
        zeigen(e, 1);
        for (int tick = 0; tick < 2; ++tick) {
            SCOPED_TRACE(tick == 0 ? "full draw" : "flash redraw");
            for (const int r : {1, 2, 4, 6, 12, 24}) {
                SCOPED_TRACE(r);
                EXPECT_EQ(pixel(0, r, 3, 5), pal(f.zeigt));
                EXPECT_EQ(pixel(39, r, 3, 5), pal(f.zeigt));
            }
            EXPECT_EQ(pixel(20, 5, 3, 5), pal(f.zeigt)) << "a row sent";
            zeigen(e, 3);
        }
    }
}

// The right half of a double-size character covers a New Background code: the cell
// shows the character's background (black), the code colours the cells after it.
TEST_F(Zeichnen, right_half_of_a_double_size_character_shows_its_background) {
    lesen(seitendatei(kopf_fuer(0x100)).zeile(3, "\x0F" "A\x04\x0D\x1D\x03" "B"), level_25);
    EXPECT_EQ(pixel(4, 3, 3, 5), pal(0));
    EXPECT_EQ(pixel(4, 4, 3, 5), pal(0)) << "its lower half";
    EXPECT_EQ(pixel(5, 3, 3, 5), pal(4));
    EXPECT_EQ(pixel(6, 3, 7, 19), pal(3)) << "the double-height B in yellow on blue";
}

// A transparent background (CLUT 1 entry 0 from X/26) shows the stand-in colour for
// transparency; with "Transparenz schwarz zeigen" an ordinary page shows it black, a
// newsflash page keeps the stand-in for all it shows outside boxes. Cells and
// enhancement characters alike.
TEST_F(Zeichnen, transparency_is_shown_black_on_ordinary_pages_when_asked) {
    struct fall {
        const char* name;
        bool eilmeldung, schwarz;
        int zeigt;  // palette index
    } faelle[] = {
        {"ordinary page, stand-in", false, false, farbe_aussen},
        {"ordinary page, black", false, true, -1},
        {"newsflash page keeps the stand-in", true, true, farbe_aussen},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto k = kopf_fuer(0x100);
        k.c5 = f.eilmeldung;
        seitendatei d(k);
        // On an ordinary page a transparent background shows the row colour outside
        // boxes; inside a box it is shown as transparent.
        d.zeile(3, f.eilmeldung ? "  abc   " : "\x0b\x0b" "abc   ");
        d.x26(0, {bauer::tripel(43, 0x04, 2), bauer::tripel(2, 0x03, 8), bauer::tripel(6, 0x0F, 0x23),
                  bauer::tripel(63, 0x1F, 0)});
        p->anzeige.transparenz_schwarz = f.schwarz;
        lesen(d, level_25);
        const farbe erwartet = f.zeigt < 0 ? 0 : pal(f.zeigt);
        EXPECT_EQ(zelle_lesen(*p, 3, 3).hg, erwartet) << "a cell";
        EXPECT_EQ(pixel(6, 3, 0, 9), erwartet) << "an enhancement character";
    }
    p->anzeige.transparenz_schwarz = false;
}

// Double Height and Double Size have no effect in rows 23 and 24: the code cell is a
// space, row 23 keeps its height and row 24 is shown as sent.
TEST_F(Zeichnen, double_height_and_size_are_ignored_in_rows_23_and_24) {
    struct fall {
        const char* name;
        int zeile;
        char code;
    } faelle[] = {
        {"double height in row 23", 23, 0x0d}, {"double size in row 23", 23, 0x0f},
        {"double height in row 24", 24, 0x0d}, {"double size in row 24", 24, 0x0f},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string groesse(1, f.code), leer(1, ' ');
        seitendatei d(kopf_fuer(0x100));
        d.zeile(23, (f.zeile == 23 ? groesse : leer) + "\x01tief");
        d.zeile(24, (f.zeile == 24 ? groesse : leer) + "\x02unten");
        lesen(d, level_35);
        const int r = f.zeile;
        EXPECT_EQ(zelle_lesen(*p, 2, 23).code, 't');
        EXPECT_EQ(zelle_lesen(*p, 2, 24).code, 'u');
        EXPECT_EQ(zelle_lesen(*p, 2, 24).vg, pal(2)) << "row 24 as sent";
        EXPECT_EQ(zelle_lesen(*p, 0, r).code, ' ') << "the size code is a space";
        EXPECT_FALSE(p->zellen.plan(2, r).hoch());
        EXPECT_FALSE(p->zellen.plan(2, r).breit());
        // Row 23's glyphs keep to their row: row 24 shows its own 'u' in green.
        EXPECT_EQ(zelle_lesen(*p, 2, 24).hg, pal(0));
    }
}

// Broadcasters often leave text in the row under a double-height row; it is covered,
// and its own size codes must not hide anything of the row after it.
TEST_F(Zeichnen, row_after_a_covered_row_is_drawn_in_full) {
    struct fall {
        const char* name;
        std::string_view zeile8;
        int spalte, code;
    } faelle[] = {
        {"plain text", "\x06" "Lower", 1, 'L'},
        {"plain text at the row end", "\x06" "Lower", 5, 'r'},
        {"a double-height row itself", "\x0d" "Tall", 2, 'a'},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        lesen(seitendatei(kopf_fuer(0x100)).zeile(6, "\x0d" "Upper").zeile(7, "\x0d" "Covered").zeile(8, f.zeile8),
              level_15);
        EXPECT_EQ(zelle_lesen(*p, 1, 6).code, 'U');
        EXPECT_EQ(zelle_lesen(*p, 1, 7).code, 0) << "covered by row 6";
        EXPECT_EQ(zelle_lesen(*p, f.spalte, 8).code, f.code);
    }
}

// The row drawn in place of a covered one must be a row of the page: beyond the
// last row it has no composed attributes, and the background pass paints it.
TEST_F(Zeichnen, covered_last_row_leaves_the_rows_below_to_the_background_pass) {
    std::fill(p->bild.pixel.begin(), p->bild.pixel.end(), rgb(1, 2, 3));
    lesen(seitendatei(kopf_fuer(0x100)).zeile(20, "\x0d" "hoch").zeile(21, "bedeckt"), level_15);
    EXPECT_EQ(zelle_lesen(*p, 1, 20).code, 'h');
    EXPECT_EQ(pixel(5, 22, 3, 5), pal(0)) << "not the previous picture";
    EXPECT_EQ(pixel(5, 23, 3, 5), pal(0));
    EXPECT_FALSE(p->anzeige.blink_aktiv) << "nothing on the page flashes";
}

// A page whose number is not decimal keeps the parity bit in its stored bytes; its
// mosaics and text must show as on a decimal page.
TEST_F(Zeichnen, non_decimal_page_maps_mosaics_from_the_byte_without_parity) {
    struct fall {
        int spalte, code;
    } faelle[] = {
        {1, 0xBE},  // 0x7E, stored with parity 0xFE
        {2, 0x81},  // 0x21, stored 0xA1
        {3, 0xA0},  // 0x60, stored 0xE0
        {4, 'A'},   // blast-through capital
        {6, 0x9F},  // 0x3F, stored 0xBF
        {7, 0x83},  // 0x23, stored without a parity bit
        {9, 0x7F},  // alphanumeric again
    };
    for (const int seite : {0x100, 0x1AB}) {
        SCOPED_TRACE(seite);
        lesen(seitendatei(kopf_fuer(seite)).zeile(3, "\x13\x7e\x21\x60" "A\x7f\x3f\x23\x07\x7f"), level_15);
        ASSERT_EQ(p->seite.art.hex_seite, seite == 0x1AB);
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.spalte);
            EXPECT_EQ(zelle_lesen(*p, f.spalte, 3).code, f.code);
            EXPECT_EQ(zelle_lesen(*p, f.spalte, 3).vg, pal(f.spalte == 9 ? 7 : 3));
        }
        EXPECT_EQ(pixel(5, 3, 1, 5), pal(3)) << "0x7F in mosaic mode is the full block";
    }
}

// A Double Height code with no character after it (in column 39, or cancelled at
// once by Normal Size) still makes the row below the lower half of its row, as a
// level 1 decoder shows it: boxes are carried down a row this way. The row below is
// not drawn and repeats the backgrounds of the row; the row after it is drawn.
TEST_F(Zeichnen, double_height_code_without_characters_makes_the_row_below_a_lower_half) {
    std::string spalte39 = "\x04\x1d\x07\x09\x09" "Kasten";  // text from column 5 as below
    spalte39.resize(39, ' ');
    spalte39 += '\x0d';
    struct fall {
        const char* name;
        std::string zeile5;
        bool zeile6;        // row 6 is sent, with text of its own
        bool blinken_oben;  // a flashing cell earlier on the page
        int zeile_bis;      // last row of the page
    } faelle[] = {
        {"code in column 39", spalte39, true, false, 7},
        {"row below not sent", spalte39, false, false, 7},
        {"after a flashing row", spalte39, true, true, 7},
        {"last row of the page", spalte39, false, false, 5},
        {"Normal Size right after the code", "\x04\x1d\x0d\x0c\x07" "Kasten", true, false, 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::fill(p->bild.pixel.begin(), p->bild.pixel.end(), rgb(1, 2, 3));
        seitendatei d(kopf_fuer(0x100));
        if (f.blinken_oben) d.zeile(2, "\x08" "blinkt");
        d.zeile(5, f.zeile5);
        if (f.zeile6) d.zeile(6, "\x01\x1d" "XXXXXXXXXXXXXXXXXXXXXXXX");
        if (f.zeile_bis == 7) d.zeile(7, "\x02" "danach");
        lesen(d, level_15);
        EXPECT_EQ(zelle_lesen(*p, 5, 5).code, 'K');
        EXPECT_EQ(pixel(0, 6, 3, 5), pal(0));
        for (const int c : {1, 2, 10, 38, 39}) {
            EXPECT_EQ(pixel(c, 6, 3, 5), pal(4)) << "column " << c << " repeats the blue box";
            EXPECT_EQ(zelle_lesen(*p, c, 6).code, 0) << "column " << c << " of row 6 is not drawn";
        }
        if (f.zeile_bis == 7) {
            EXPECT_EQ(zelle_lesen(*p, 1, 7).code, 'd') << "the row after the lower half is drawn";
            EXPECT_EQ(zelle_lesen(*p, 1, 7).vg, pal(2));
        }
        EXPECT_EQ(pixel(5, 8, 3, 5), pal(0)) << "the background pass paints the rows below";
    }
}

// Each cell fills the lower half below it in its own background, also once a
// flashing cell has been met; the fill of an earlier cell must not run on.
TEST_F(Zeichnen, lower_half_takes_each_cells_background_past_flashing_cells) {
    struct fall {
        const char* name;
        std::string_view zeile8;
        std::vector<std::pair<int, int>> erwartet;  // column, palette index in row 9
    } faelle[] = {
        {"flash code first", "\x08\x17\x1d\x0d\x01" "Blinkt", {{0, 0}, {1, 0}, {2, 7}, {3, 7}, {4, 7}, {20, 7}}},
        {"flash between two backgrounds", "\x01\x1d\x08\x04\x1d\x0d" "Hoch", {{0, 0}, {1, 1}, {3, 1}, {4, 4}, {5, 4}, {30, 4}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        lesen(seitendatei(kopf_fuer(0x100)).zeile(8, f.zeile8), level_15);
        ASSERT_TRUE(p->anzeige.blink_aktiv);
        for (const auto& [spalte, index] : f.erwartet) EXPECT_EQ(pixel(spalte, 9, 3, 5), pal(index)) << "column " << spalte;
    }
}

TEST_F(Zeichnen, header_placeholders_from_one_clock_reading) {
    int lesungen = 0;
    p->uhr = [&] {
        ++lesungen;
        return uhrzeit{2026, 3, 7, 9, 5, 2, 6};
    };
    p->archiv.tafel_unterseiten[0x123] = 12;
    auto k = kopf_fuer(0x123);
    k.s1 = 1;
    k.text = "%h:%n:%s %d.%m.%y%a%ll%kk%r%g%q";
    lesen(seitendatei(k), level_15);
    std::string gezeigt;
    for (int i = 1; i <= 32; ++i) gezeigt += static_cast<char>(zelle_lesen(*p, 7 + i, 0).code);
    EXPECT_EQ(gezeigt.substr(0, 33), "09:05:02 07.03.26SaMrz123010C%q ");
    EXPECT_EQ(lesungen, 1);
    EXPECT_EQ(ui.lbl1.links, seite_x0 + 8 * p->seite.werte.panel_spalten);
}

TEST_F(Zeichnen, header_colours_and_percent_at_the_end) {
    struct fall {
        const char* name;
        std::string text;
        int position;
        int code, vg, hg;
    } faelle[] = {
        {"colour code is a space, later text yellow", "ab\x03" "cd", 3, 0x20, 3, 0},
        {"yellow text", "ab\x03" "cd", 4, 'c', 3, 0},
        {"new background from its cell", "a\x03\x1d\x04" "cd", 5, 'c', 4, 3},
        {"percent at position 32", std::string(31, 'x') + "%", 32, '%', 7, 0},
        {"percent at position 31", std::string(30, 'x') + "%k", 32, 'k', 7, 0},
        {"percent and a placeholder at 31", std::string(30, 'x') + "%h", 31, '1', 7, 0},
    };
    p->uhr = [] { return uhrzeit{2026, 3, 7, 12, 34, 56, 6}; };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto k = kopf_fuer(0x100);
        k.text = f.text;
        lesen(seitendatei(k), level_15);
        const auto b = zelle_lesen(*p, 7 + f.position, 0);
        EXPECT_EQ(b.code, f.code);
        EXPECT_EQ(b.vg, pal(f.vg));
        EXPECT_EQ(b.hg, pal(f.hg));
    }
}

TEST_F(Zeichnen, header_columns_4_to_7_take_the_colours_after_the_last_character) {
    struct fall {
        const char* name;
        std::string text;
        bool eilmeldung;
        int hg;
    } faelle[] = {
        {"plain", "Kopf", false, 0},
        {"new background at the end", std::string(30, 'x') + "\x04\x1d", false, 4},
        {"newsflash", "Kopf\x04\x1d", true, 16},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto k = kopf_fuer(0x100);
        k.text = f.text;
        k.c5 = f.eilmeldung;
        lesen(seitendatei(k), level_15);
        for (int spalte = 4; spalte <= 7; ++spalte) EXPECT_EQ(zelle_lesen(*p, spalte, 0).hg, pal(f.hg));
        EXPECT_EQ(ui.lbl1.hintergrund, pal(f.hg));
    }
}

TEST_F(Zeichnen, suppressed_header_leaves_row_0_alone) {
    std::fill(p->bild.pixel.begin(), p->bild.pixel.end(), rgb(1, 2, 3));
    auto k = kopf_fuer(0x100);
    k.c7 = true;
    k.text = "Kopf";
    lesen(seitendatei(k), level_15);
    EXPECT_EQ(pixel(8, 0, 1, 5), rgb(1, 2, 3));
}

}  // namespace
}  // namespace orvendo::test
