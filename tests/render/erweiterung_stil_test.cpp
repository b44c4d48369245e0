// Level 3.5 font styles in the cell loop: bold, italic and proportional spacing.
#include <gtest/gtest.h>

#include "render/erweiterung_hilfe.hpp"

namespace orvendo::test {
namespace {

struct S : erweiterung_bild {
    void SetUp() override {
        erweiterung_bild::SetUp();
        // Narrow letters: "i" and "l" are one pixel column at x + 3.
        auto& s = *p->bild.schriften.geladen[render::schrift_dateiname("KestrinLatinG0G1", 9)];
        for (const std::uint8_t c : {'i', 'l'}) s.zeilen[c].fill(0x08);
    }
    // Glyph pixels of the bottom glyph row from cell 10 on, as offsets from its left edge.
    std::vector<int> spalten_unten(int bis_dx = 24) const {
        std::vector<int> r;
        for (int dx = -4; dx < bis_dx; ++dx)
            if (punkt(10, 5, dx, 9) == pal(7)) r.push_back(dx);
        return r;
    }
    void zeigen_mit_stil(int stil, int stufe = level_35) {
        bauer::seitendatei d(kopf_fuer(0x150));
        d.zeile(5, std::string(10, ' ') + "ill");
        d.x26(0, {ap(10, 5), tripel(10, 0x0E, stil)});
        lesen(d, stufe);
    }
};

TEST_F(S, FettKursivProportional) {
    struct fall {
        const char* name;
        int stil, stufe;
        std::vector<int> spalten;
    } faelle[] = {
        {"plain", 0, level_35, {3, 11, 19}},
        // Bold: drawn one pixel left, each stroke doubled to the right.
        {"bold", 0x02, level_35, {2, 3, 10, 11, 18, 19}},
        // Italic: three pixels left; the bottom row does not lean.
        {"italic", 0x04, level_35, {0, 8, 16}},
        // Proportional: each narrow glyph closes up by its blank columns.
        {"proportional", 0x01, level_35, {0, 2, 4}},
        {"proportional at level 2.5", 0x01, level_25, {3, 11, 19}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        zeigen_mit_stil(f.stil, f.stufe);
        EXPECT_EQ(spalten_unten(), f.spalten);
    }
}

}  // namespace
}  // namespace orvendo::test

namespace orvendo::test {
namespace {

// Bold and italic of the last styled cell of the page do not reach the characters
// that enhancements place afterwards.
TEST_F(S, StilBleibtInSeinenZellen) {
    bauer::seitendatei d(kopf_fuer(0x150));
    d.zeile(6, std::string(40, 'x'));
    d.x26(0, {ap(0, 6), tripel(0, 0x0E, 0x06), ap(10, 3), tripel(10, 0x0F, 0x23)});
    lesen(d, level_35);
    EXPECT_TRUE(linie(10, 3, zeile_g2));
    EXPECT_NE(punkt(11, 3, 0, zeile_g2), pal(7));
    EXPECT_NE(punkt(10, 3, -1, zeile_g2), pal(7));
}

}  // namespace
}  // namespace orvendo::test
