// Page files are outside input: every byte value in every row, every mode and
// level, pages of only control codes, empty pages and out-of-range rows draw
// without a fault and stay inside the page area.
#include <gtest/gtest.h>

#include <vector>

#include "compose/komposition.hpp"
#include "render/seite_zeichnen.hpp"
#include "render/seitengrund.hpp"
#include "store/treiber_hilfe.hpp"
#include "testschrift.hpp"

namespace orvendo::test {
namespace {

using bauer::seitendatei;
// Drawing must leave this colour untouched left of the page, so any other value there reveals a
// stray pixel.
constexpr farbe kanarie = 0x123456;

// The base SetUp has to run first, because the fonts and the fill both go through p. The canary is
// written only once per test, so a stray pixel from an early draw is still there when a later
// check runs, unless something paints it over.
struct Eingabe : treiber_test {
    void SetUp() override {
        treiber_test::SetUp();
        testschriften_laden(p->bild);
        std::fill(p->bild.pixel.begin(), p->bild.pixel.end(), kanarie);
    }
    // Left of the page area nothing may be drawn.
    void kanarie_pruefen() const {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // carries on with its next statement.
        for (int y = 0; y < bild_hoehe; ++y)
            for (int x = 0; x < seite_x0; ++x)
                ASSERT_EQ(render::pixel_lesen(p->bild, x, y), kanarie) << x << "," << y;
    }
    // Plane values serve as palette indices, so each one must lie in 0 to palette_groesse - 1,
    // over 72 columns and not just the 40 of the page text.
    void ebenen_pruefen() const {
        const auto& z = p->zellen;
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 72; ++c) {
                ASSERT_GE(z.vordergrund(c, r), 0);
                ASSERT_LT(z.vordergrund(c, r), palette_groesse);
                ASSERT_GE(z.hintergrund(c, r), 0);
                ASSERT_LT(z.hintergrund(c, r), palette_groesse);
            }
    }
};

TEST_F(Eingabe, every_byte_value_in_every_row_mode_and_level) {
    const int seiten[] = {0x100, 0x1F0, 0x1FE, 0x1F3, 0x8A5};
    for (const int seite : seiten) {
        // Seven offsets, 0 to 240, each start a run of 40 successive bytes. Together the runs
        // cover 280 values, so after wrapping at 256 each row meets every byte value. The 3 * y
        // term makes the rows differ from one another.
        for (int versatz = 0; versatz < 256; versatz += 40) {
            auto d = seitendatei(kopf_fuer(seite));
            for (int y = 0; y <= 31; ++y) {
                std::vector<std::uint8_t> bytes(40);
                for (int c = 0; c < 40; ++c) bytes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(versatz + c + 3 * y);
                d.roh(y, bytes);
            }
            // versatz / 40 runs from 0 to 6 and gives each pass its own file name.
            const int e = eintrag(d, bauer::dateiname(seite, versatz / 40, 0));
            for (int level = level_10; level <= level_35; ++level) {
                for (const bool sichtbar : {false, true}) {
                    SCOPED_TRACE(testing::Message() << std::hex << seite << " " << versatz << " " << level << sichtbar);
                    p->anzeige.ttx_level = level;
                    p->anzeige.steuerzeichen = sichtbar;
                    p->anzeige.verdecken = !sichtbar;
                    // The modes run back to back on the same state, with 3 twice in a row, so each
                    // draw starts from what the one before left behind. The checks follow only
                    // after the last.
                    for (const int modus : {1, 2, 3, 3, 0, 4}) zeigen(e, modus);
                    ebenen_pruefen();
                    kanarie_pruefen();
                    // The flash cycle has six phases, 0 to 5.
                    EXPECT_GE(p->anzeige.blink_phase, 0);
                    EXPECT_LE(p->anzeige.blink_phase, 5);
                }
            }
        }
    }
}

TEST_F(Eingabe, page_of_only_control_codes_shows_only_spaces) {
    auto d = seitendatei(kopf_fuer(0x100));
    for (int y = 1; y <= 24; ++y) {
        std::string zeile(40, ' ');
        // 40 successive values modulo 32 put each control code into every row at least once,
        // starting at a different code per row.
        for (int c = 0; c < 40; ++c) zeile[static_cast<std::size_t>(c)] = static_cast<char>((c + y) % 32);
        // No Double Height codes, so that every row is drawn and can be read back.
        for (auto& ch : zeile)
            if (ch == 0x0D || ch == 0x0F) ch = 0x0C;
        d.zeile(y, zeile);
    }
    lesen(d, level_15);
    for (int r = 1; r <= 24; ++r)
        for (int c = 0; c < 40; ++c) {
            const int code = zelle_lesen(*p, c, r).code;
            ASSERT_TRUE(code == 0 || code == 0x20) << c << "," << r << ": " << code;
        }
    kanarie_pruefen();
}

TEST_F(Eingabe, empty_page_is_background_only) {
    auto k = kopf_fuer(0x100);
    // With no header text and no rows added, cells must read back as code 0 on palette entry 0.
    // Every seventh column is sampled.
    k.text = "";
    lesen(seitendatei(k), level_15);
    for (int r = 1; r <= 24; ++r)
        for (int c = 0; c < 40; c += 7) {
            const auto b = zelle_lesen(*p, c, r);
            EXPECT_EQ(b.code, 0);
            EXPECT_EQ(b.hg, p->anzeige.palette[0]);
        }
    kanarie_pruefen();
}

TEST_F(Eingabe, rows_beyond_the_planes_are_not_drawn) {
    // Filling all stored rows with 'A' gives the drawing something to put wherever the range below
    // leads it.
    for (auto& z : p->seite.zeilen) z.fill('A');
    p->seite.zeile_von = -3;
    p->seite.zeile_bis = 48;
    p->seite.werte.panel_spalten = 40;  // out of range as well
    p->anzeige.ttx_level = level_15;
    // Composing comes first, since it fills the planes that the panel, page and header drawing
    // then read.
    compose::seite_komponieren(p->zellen, p->seite, p->anzeige.ttx_level, p->anzeige.blink_aktiv);
    render::panels_zeichnen(p->bild, p->zellen, p->seite, p->anzeige.palette);
    const render::darstellung ansicht = render::darstellung_von(p->anzeige);
    render::seite_zeichnen(p->bild, p->lauf, p->zeichen_ebene, {p->seite, p->zellen, p->caches, p->top, ansicht}, true);
    render::kopfzeile_zeichnen(p->bild, p->zeichen_ebene, p->seite, p->zellen.kopf_hintergrund, ansicht,
                               p->archiv.tafel_unterseiten,
                               p->uhr, p->anzeige.lbl1);
    kanarie_pruefen();
    EXPECT_EQ(render::pixel_lesen(p->bild, seite_x0 + 8 * 16, 240), p->anzeige.palette[7]);  // 'A' bit 0, row 24
}

}  // namespace
}  // namespace orvendo::test
