// The font generator's pieces: doubling with character rounding, the drawing
// format, and the geometric G3 glyphs.
#include <gtest/gtest.h>

#include "glyphe.hpp"
#include "mosaik.hpp"
#include "zeichnungen.hpp"

namespace orvendo::schriftbau {
namespace {

glyphe aus_text(std::initializer_list<const char*> zeilen) {
    glyphe g;
    int y = 0;
    for (const char* z : zeilen) {
        for (int x = 0; z[x]; ++x)
            if (z[x] == '#') g.setzen(x, y);
        ++y;
    }
    return g;
}

TEST(schrift_bau, doppelt_hoch_rundet_nur_diagonalen) {
    struct fall {
        const char* name;
        glyphe quelle, mit_rundung;  // 8 x 20 expected with rounding (rows 0-3 given)
    };
    glyphe rechts_runter = aus_text({"#.......", "##......", ".#......", ".#......"});
    glyphe links_runter = aus_text({".#......", "##......", "#.......", "#......."});
    const fall faelle[] = {
        {"down to the right", aus_text({"#.......", ".#......"}), rechts_runter},
        {"down to the left", aus_text({".#......", "#......."}), links_runter},
        {"a corner is no diagonal", aus_text({"##......", ".#......"}),
         aus_text({"##......", "##......", ".#......", ".#......"})},
        {"vertical stroke", aus_text({"#.......", "#......."}),
         aus_text({"#.......", "#.......", "#.......", "#......."})},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        glyphe erwartet = f.mit_rundung;
        erwartet.hoehe = 20;
        EXPECT_EQ(doppelt_hoch(f.quelle, true), erwartet);
        // Without rounding each row is just repeated.
        glyphe ohne = doppelt_hoch(f.quelle, false);
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(ohne.zeilen[static_cast<std::size_t>(2 * y)], f.quelle.zeilen[static_cast<std::size_t>(y)]);
            EXPECT_EQ(ohne.zeilen[static_cast<std::size_t>(2 * y + 1)], f.quelle.zeilen[static_cast<std::size_t>(y)]);
        }
    }
}

TEST(schrift_bau, doppelt_breit_verdoppelt_jede_spalte) {
    glyphe g = doppelt_breit(aus_text({"#..#...#"}));
    EXPECT_EQ(g.breite, 16);
    EXPECT_EQ(g.zeilen[0], 0b1100000011000011);
}

TEST(schrift_bau, zeichnungen_lesen_und_fehler_melden) {
    const std::string zehn = "#.......\n........\n........\n........\n........\n........\n........\n........\n........\n.......#\n";
    struct fall {
        const char* name;
        std::string text;
        std::size_t zeichnungen, fehler;
    };
    const fall faelle[] = {
        {"one drawing with comments", "// c\n\n= U+20AA the sign\n" + zehn, 1, 0},
        {"two drawings", "= a\n" + zehn + "\n= b\n" + zehn, 2, 0},
        {"short row", "= a\n#......\n" + zehn, 0, 1},
        {"foreign character", "= a\n#..x....\n" + zehn, 0, 1},
        {"nine rows", "= a\n" + zehn.substr(9), 0, 1},
        {"twice the same key", "= a\n" + zehn + "= a\n" + zehn, 1, 1},
        {"text without a key", "hello\n", 0, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        zeichnungen z;
        std::vector<std::string> fehler;
        zeichnungen_lesen(f.text, "test.txt", z, fehler);
        EXPECT_EQ(z.size(), f.zeichnungen);
        EXPECT_EQ(fehler.size(), f.fehler);
        if (f.fehler == 0 && !z.empty()) {
            const glyphe& g = z.begin()->second;
            EXPECT_TRUE(g.punkt(0, 0));
            EXPECT_TRUE(g.punkt(7, 9));
            EXPECT_FALSE(g.punkt(1, 0));
        }
    }
}

int pixel(const glyphe& g) {
    int n = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) n += g.punkt(x, y);
    return n;
}

// The wedges of columns 2 and 3 and those of columns 6 and 7 with the same line
// fill opposite sides of it: each pair tiles the cell without overlap.
TEST(schrift_bau, g3_keile_ergaenzen_sich) {
    for (int code = 0x20; code <= 0x3B; ++code) {
        if ((code & 0x0F) >= 12) continue;
        SCOPED_TRACE(code);
        const glyphe a = *g3_zeichen(code), b = *g3_zeichen(code + 0x40);
        EXPECT_EQ(pixel(a) + pixel(b), 80);
        EXPECT_EQ(pixel(ueberlagern(a, b)), 80);
        EXPECT_GT(pixel(a), 0);
        EXPECT_GT(pixel(b), 0);
    }
    // The lower left triangle: the corner below the diagonal from top left to bottom right.
    const glyphe dreieck = *g3_zeichen(0x25);
    EXPECT_TRUE(dreieck.punkt(0, 9));
    EXPECT_FALSE(dreieck.punkt(7, 0));
    EXPECT_FALSE(g3_zeichen(0x1F).has_value());
}

// Straight line drawing pieces meet the cell edges at the centre lines, so that
// neighbouring pieces join: a cross reaches all four edges there and nowhere else.
TEST(schrift_bau, g3_linien_treffen_die_raender_in_der_mitte) {
    const glyphe kreuz = *g3_zeichen(0x5A);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(kreuz.punkt(3, i) && kreuz.punkt(4, i));
        EXPECT_EQ(kreuz.punkt(0, i), i == 4 || i == 5);
    }
    for (int x = 0; x < 8; ++x) EXPECT_EQ(kreuz.punkt(x, 0), x == 3 || x == 4);
    // Arcs and arrows come from the drawings.
    EXPECT_FALSE(g3_zeichen(0x44).has_value());
    EXPECT_FALSE(g3_zeichen(0x5B).has_value());
}

}  // namespace
}  // namespace orvendo::schriftbau
