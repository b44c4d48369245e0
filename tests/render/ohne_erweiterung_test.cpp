// A model no enhancement pass has written is drawn without reading the planes only
// enhancements write. Picture, character plane, resolved planes and the draw's state
// must be those of the walk that reads every plane, on pages with enhancement data
// (drawn that way below level 2.5) and without.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "musterseiten.hpp"
#include "render/seite_zeichnen.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

struct OhneErweiterung : treiber_test {
    struct ergebnis {
        std::vector<farbe> bild;
        render::zeichenebene ebene;
        compose::zeichenplan plan;
        int blink_zaehler = 0, vorscan_zeile = 0;
        bool blink_aktiv = false, verdeckt = false;
    };

    // A full draw of the composed page over a canvas of one colour no page uses.
    ergebnis zeichnen() {
        ergebnis e;
        std::fill(p->bild.pixel.begin(), p->bild.pixel.end(), farbe{0x00123456});
        render::zeichenlauf lauf;
        std::swap(lauf, p->lauf);
        const render::zeichen_eingabe eingabe{p->seite, p->zellen, p->caches, p->top,
                                              render::darstellung_von(p->anzeige)};
        render::seite_zeichnen(p->bild, p->lauf, e.ebene, eingabe, true);
        e.bild = p->bild.pixel;
        e.plan = p->zellen.plan;
        e.blink_zaehler = p->lauf.blink_zaehler;
        e.vorscan_zeile = p->lauf.vorscan_zeile;
        e.blink_aktiv = p->lauf.blink_aktiv;
        e.verdeckt = p->lauf.verdeckt_gefunden;
        std::swap(lauf, p->lauf);
        return e;
    }

    static void vergleichen(const ergebnis& a, const ergebnis& b) {
        const auto unterschied = std::mismatch(a.bild.begin(), a.bild.end(), b.bild.begin());
        EXPECT_TRUE(unterschied.first == a.bild.end())
            << "first difference at x " << (unterschied.first - a.bild.begin()) % bild_breite << ", y "
            << (unterschied.first - a.bild.begin()) / bild_breite;
        auto text = [](const compose::ebenen_zelle& z) {
            return std::tuple(z.satz, z.code, z.marke, z.getrennt, z.verdeckt, z.doppelhoch, z.doppelbreit,
                              z.rechte_haelfte, z.untere_haelfte, z.blinkt, z.vordergrund, z.hintergrund);
        };
        auto zelle = [](const compose::plan_zelle& z) {
            return std::tuple(z.glyphe, z.national, z.vordergrund, z.hintergrund, z.bits);
        };
        for (std::size_t i = 0; i < a.ebene.zellen().size(); ++i) {
            SCOPED_TRACE("cell " + std::to_string(i % 40) + ", " + std::to_string(i / 40));
            EXPECT_EQ(text(a.ebene.zellen()[i]), text(b.ebene.zellen()[i]));
            EXPECT_EQ(zelle(a.plan.zellen[i]), zelle(b.plan.zellen[i]));
        }
        const compose::aufgeloeste_ebenen &x = a.plan.ebenen, &y = b.plan.ebenen;
        EXPECT_EQ(x.hintergrund.werte, y.hintergrund.werte);
        EXPECT_EQ(x.kasten.werte, y.kasten.werte);
        EXPECT_EQ(x.verdeckt_x26.werte, y.verdeckt_x26.werte);
        EXPECT_EQ(x.doppelbreit_x26.werte, y.doppelbreit_x26.werte);
        EXPECT_EQ(x.unterstrich.werte, y.unterstrich.werte);
        EXPECT_EQ(x.aktiv_zeichen.werte, y.aktiv_zeichen.werte);
        EXPECT_EQ(x.zeichen_anfang.werte, y.zeichen_anfang.werte);
        EXPECT_EQ(x.kopf_hintergrund, y.kopf_hintergrund);
        for (std::size_t r = 0; r < a.plan.zeilen_stand.size(); ++r) {
            EXPECT_EQ(a.plan.zeilen_stand[r].gelaufen, b.plan.zeilen_stand[r].gelaufen) << "row " << r;
            EXPECT_EQ(a.plan.zeilen_stand[r].vorscan, b.plan.zeilen_stand[r].vorscan) << "row " << r;
            EXPECT_EQ(a.plan.zeilen_stand[r].blinkt, b.plan.zeilen_stand[r].blinkt) << "row " << r;
        }
        EXPECT_EQ(a.plan.zeile_belegt, b.plan.zeile_belegt);
        EXPECT_EQ(a.plan.vorscan_zeile, b.plan.vorscan_zeile);
        EXPECT_EQ(a.blink_zaehler, b.blink_zaehler);
        EXPECT_EQ(a.vorscan_zeile, b.vorscan_zeile);
        EXPECT_EQ(a.blink_aktiv, b.blink_aktiv);
        EXPECT_EQ(a.verdeckt, b.verdeckt);
    }
};

TEST_F(OhneErweiterung, draw_without_the_enhancement_planes_equals_the_walk_that_reads_them) {
    p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    int ohne = 0, mit_daten_ohne = 0, mit = 0;
    for (const auto& m : muster::alle_musterseiten()) {
        for (const int level : {level_10, level_15, level_25, level_35}) {
            for (const bool steuerzeichen : {false, true}) {
                SCOPED_TRACE(m.name + " level " + std::to_string(level) + (steuerzeichen ? " control codes" : ""));
                p->anzeige.ttx_level = level;
                p->anzeige.steuerzeichen = steuerzeichen;
                zeigen(eintrag(m.datei, bauer::dateiname(m.datei.kopfdaten().seitennummer, 1, level)), 2);
                if (!p->zellen.ohne_erweiterung) {
                    ++mit;
                    continue;
                }
                ++ohne;
                if (p->seite.erweiterung_da) ++mit_daten_ohne;
                const ergebnis ohne_ebenen = zeichnen();
                p->zellen.ohne_erweiterung = false;  // the walk reads every plane
                const ergebnis alle_ebenen = zeichnen();
                p->zellen.ohne_erweiterung = true;
                vergleichen(ohne_ebenen, alle_ebenen);
            }
        }
    }
    p->anzeige.steuerzeichen = false;
    // Both walks are met: pages with enhancement data below level 2.5 and pages
    // without any, and pages that need the enhancement planes at the higher levels.
    EXPECT_GT(ohne, 0);
    EXPECT_GT(mit_daten_ohne, 0);
    EXPECT_GT(mit, 0);
}

// Whether a model needs the enhancement planes follows the enhancement passes: a
// reset marks it free of them, and only the passes that write the planes take that back.
TEST_F(OhneErweiterung, the_mark_follows_the_enhancement_passes) {
    p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    for (const auto& m : muster::alle_musterseiten()) {
        for (const int level : {level_10, level_15, level_25, level_35}) {
            SCOPED_TRACE(m.name + " level " + std::to_string(level));
            p->anzeige.ttx_level = level;
            zeigen(eintrag(m.datei, bauer::dateiname(m.datei.kopfdaten().seitennummer, 1, level)), 2);
            const bool daten = p->seite.erweiterung_da || p->seite.art.objekt_seite || p->seite.vorspann > 0;
            EXPECT_EQ(p->zellen.ohne_erweiterung, level < level_25 || !daten);
        }
    }
}

}  // namespace
}  // namespace orvendo::test
