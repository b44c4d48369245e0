// The character pass: which code each cell shows after mosaic mode, Hold Mosaics,
// the escape switch and the sizes of the row, and which rows double height covers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <span>
#include <string_view>

#include "compose/stufe1.hpp"
#include "compose/zellmodell.hpp"

namespace orvendo::compose {
namespace {

using namespace std::literals;

struct plan_im_test {
    std::unique_ptr<zellmodell> zellen = std::make_unique<zellmodell>();
    std::unique_ptr<store::seitenspeicher> seite = std::make_unique<store::seitenspeicher>();
    top_tafeln top;

    explicit plan_im_test(std::string_view zeile5, int level = level_25) {
        for (auto& z : seite->zeilen) z.fill(0x20);
        for (std::size_t c = 0; c < zeile5.size(); ++c) seite->zeilen[5][c] = static_cast<std::uint8_t>(zeile5[c]);
        seite->zeile_von = 1;
        seite->zeile_bis = 24;
        seite->bez.g0_nos = 0;
        seite->bez.zweit_nos = 1;
        stufe1_aufbauen(*zellen, *seite, level);
        this->level = level;
    }
    const zeichenplan& aufloesen(bool steuerzeichen) {
        zeichen_aufloesen(*zellen, *seite, top, level, steuerzeichen);
        return zellen->plan;
    }
    int level;
};

// Mosaic red, a full block, Hold Mosaics, Release Mosaics, alphanumeric green.
TEST(zeichenplan, held_mosaic_stands_in_for_control_codes_unless_they_are_shown) {
    plan_im_test t("\x11\x7F\x1E\x1F\x02");
    struct fall {
        bool steuerzeichen;
        int spalte;
        std::uint8_t glyphe;
        bool gehalten, leer;
    };
    const fall faelle[] = {
        {false, 0, 0x11, false, true},                                  // before the held mosaic: a space
        {false, 1, 0xBF, false, false}, {false, 2, 0xBF, true, false},  // Hold Mosaics acts at its own cell
        {false, 3, 0xBF, true, false},                                  // Release Mosaics only after it
        {false, 4, 0x02, false, true},  {true, 2, 0x1E, false, false},  // shown control codes keep their own glyphs
        {true, 3, 0x1F, false, false},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spalte) + (f.steuerzeichen ? " shown" : ""));
        const plan_zelle& p = t.aufloesen(f.steuerzeichen)(f.spalte, 5);
        EXPECT_TRUE(p.zeichnen());
        EXPECT_EQ(p.glyphe, f.glyphe);
        EXPECT_EQ(p.gehalten(), f.gehalten);
        EXPECT_EQ(p.glyphe_zeigen(), !f.leer);  // else a space is drawn
    }
}

// An escape code under a held mosaic keeps the subset; shown, it switches it.
TEST(zeichenplan, escape_switches_the_subset_unless_a_held_mosaic_takes_its_place) {
    plan_im_test t("\x11\x7F\x1E\x1B\x01#\x1B#");
    for (const bool steuerzeichen : {false, true}) {
        SCOPED_TRACE(steuerzeichen ? "shown" : "hidden");
        const zeichenplan& plan = t.aufloesen(steuerzeichen);
        const int erster = steuerzeichen ? 16 : 0, zweiter = steuerzeichen ? 0 : 16;
        EXPECT_EQ(plan(5, 5).national, erster);
        EXPECT_EQ(plan(5, 5).text().satz, zeichen_satz::national);
        EXPECT_EQ(plan(7, 5).national, zweiter);
        EXPECT_EQ(plan(3, 5).gehalten(), !steuerzeichen);
    }
}

TEST(zeichenplan, double_width_pairs_cells_but_not_in_column_39) {
    std::string zeile(40, ' ');
    zeile[0] = 0x0E;  // Double Width from the next cell on
    zeile[1] = 'A';
    zeile[2] = 'B';
    zeile[39] = 'C';
    plan_im_test t(zeile);
    const zeichenplan& plan = t.aufloesen(false);
    EXPECT_TRUE(plan(1, 5).zelle_breit());
    EXPECT_TRUE(plan(2, 5).rechte_haelfte());
    EXPECT_FALSE(plan(2, 5).glyphe_zeigen());
    EXPECT_TRUE(plan(3, 5).glyphe_zeigen());  // the pair ends with the right half
    EXPECT_TRUE(plan(39, 5).breit());
    EXPECT_FALSE(plan(39, 5).zelle_breit());  // no room for the right half
    EXPECT_TRUE(plan(39, 5).glyphe_zeigen());
}

TEST(zeichenplan, level_1_has_no_double_width) {
    plan_im_test t(
        "\x0E"
        "AB",
        level_10);
    const zeichenplan& plan = t.aufloesen(false);
    EXPECT_FALSE(plan(1, 5).breit());
    EXPECT_TRUE(plan(2, 5).glyphe_zeigen());
}

TEST(zeichenplan, the_row_under_double_height_is_covered_and_keeps_no_cells) {
    plan_im_test t(
        "\x0D"
        "HOCH");
    const zeichenplan& plan = t.aufloesen(false);
    EXPECT_TRUE(plan.zeilen_stand[5].gelaufen);
    EXPECT_TRUE(plan.zeilen_stand[5].vorscan);
    EXPECT_FALSE(plan.zeilen_stand[6].gelaufen);
    EXPECT_TRUE(plan.zeile_belegt[6]);
    EXPECT_TRUE(plan.zeilen_stand[7].gelaufen);
    EXPECT_EQ(plan.vorscan_zeile, 5);
    EXPECT_TRUE(plan(1, 5).hoch());
    EXPECT_TRUE(plan(1, 5).text().doppelhoch);
    EXPECT_FALSE(plan(1, 7).hoch());
}

// What one cell of row 5 shows after the pass: its glyph, whether the held mosaic
// stands in for its code, whether the separation mask cuts it.
struct halte_fall {
    const char* name;
    std::string_view zeile;
    int level, spalte;
    std::uint8_t glyphe;
    bool gehalten, getrennt;
};

void halte_faelle_pruefen(std::span<const halte_fall> faelle) {
    for (const halte_fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + ", column " + std::to_string(f.spalte));
        plan_im_test t(f.zeile, f.level);
        const plan_zelle& p = t.aufloesen(false)(f.spalte, 5);
        EXPECT_EQ(p.glyphe, f.glyphe);
        EXPECT_EQ(p.gehalten(), f.gehalten);
        EXPECT_EQ(p.trennung(), f.getrennt);
    }
}

// Mosaic and alphanumeric colour codes under Hold Mosaics: a mosaic colour code shows
// the held mosaic and keeps it; an alpha colour code shows it at its own cell (it acts
// after it), then the change to alphanumerics resets it; a blast-through capital
// leaves it as it was.
TEST(zeichenplan, hold_mosaics_across_alphanumeric_and_mosaic_switches_and_colour_changes) {
    const halte_fall faelle[] = {
        {"mosaic colour change", "\x11\x7F\x1E\x13\x7E", level_25, 3, 0xBF, true, false},
        {"mosaic colour change", "\x11\x7F\x1E\x13\x7E", level_25, 4, 0xBE, false, false},
        {"alpha colour code", "\x11\x7F\x1E\x01\x12\x7F", level_25, 3, 0xBF, true, false},
        {"back to mosaics after alpha", "\x11\x7F\x1E\x01\x12\x7F", level_25, 4, 0x12, false, false},
        {"a new mosaic after the switch", "\x11\x7F\x1E\x01\x12\x7F", level_25, 5, 0xBF, false, false},
        {"held mosaic reset by the switch", "\x11\x7F\x1E\x01\x12\x13", level_25, 5, 0x20, true, false},
        {"blast-through capital", "\x11\x7F\x1E" "A\x13", level_25, 3, 'A', false, false},
        {"held mosaic kept over it", "\x11\x7F\x1E" "A\x13", level_25, 4, 0xBF, true, false},
        {"a space resets it", "\x11\x7F\x1E \x13", level_25, 4, 0x20, true, false},
    };
    halte_faelle_pruefen(faelle);
}

// A size code that changes the size in force resets the held mosaic (Normal Size at
// its own cell, the others after it); one that repeats the size in force does not.
TEST(zeichenplan, held_mosaic_is_reset_by_a_change_of_size_not_by_a_repeat) {
    const halte_fall faelle[] = {
        {"Double Width shows it at its own cell", "\x11\x7F\x1E\x0E\x12", level_25, 3, 0xBF, true, false},
        {"... and resets it after", "\x11\x7F\x1E\x0E\x12", level_25, 4, 0x20, true, false},
        {"Double Height repeated", "\x0D\x11\x7F\x1E\x0D\x12", level_25, 5, 0xBF, true, false},
        {"Normal Size after double height, at its cell", "\x0D\x11\x7F\x1E\x0C\x12", level_25, 4, 0x20, true,
         false},
        {"Normal Size repeated", "\x11\x7F\x1E\x0C\x12", level_25, 4, 0xBF, true, false},
        {"Double Size", "\x11\x7F\x1E\x0F\x12", level_25, 4, 0x20, true, false},
        {"Double Width at level 1.0 leaves the size as drawn", "\x11\x7F\x1E\x0E\x12", level_10, 4, 0xBF, true,
         false},
    };
    halte_faelle_pruefen(faelle);
}

// The held mosaic is shown in the form it was drawn in, whatever Separated or
// Contiguous Mosaics says where it stands in.
TEST(zeichenplan, held_mosaic_keeps_the_form_it_was_drawn_in) {
    const halte_fall faelle[] = {
        {"contiguous, then Separated Mosaics", "\x11\x7F\x1E\x1A\x12\x7F", level_25, 4, 0xBF, true, false},
        {"a new mosaic is separated", "\x11\x7F\x1E\x1A\x12\x7F", level_25, 5, 0xBF, false, true},
        {"separated, then Contiguous Mosaics", "\x1A\x11\x7F\x1E\x19\x12\x7F", level_25, 5, 0xBF, true, true},
        {"a new mosaic is contiguous", "\x1A\x11\x7F\x1E\x19\x12\x7F", level_25, 6, 0xBF, false, false},
    };
    halte_faelle_pruefen(faelle);
}

// Alpha Black and Mosaic Black are colour codes from level 1.5 on and show the held
// mosaic like the others; at level 1.0 Alpha Black does nothing.
TEST(zeichenplan, black_colour_codes_show_the_held_mosaic_from_level_1_5) {
    const halte_fall faelle[] = {
        {"mosaic black at 1.5", "\x11\x7F\x1E\x10", level_15, 3, 0xBF, true, false},
        {"alpha black at 2.5", "\x11\x7F\x1E\x00"sv, level_25, 3, 0xBF, true, false},
        {"mosaic black at 1.0: a control code like the others", "\x11\x7F\x1E\x10", level_10, 3, 0xBF, true, false},
        {"alpha black at 1.0: nothing", "\x11\x7F\x1E\x00"sv, level_10, 3, 0x00, false, false},
    };
    halte_faelle_pruefen(faelle);
}

// The cell under the right half of a double-width character shows the character's
// background; its own New Background acts from the next cell on. Double Height ends
// double width after its cell, like every set-after size code.
TEST(zeichenplan, right_half_of_a_wide_character_has_the_characters_background) {
    plan_im_test t("\x0E" "A\x04\x0D\x1D\x03" "B");
    const zeichenplan& plan = t.aufloesen(false);
    EXPECT_TRUE(plan(3, 5).zelle_breit()) << "the Double Height cell is still wide";
    EXPECT_TRUE(plan(4, 5).rechte_haelfte());
    EXPECT_EQ(plan(4, 5).hintergrund, 0);
    EXPECT_EQ(plan(5, 5).hintergrund, 4);
    EXPECT_FALSE(plan(5, 5).breit());
    EXPECT_TRUE(plan(6, 5).hoch());
}

// A colour code of either kind ends Conceal: it acts after its cell (which shows a
// space either way), so the cells after it are not concealed; the cells between
// Conceal and it are. Black is one of them from level 1.5 on.
TEST(zeichenplan, a_colour_code_of_either_kind_ends_conceal) {
    for (int code = 0x00; code <= 0x17; ++code) {
        if (code > 0x07 && code < 0x10) continue;
        SCOPED_TRACE(code);
        std::string zeile = "\x18" "ab";
        zeile += static_cast<char>(code);
        zeile += "cd";
        plan_im_test t(zeile, level_25);
        const zeichenplan& plan = t.aufloesen(false);
        EXPECT_TRUE(plan(0, 5).verdeckt());
        EXPECT_TRUE(plan(2, 5).verdeckt());
        EXPECT_FALSE(plan(4, 5).verdeckt());
        EXPECT_FALSE(plan(5, 5).verdeckt());
        EXPECT_TRUE(plan.verdeckt_gefunden);
    }
}

// Conceal is not ended by the other spacing attributes.
TEST(zeichenplan, conceal_runs_over_codes_that_are_no_colour_codes) {
    for (const int code : {0x08, 0x09, 0x0C, 0x19, 0x1A, 0x1C, 0x1D, 0x1E, 0x1F}) {
        SCOPED_TRACE(code);
        std::string zeile = "\x18" "ab";
        zeile += static_cast<char>(code);
        zeile += "cd";
        plan_im_test t(zeile, level_25);
        EXPECT_TRUE(t.aufloesen(false)(5, 5).verdeckt());
    }
}

}  // namespace
}  // namespace orvendo::compose
