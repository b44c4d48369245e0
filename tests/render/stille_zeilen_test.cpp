// A flash redraw passes over rows without flashing cells without visiting them cell by
// cell; picture and page state must be those of the plain cell-by-cell walk.
#include <gtest/gtest.h>

#include <algorithm>

#include "musterseiten.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

struct StilleZeilen : treiber_test {
    // What one redraw leaves behind: the pixels and the page state compared between the two ways
    // of drawing. The font is compared by address and stays owned by the program.
    struct ergebnis {
        std::vector<farbe> bild;
        int verdeckt = 0, kopf_hintergrund = 0, blink_zaehler = 0, letzte_doppelhoch_zeile = 0;
        bool blink_aktiv = false;
        std::array<bool, 26> belegt{};
        const render::schrift* schrift = nullptr;
    };
    ergebnis festhalten() const {
        // The values follow the member order of ergebnis. Four ints stand in a row, so a swapped
        // pair would still compile and compare the wrong things under each name.
        return {p->bild.pixel, p->anzeige.verdeckt_anzeiger, p->zellen.kopf_hintergrund, p->lauf.blink_zaehler,
                p->lauf.letzte_doppelhoch_zeile, p->anzeige.blink_aktiv, p->lauf.zeile_belegt,
                p->bild.aktuelle_schrift};
    }
};

TEST_F(StilleZeilen, flash_redraw_shortcut_leaves_the_same_picture_and_state) {
    p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    int geblinkt = 0;
    for (const auto& m : muster::alle_musterseiten()) {
        for (const int level : {level_10, level_15, level_25, level_35}) {
            SCOPED_TRACE(m.name + " level " + std::to_string(level));
            p->anzeige.ttx_level = level;
            const int e = eintrag(m.datei, bauer::dateiname(m.datei.kopfdaten().seitennummer, 1, level));
            // The first picture is drawn cell by cell, so the shortcut has no part in the starting
            // point.
            p->lauf.stille_zeilen_zellweise = true;
            zeigen(e, 2);
            for (int schritt = 0; schritt < 6; ++schritt) {
                SCOPED_TRACE("flash step " + std::to_string(schritt));
                // Both ways of drawing must start from the same pixels and flash state, so these
                // are saved here and put back before each run.
                const auto vorher = p->bild.pixel;
                const int phase = p->anzeige.blink_phase;
                const bool aktiv = p->anzeige.blink_aktiv;
                ergebnis e_[2];
                // The plain walk comes second, so the next flash step carries on from its result
                // and not from the shortcut's.
                for (const bool zellweise : {false, true}) {
                    p->bild.pixel = vorher;
                    p->anzeige.blink_phase = phase;
                    p->anzeige.blink_aktiv = aktiv;
                    p->lauf.stille_zeilen_zellweise = zellweise;
                    zeigen(e, 3);
                    // The bool serves as index: 0 holds the shortcut, 1 the plain walk.
                    e_[zellweise] = festhalten();
                }
                // The offset of the first differing pixel is turned into a position by the picture
                // width: with 640 pixels to a row, offset 1285 is x 5, y 2.
                const auto unterschied = std::mismatch(e_[0].bild.begin(), e_[0].bild.end(), e_[1].bild.begin());
                EXPECT_TRUE(unterschied.first == e_[0].bild.end())
                    << "first difference at x " << (unterschied.first - e_[0].bild.begin()) % bild_breite << ", y "
                    << (unterschied.first - e_[0].bild.begin()) / bild_breite;
                EXPECT_EQ(e_[0].verdeckt, e_[1].verdeckt);
                EXPECT_EQ(e_[0].kopf_hintergrund, e_[1].kopf_hintergrund);
                EXPECT_EQ(e_[0].blink_zaehler, e_[1].blink_zaehler);
                EXPECT_EQ(e_[0].letzte_doppelhoch_zeile, e_[1].letzte_doppelhoch_zeile);
                EXPECT_EQ(e_[0].blink_aktiv, e_[1].blink_aktiv);
                EXPECT_EQ(e_[0].belegt, e_[1].belegt);
                EXPECT_EQ(e_[0].schrift, e_[1].schrift);
                // Counts the steps in which the plain walk changed the picture; equal pictures
                // prove little if nothing was redrawn.
                if (e_[1].bild != vorher) ++geblinkt;
            }
        }
    }
    EXPECT_GT(geblinkt, 0);  // some sample page flashes, so the redraws drew something
}

}  // namespace
}  // namespace orvendo::test
