// The character pass: which code each cell shows after mosaic mode, Hold Mosaics,
// the escape switch and the sizes of the row, and which rows double height covers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "compose/stufe1.hpp"
#include "compose/zellmodell.hpp"

namespace orvendo::compose {
namespace {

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

}  // namespace
}  // namespace orvendo::compose
