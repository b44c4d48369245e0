// Cell resolution: boxes, row 24, the transparency and box rule, conceal, pairing
// of double-width halves and the sizes handed to the renderer.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "compose/zelle_aufloesen.hpp"

namespace orvendo::compose {
namespace {

// Feeds one row of bytes straight to the cell resolution. The level 1 pass does not run here, so a
// test sets by hand whatever planes it needs. The text must fit into the 81 bytes, as the
// constructor does not cut it.
struct zeile_im_test {
    std::unique_ptr<zellmodell> zellen = std::make_unique<zellmodell>();
    std::array<std::uint8_t, 81> bytes{};
    seiten_rahmen rahmen;

    explicit zeile_im_test(std::string_view text) {
        bytes.fill(0x20);
        for (std::size_t c = 0; c < text.size(); ++c) bytes[c] = static_cast<std::uint8_t>(text[c]);
    }
    // Resolves columns 0..n-1 of row r as the cell loop does, no wide font.
    std::vector<aufgeloeste_zelle> aufloesen(int n, int r = 5) {
        // The row state is new for each call, while changes to the planes persist in zellen. Cells
        // must go from left to right because the state carries over from one to the next; tests
        // that step into a row midway run this loop themselves.
        zeilen_zustand zustand;
        std::vector<aufgeloeste_zelle> ergebnis;
        for (int c = 0; c < n; ++c) ergebnis.push_back(zelle_aufloesen(*zellen, zustand, rahmen, bytes.data(), c, r, false));
        return ergebnis;
    }
};

// In the first case the codes in columns 0 and 1 open the box at column 1, and End Box in column 4
// still belongs to it, giving 011110. With three codes in a row the second opens a box and the
// third closes it again, so x and y stay outside.
TEST(zelle_aufloesen, start_box_needs_two_adjacent_codes) {
    struct fall {
        const char* name;
        std::string_view zeile;
        const char* kasten;
    } faelle[] = {
        {"double Start Box boxes from the second", "\x0b\x0bxy\x0az", "011110"},
        {"separated codes box nothing", "\x0bx\x0by", "0000"},
        {"a third code starts over", "\x0b\x0b\x0bxy", "01000"},
        {"End Box ends after its cell", "\x0b\x0bx\x0ay", "01110"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        zeile_im_test t(f.zeile);
        const std::string_view erwartet = f.kasten;
        // The returned cells are not needed: resolving also writes the box flags into the kasten
        // plane, which is read below.
        t.aufloesen(static_cast<int>(erwartet.size()));
        std::string kasten;
        for (std::size_t c = 0; c < erwartet.size(); ++c) kasten += static_cast<char>('0' + t.zellen->kasten(static_cast<int>(c), 5));
        EXPECT_EQ(kasten, erwartet);
    }
}

// Outside a box a special page shows the outside colour, whatever the cell holds. Otherwise an
// opaque colour stays, and a transparent one gives way to the row colour if boxed and special are
// both true or both false; in the remaining case, or if the row is transparent too, the outside
// colour appears.
TEST(zelle_aufloesen, transparency_and_box_rule) {
    struct fall {
        const char* name;
        int x, zeilenfarbe;
        bool umrahmt, sonder;
        int erwartet;
    } faelle[] = {
        {"special page outside a box", 4, 3, false, true, farbe_aussen},
        {"opaque colour stays", 4, 3, false, false, 4},
        {"opaque colour in a box of a special page", 4, 3, true, true, 4},
        {"transparent on transparent row", farbe_transparent, farbe_transparent, false, false, farbe_aussen},
        {"transparent on a normal page shows the row colour", farbe_transparent, 3, false, false, 3},
        {"transparent in a box of a special page shows the row colour", farbe_transparent, 3, true, true, 3},
        {"transparent in a box of a normal page", farbe_transparent, 3, true, false, farbe_aussen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(farbe_ueber_kasten(f.x, f.zeilenfarbe, f.umrahmt, f.sonder), f.erwartet);
    }
}

TEST(zelle_aufloesen, newsflash_page_shows_outside_colour_except_in_boxes) {
    zeile_im_test t("ab\x0b\x0bxy");
    t.rahmen.sonder = true;
    t.zellen->zeilenfarbe[5] = 4;
    t.zellen->hintergrund(4, 5) = farbe_transparent;
    const auto z = t.aufloesen(6);
    EXPECT_EQ(z[0].vordergrund, farbe_aussen);
    EXPECT_EQ(z[0].hintergrund, farbe_aussen);
    EXPECT_EQ(z[4].vordergrund, 7);
    EXPECT_EQ(z[4].hintergrund, 4);  // transparent in the box: the full row colour
}

TEST(zelle_aufloesen, row_24_becomes_spaces_when_links_hide_it) {
    zeile_im_test t("\x01" "Links");
    t.rahmen.zeile24_leer = true;
    for (const auto& z : t.aufloesen(40, 24)) EXPECT_EQ(z.zeichen, 0x20);
    zeile_im_test sichtbar("\x01" "Links");
    EXPECT_EQ(sichtbar.aufloesen(2, 24)[1].zeichen, 'L');
    // The same frame, flag still set, leaves row 23 alone: the blanking is bound to row 24.
    EXPECT_EQ(t.aufloesen(2, 23)[1].zeichen, 'L');
}

// The header background takes the base 20 itself, while the cell goes one step further and
// resolves it to row colour 2. With substitution on, black is kept as 0 in both places and the
// base 30 is not used.
TEST(zelle_aufloesen, black_background_becomes_base_and_header_background) {
    zeile_im_test t("ab");
    t.rahmen.hg_basis = 20;
    t.zellen->zeilenfarbe[5] = 2;
    EXPECT_EQ(t.aufloesen(1)[0].hintergrund, 2);  // base 20 is transparent: the row colour
    EXPECT_EQ(t.zellen->kopf_hintergrund, 20);

    zeile_im_test ersatz("ab");
    ersatz.rahmen.schwarzersatz = true;
    ersatz.rahmen.hg_basis = 30;
    EXPECT_EQ(ersatz.aufloesen(1)[0].hintergrund, 0);
    EXPECT_EQ(ersatz.zellen->kopf_hintergrund, 0);
}

TEST(zelle_aufloesen, conceal_from_level_1_and_x26) {
    // Level 1 conceal in 1..3, ended by the colour code in 4; X/26 conceal from 6.
    zeile_im_test t("\x18" "abc\x07" "de\x03" "fg");
    for (int c = 0; c <= 3; ++c) t.zellen->verdeckt(c, 5) = 1;
    t.zellen->verdeckt(4, 5) = 0;
    for (int c = 6; c < 40; ++c) t.zellen->verdeckt_x26(c, 5) = 1;
    t.zellen->verdeckt(7, 5) = 0;  // a colour code inside X/26 conceal lifts it for the row
    zeilen_zustand zustand;
    std::string verdeckt;
    bool gefunden = false;
    for (int c = 0; c < 10; ++c) {
        const auto z = zelle_aufloesen(*t.zellen, zustand, t.rahmen, t.bytes.data(), c, 5, false);
        verdeckt += z.verdeckt ? '1' : '0';
        gefunden = gefunden || z.verdeckt_gefunden;
        // Column 4 itself still comes out concealed, as the state is cleared only after it; column
        // 5 is the first visible one.
        if (c == 4) zustand.verdeckt = false;  // the renderer ends concealment after a colour code
    }
    EXPECT_EQ(verdeckt, "1111101000");
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(t.zellen->verdeckt_x26(6, 5), 1);
    EXPECT_EQ(t.zellen->verdeckt_x26(7, 5), 2);
    EXPECT_EQ(t.zellen->verdeckt_x26(39, 5), 2);

    zeile_im_test aufgehoben("\x18" "abc");
    for (int c = 0; c < 4; ++c) aufgehoben.zellen->verdeckt(c, 5) = 1;
    // A 0 in the X/26 plane lifts the level 1 conceal for this one cell; column 3 is concealed
    // again because the row state goes on.
    aufgehoben.zellen->verdeckt_x26(2, 5) = 0;  // X/26 attributes without conceal
    const auto z = aufgehoben.aufloesen(4);
    EXPECT_TRUE(z[1].verdeckt);
    EXPECT_FALSE(z[2].verdeckt);
    EXPECT_TRUE(z[3].verdeckt);
}

// The run counts consecutive cells whose left neighbour was wide, and an odd count marks a right
// half. The flags for columns 0 to 3 give runs 0, 1, 2, 3 and so two pairs; the false at column 4
// starts again at 0.
TEST(zelle_aufloesen, wide_cells_pair_into_halves) {
    zeile_im_test t("ABCDEF");
    zeilen_zustand zustand;
    const bool vorher_breit[] = {false, true, true, true, false, true};
    std::string anfang, lauf;
    for (int c = 0; c < 6; ++c) {
        const auto z = zelle_aufloesen(*t.zellen, zustand, t.rahmen, t.bytes.data(), c, 5, vorher_breit[c]);
        anfang += t.zellen->zeichen_anfang(c, 5) ? '1' : '0';
        lauf += static_cast<char>('0' + z.breit_lauf);
    }
    EXPECT_EQ(anfang, "101010");
    EXPECT_EQ(lauf, "012301");
}

// At rank 0 a level 1 value of 1 wins and otherwise the X/26 value is taken, so width 0 with X/26
// width 2 yields 2. For the active character level 1 gives way only where it holds 2: width 2
// becomes 1, height 0 stays. The passive character ignores X/26 sizes.
TEST(zelle_aufloesen, sizes_from_level_1_and_x26) {
    struct fall {
        const char* name;
        int breit, hoch, breit_x26, hoch_x26;
        double rang;
        bool aktiv;
        int w, h;
    } faelle[] = {
        {"level 1 double height", 0, 1, 2, 2, 0.0, false, 2, 1},
        {"X/26 double width on the level 1 area", 0, 0, 1, 2, 0.0, false, 1, 2},
        {"level 1 double width wins", 1, 0, 0, 0, 0.0, false, 1, 0},
        {"active character takes X/26 only where level 1 gave nothing", 2, 0, 1, 1, 1.0, true, 1, 0},
        {"passive character keeps level 1 sizes", 2, 2, 1, 1, 3.0, false, 2, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        zeile_im_test t("A");
        auto& z = *t.zellen;
        z.doppelbreit(0, 5) = static_cast<std::int8_t>(f.breit);
        z.doppelhoch(0, 5) = static_cast<std::int8_t>(f.hoch);
        z.doppelbreit_x26(0, 5) = static_cast<std::int8_t>(f.breit_x26);
        z.doppelhoch_x26(0, 5) = static_cast<std::int8_t>(f.hoch_x26);
        z.zeichen_rang(0, 5) = f.rang;
        z.aktiv_zeichen(0, 5) = f.aktiv;
        const auto e = t.aufloesen(1)[0];
        EXPECT_EQ(e.doppelbreit, f.w);
        EXPECT_EQ(e.doppelhoch, f.h);
    }
}

TEST(zelle_aufloesen, page_enhancement_double_width_clears_its_right_neighbour) {
    zeile_im_test t("AB");
    t.zellen->zeichen_rang(0, 5) = 1.5;
    t.zellen->doppelbreit_x26(0, 5) = 1;
    t.zellen->doppelbreit_x26(1, 5) = 1;
    // Resolving column 0 alone proves that the neighbour's flag is cleared from the left, before
    // column 1 has its turn.
    t.aufloesen(1);
    EXPECT_EQ(t.zellen->doppelbreit_x26(1, 5), 0);
    zeile_im_test rand("A");
    rand.zellen->zeichen_rang(39, 5) = 1.5;
    rand.zellen->doppelbreit_x26(39, 5) = 1;
    rand.aufloesen(40);
    EXPECT_EQ(rand.zellen->doppelbreit_x26(39, 5), 0);  // column 39 clears itself
}

// The planes ask for double height and conceal, yet the raw flag overrides both and does not even
// report concealed text as found.
TEST(zelle_aufloesen, raw_page_is_normal_size_and_never_concealed) {
    zeile_im_test t("AB");
    t.rahmen.roh = true;
    t.zellen->doppelhoch(0, 5) = 1;
    t.zellen->verdeckt(0, 5) = 1;
    const auto z = t.aufloesen(1)[0];
    EXPECT_EQ(z.doppelhoch, 0);
    EXPECT_FALSE(z.verdeckt);
    EXPECT_FALSE(z.verdeckt_gefunden);
}

}  // namespace
}  // namespace orvendo::compose
