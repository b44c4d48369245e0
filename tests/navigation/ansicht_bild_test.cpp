// The view options on a drawn page: concealed text and control codes change
// the picture and switching back restores it exactly.
#include "archive/archiv_hilfe.hpp"
#include "ablauf/auffrischen.hpp"
#include "ablauf/bedienung.hpp"
#include "navigation/tasten.hpp"

namespace orvendo::test {
namespace {

struct ansicht_bild_test : archiv_test {
    void SetUp() override {
        archiv_test::SetUp();
        const fs::path o = ordner("seiten");
        bauer::kopf k;
        k.seitennummer = 0x100;
        bauer::seitendatei d(k);
        d.zeile(1, "\x07Offen \x18Geheim").zeile(2, "\x02Gruen \x01Rot");
        schreiben(o, d);
        p->archiv.pfadliste = eintrag(o);
        p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
        // the header clock stands still, so drawings a second apart compare equal
        p->uhr = [] { return uhrzeit{2026, 12, 18, 12, 0, 0, 5}; };
        ablauf::auffrischen(*p);
    }
    std::vector<farbe> bild() const { return p->bild.pixel; }
};

TEST_F(ansicht_bild_test, ConcealedTextHidesAndShowsAgain) {
    ASSERT_EQ(p->anzeige.angezeigter_eintrag, 0);
    EXPECT_TRUE(ui.knopf[steuerelement::reveal]);  // the page holds concealed text
    const auto gezeigt = bild();
    ablauf::verdecken_umschalten(*p);
    EXPECT_NE(bild(), gezeigt);
    ablauf::verdecken_umschalten(*p);
    EXPECT_EQ(bild(), gezeigt);
}

TEST_F(ansicht_bild_test, ControlCodesOnAndOffReturnToTheSamePicture) {
    const auto vorher = bild();
    ablauf::steuerzeichen_umschalten(*p);
    EXPECT_NE(bild(), vorher);
    ablauf::steuerzeichen_umschalten(*p);
    EXPECT_EQ(bild(), vorher);
}

TEST_F(ansicht_bild_test, FourLevelClicksReturnToTheSamePicture) {
    const auto start = bild();
    for (int i = 0; i < 4; ++i) ablauf::klevel_Click(*p);
    EXPECT_EQ(p->anzeige.ttx_level, level_35);
    EXPECT_EQ(bild(), start);
}

}  // namespace
}  // namespace orvendo::test
