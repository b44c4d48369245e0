// The lower-half backgrounds are painted ahead only where the next row does not
// paint over them; the picture must be the one of painting them everywhere.
#include <gtest/gtest.h>

#include "musterseiten.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

struct Unterzeile : treiber_test {};

TEST_F(Unterzeile, shortcut_draws_the_same_picture_as_painting_every_lower_half) {
    p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    for (const auto& m : muster::alle_musterseiten()) {
        for (const int level : {level_10, level_15, level_35}) {
            SCOPED_TRACE(m.name + " level " + std::to_string(level));
            const int e = eintrag(m.datei, bauer::dateiname(m.datei.kopfdaten().seitennummer, 1, level));
            p->anzeige.ttx_level = level;
            std::vector<farbe> bilder[2];
            for (const bool immer : {false, true}) {
                std::fill(p->bild.pixel.begin(), p->bild.pixel.end(), rgb(1, 2, 3));
                p->lauf.unterzeilen_immer = immer;
                p->anzeige.blink_aktiv = false;  // both in flash phase 3
                zeigen(e, 1);
                bilder[immer] = p->bild.pixel;
            }
            const auto unterschied = std::mismatch(bilder[0].begin(), bilder[0].end(), bilder[1].begin());
            EXPECT_TRUE(unterschied.first == bilder[0].end())
                << "first difference at x " << (unterschied.first - bilder[0].begin()) % bild_breite << ", y "
                << (unterschied.first - bilder[0].begin()) / bild_breite << ": " << std::hex << *unterschied.first
                << " / " << *unterschied.second;
            EXPECT_NE(std::count(bilder[0].begin(), bilder[0].end(), rgb(1, 2, 3)),
                      static_cast<std::ptrdiff_t>(bilder[0].size()));
        }
    }
}

}  // namespace
}  // namespace orvendo::test
