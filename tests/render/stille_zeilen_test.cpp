// A flash redraw draws only the flashing cells, from the character plane of
// composition; picture and page state must be those of a full draw at the same
// flash phase over the same page.
#include <gtest/gtest.h>

#include <algorithm>

#include "musterseiten.hpp"
#include "render/seite_zeichnen.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

struct StilleZeilen : treiber_test {
    struct ergebnis {
        std::vector<farbe> bild;
        int kopf_hintergrund = 0, blink_zaehler = 0, vorscan_zeile = 0;
        bool blink_aktiv = false, verdeckt = false;
    };
    ergebnis festhalten() const {
        return {p->bild.pixel,         p->zellen.plan.ebenen.kopf_hintergrund,
                p->lauf.blink_zaehler, p->lauf.vorscan_zeile,
                p->lauf.blink_aktiv,   p->lauf.verdeckt_gefunden};
    }
    static void vergleichen(const ergebnis& blinken, const ergebnis& voll) {
        const auto unterschied = std::mismatch(blinken.bild.begin(), blinken.bild.end(), voll.bild.begin());
        EXPECT_TRUE(unterschied.first == blinken.bild.end())
            << "first difference at x " << (unterschied.first - blinken.bild.begin()) % bild_breite << ", y "
            << (unterschied.first - blinken.bild.begin()) / bild_breite;
        EXPECT_EQ(blinken.kopf_hintergrund, voll.kopf_hintergrund);
        EXPECT_EQ(blinken.blink_zaehler, voll.blink_zaehler);
        EXPECT_EQ(blinken.vorscan_zeile, voll.vorscan_zeile);
        EXPECT_EQ(blinken.blink_aktiv, voll.blink_aktiv);
        EXPECT_EQ(blinken.verdeckt, voll.verdeckt);
    }
};

TEST_F(StilleZeilen, flash_redraw_leaves_the_picture_and_state_of_a_full_draw_at_its_phase) {
    p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    int geblinkt = 0;
    for (const auto& m : muster::alle_musterseiten()) {
        for (const int level : {level_10, level_15, level_25, level_35}) {
            for (const bool steuerzeichen : {false, true}) {
                SCOPED_TRACE(m.name + " level " + std::to_string(level) + (steuerzeichen ? " control codes" : ""));
                p->anzeige.ttx_level = level;
                p->anzeige.steuerzeichen = steuerzeichen;
                const int e = eintrag(m.datei, bauer::dateiname(m.datei.kopfdaten().seitennummer, 1, level));
                zeigen(e, 2);
                for (int schritt = 0; schritt < 6; ++schritt) {
                    SCOPED_TRACE("flash step " + std::to_string(schritt));
                    const auto vorher = p->bild.pixel;
                    const bool aktiv = p->anzeige.blink_aktiv;
                    zeigen(e, 3);
                    const ergebnis blinken = festhalten();
                    if (blinken.bild != vorher) ++geblinkt;
                    // The same page, composed as the redraw composed it, drawn in full at
                    // the redraw's phase over the redraw's picture.
                    render::darstellung ansicht = render::darstellung_von(p->anzeige);
                    ansicht.blink_aktiv = aktiv;
                    const render::zeichen_eingabe eingabe{p->seite, p->zellen, p->caches, p->top, ansicht};
                    render::zeichenlauf lauf;
                    render::zeichenebene ebene;
                    std::swap(lauf, p->lauf);
                    render::seite_zeichnen(p->bild, p->lauf, ebene, eingabe, true);
                    vergleichen(blinken, festhalten());
                    std::swap(lauf, p->lauf);
                    p->bild.pixel = blinken.bild;
                }
            }
        }
    }
    p->anzeige.steuerzeichen = false;
    EXPECT_GT(geblinkt, 0);  // some sample page flashes, so the redraws drew something
}

}  // namespace
}  // namespace orvendo::test
