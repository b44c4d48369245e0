// The level 1 pass: where each spacing attribute takes effect in the planes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "compose/stufe1.hpp"

namespace orvendo::compose {
namespace {

using namespace std::literals;

using ebene8 = ebene<std::int8_t> zellmodell::*;

// Owns a cell model and a page of spaces with one row of text, so a case only adjusts page fields
// before it runs the pass on both.
struct seite_im_speicher {
    std::unique_ptr<zellmodell> zellen = std::make_unique<zellmodell>();
    std::unique_ptr<store::seitenspeicher> seite = std::make_unique<store::seitenspeicher>();

    explicit seite_im_speicher(std::string_view zeile_text, int r = 3) {
        for (auto& z : seite->zeilen) z.fill(0x20);
        for (std::size_t c = 0; c < zeile_text.size() && c < 40; ++c)
            seite->zeilen[static_cast<std::size_t>(r)][c] = static_cast<std::uint8_t>(zeile_text[c]);
        seite->zeile_von = 1;
        seite->zeile_bis = 24;
    }
    // The plane's values in columns 0..n-1 of row r as digits.
    std::string werte(ebene8 e, int n, int r = 3) const {
        std::string s;
        // One character per value works only for 0 to 9, so colours with a base added, such as 24,
        // and reset values of -1 are checked directly instead.
        for (int c = 0; c < n; ++c) s += static_cast<char>('0' + ((*zellen).*e)(c, r));
        return s;
    }
};

struct ebenen_fall {
    const char* name;
    // A view keeps its length, so a row that starts with the zero byte of Alpha Black survives
    // when written with the sv suffix; from a plain literal the view would end there and be empty.
    std::string_view zeile;
    int level;
    ebene8 ebene;
    const char* erwartet;  // values of columns 0.., one digit each
};

TEST(stufe1_aufbauen, spacing_attributes_take_effect_at_or_after_their_cell) {
    using Z = zellmodell;
    // In the first row the bytes are red at 0, A at 1, New Background at 2, white at 3 and B at 4.
    // Foreground reads 71117 because a colour acts from the next cell on; background reads 00111
    // because New Background acts at its own cell with the red then in force. In the size, conceal
    // and separation planes 2 is the reset value, 1 is on and 0 is switched off. Literals are
    // split where a hex escape would swallow a following letter from A to F.
    const ebenen_fall faelle[] = {
        {"alpha red acts after, New Background at", "\x01" "A\x1d\x07" "B", level_35, &Z::vordergrund, "71117"},
        {"New Background takes the foreground", "\x01" "A\x1d\x07" "B", level_35, &Z::hintergrund, "00111"},
        {"level 1 background without base", "\x01" "A\x1d\x07" "B", level_35, &Z::hg_stufe1, "00111"},
        {"Black Background after New Background", "\x04\x1d\x07x\x1cy", level_35, &Z::hintergrund, "044400"},
        {"Black Background alone changes nothing", "\x1cy", level_35, &Z::hintergrund, "00"},
        {"alpha black at level 1.5", "\x00" "AB"sv, level_15, &Z::vordergrund, "700"},
        {"no alpha black at level 1.0", "\x00" "AB"sv, level_10, &Z::vordergrund, "777"},
        {"mosaic black at level 1.5", "\x10" "AB", level_15, &Z::vg_stufe1, "700"},
        {"conceal up to the next colour code", "\x18" "abc\x07" "def", level_35, &Z::verdeckt, "11110222"},
        {"Flash after, Steady at", "\x08" "AB\x09" "C", level_35, &Z::blinken, "01100"},
        {"Double Height after", "ABCDE\x0d" "FG", level_35, &Z::doppelhoch, "22222211"},
        {"Double Height sets normal width after its cell", "\x0e" "A\x0d" "C", level_35, &Z::doppelbreit, "2110"},
        {"Normal Size at", "ABCDE\x0d" "FGH\x0c" "IJ", level_35, &Z::doppelhoch, "222222111000"},
        {"Double Width after", "A\x0e" "BC", level_35, &Z::doppelbreit, "2211"},
        {"Double Width makes height normal after", "A\x0e" "BC", level_35, &Z::doppelhoch, "2200"},
        {"Double Size after", "A\x0f" "BC", level_35, &Z::doppelhoch, "2211"},
        {"Separated Mosaics after", "ABC\x1a" "DE", level_35, &Z::getrennt, "222211"},
        {"Contiguous Mosaics after", "\x1a" "A\x19" "B", level_35, &Z::getrennt, "2110"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seite_im_speicher s(f.zeile);
        stufe1_aufbauen(*s.zellen, *s.seite, f.level);
        EXPECT_EQ(s.werte(f.ebene, static_cast<int>(std::string_view(f.erwartet).size())), f.erwartet);
    }
}

TEST(stufe1_aufbauen, colour_code_cells_and_row_starts_are_marked) {
    seite_im_speicher s("A\x02" "B\x1d" "C\x1c");
    stufe1_aufbauen(*s.zellen, *s.seite, level_35);
    const auto& z = *s.zellen;
    for (int r = 0; r <= 24; ++r) {
        EXPECT_TRUE(z.vg_wechsel(0, r));
        EXPECT_TRUE(z.hg_wechsel(0, r));
        EXPECT_EQ(z.zeichen_rang(0, r), 0.0);
        EXPECT_EQ(z.objekt_art(5, r), 0);
    }
    // Green acts only from column 2 on, yet the mark sits on column 1, the cell of the code
    // itself.
    EXPECT_TRUE(z.vg_wechsel(1, 3));
    EXPECT_FALSE(z.vg_wechsel(2, 3));
    // New Background at 3 and Black Background at 5 both mark their own cells; the C between them
    // changes nothing.
    EXPECT_TRUE(z.hg_wechsel(3, 3));
    EXPECT_TRUE(z.hg_wechsel(5, 3));
    EXPECT_FALSE(z.hg_wechsel(4, 3));
    // Side-panel columns keep their reset values.
    EXPECT_EQ(z.objekt_art(40, 3), -1);
    EXPECT_EQ(z.zeichen_rang(45, 3), -1.0);
}

TEST(stufe1_aufbauen, black_background_takes_row_colour_or_base) {
    seite_im_speicher ohne("\x04\x1d" "x\x1cy");
    // The base is added to the level 1 colour: blue 4 becomes 24 in column 2, and after Black
    // Background in column 3 the cells are back at 0 + 20.
    ohne.seite->werte.hg_basis = 20;
    stufe1_aufbauen(*ohne.zellen, *ohne.seite, level_35);
    EXPECT_EQ(ohne.zellen->hintergrund(4, 3), 20);
    EXPECT_EQ(ohne.zellen->hintergrund(2, 3), 24);

    seite_im_speicher mit("\x04\x1d" "x\x1cy");
    // With schwarzersatz set, the row colour takes the place of black: row 3 has 5, so the cell
    // after Black Background shows 5. The level 1 plane still says 0, untouched by the row colour.
    mit.seite->werte.schwarzersatz = 1;
    mit.zellen->zeilenfarbe[3] = 5;
    stufe1_aufbauen(*mit.zellen, *mit.seite, level_35);
    EXPECT_EQ(mit.zellen->hintergrund(4, 3), 5);
    EXPECT_EQ(mit.zellen->hg_stufe1(4, 3), 0);
}

TEST(stufe1_aufbauen, raw_pages_keep_white_text_without_attributes) {
    struct fall {
        const char* name;
        store::seiten_art art;
    } faelle[] = {
        {"TOP table", {.top_seite = true}},
        {"magazine organisation table", {.mot_seite = true}},
        {"object page", {.objekt_seite = true}},
        {"DRCS-like bytes", {.drcs_kennung = 13}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Red, New Background, Double Height, Conceal and Flash all occur in the row, and none may
        // act on any of the 40 cells.
        seite_im_speicher s("\x01" "A\x1d\x0d\x18" "B\x08" "C");
        s.seite->art = f.art;
        s.seite->werte.vg_basis = 30;
        stufe1_aufbauen(*s.zellen, *s.seite, level_35);
        for (int c = 0; c < 40; ++c) {
            // White is 7 on top of the foreground base of 30; the red code would have given 31
            // from column 1 on.
            EXPECT_EQ(s.zellen->vordergrund(c, 3), 37);
            EXPECT_EQ(s.zellen->hintergrund(c, 3), 0);
            EXPECT_EQ(s.zellen->doppelhoch(c, 3), 2);
            EXPECT_EQ(s.zellen->verdeckt(c, 3), 2);
            EXPECT_EQ(s.zellen->blinken(c, 3), 0);
        }
    }
}

TEST(stufe1_aufbauen, rows_above_the_highest_and_beyond_24_are_left_alone) {
    seite_im_speicher s("\x01" "A", 5);
    // Row 5 now lies past the last row, so its red code must not be run: column 1 keeps white 7
    // instead of turning 1, and the rank keeps -1.0 where a processed row has 0.
    s.seite->zeile_bis = 4;
    stufe1_aufbauen(*s.zellen, *s.seite, level_35);
    EXPECT_EQ(s.zellen->vordergrund(1, 5), 7);
    EXPECT_EQ(s.zellen->blinken(1, 5), 0);
    EXPECT_EQ(s.zellen->zeichen_rang(0, 5), -1.0);

    seite_im_speicher weit("\x01" "A", 24);
    weit.seite->zeile_bis = 48;  // only rows up to 24 exist in the planes
    stufe1_aufbauen(*weit.zellen, *weit.seite, level_35);
    EXPECT_EQ(weit.zellen->vordergrund(1, 24), 1);
}

TEST(zellen_zuruecksetzen, restores_every_plane) {
    auto z = std::make_unique<zellmodell>();
    z->vordergrund(3, 4) = 1;
    z->zeichen_anfang(39, 24) = false;
    z->zeichen_rang(71, 24) = 3.0;
    z->kopf_hintergrund = 5;
    zellen_zuruecksetzen(*z);
    EXPECT_EQ(z->vordergrund(3, 4), 7);
    EXPECT_TRUE(z->zeichen_anfang(39, 24));
    EXPECT_EQ(z->zeichen_rang(71, 24), -1.0);
    EXPECT_EQ(z->kopf_hintergrund, 0);

    // Every byte of the planes, whatever was there: they equal a new model's. A new
    // model is zero-initialized before its members, as the reset values are, so their
    // padding agrees too. (The character plan is left alone: its pass writes all of it.)
    zellebenen& ebenen = *z;
    // A member that the reset forgot would keep its 0x5A bytes and fail the comparison below.
    std::memset(static_cast<void*>(&ebenen), 0x5A, sizeof ebenen);
    zellen_zuruecksetzen(*z);
    const auto neu = std::make_unique<zellmodell>();
    const zellebenen& neue_ebenen = *neu;
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&ebenen), static_cast<const void*>(&neue_ebenen), sizeof ebenen), 0);
}

}  // namespace
}  // namespace orvendo::compose
