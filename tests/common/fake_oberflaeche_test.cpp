/*
 * Checks the values a newly built programm starts with, and that the fake interface answers
 * message boxes from a queue before falling back to a default.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ablauf/programm.hpp"
#include "support/fake_oberflaeche.hpp"

namespace orvendo {
namespace {

TEST(Programm, FreshStateHasTheStartValues) {
    test::fake_oberflaeche ui;
    auto p = std::make_unique<programm>(ui);
    EXPECT_EQ(p->anzeige.ttx_level, level_35);
    EXPECT_EQ(p->anzeige.dekodierter_eintrag, kein_eintrag);
    EXPECT_EQ(p->anzeige.palette[1], rgb(255, 0, 0));
    EXPECT_EQ(p->anzeige.palette[16], 0x50FF50u);
    EXPECT_EQ(p->archiv.tafel_eintrag[0x100], kein_eintrag);
    EXPECT_EQ(p->top.top_btt_seite, "000");
    EXPECT_EQ(p->zellen.vordergrund(71, 24), 7);
}

TEST(FakeOberflaeche, AnswersMessageBoxesFromTheQueueThenDefaults) {
    test::fake_oberflaeche ui;
    ui.antworten.push_back(antwort::ja);
    EXPECT_EQ(ui.meldung("a", "Frage", symbol::frage, knoepfe::ja_nein), antwort::ja);
    // The first call used up the only queued answer, so this yes/no question gets the default,
    // nein.
    EXPECT_EQ(ui.meldung("b", "Frage", symbol::frage, knoepfe::ja_nein), antwort::nein);
    ASSERT_EQ(ui.meldungen.size(), 2u);
    // Boxes answered by default are recorded too, in call order.
    EXPECT_EQ(ui.meldungen[1].text, "b");
}

}  // namespace
}  // namespace orvendo
