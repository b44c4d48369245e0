// The view options: level cycle with tooltips and menu marks, concealment and
// control codes.
#include <memory>

#include <gtest/gtest.h>

#include "ablauf/bedienung.hpp"
#include "navigation/tasten.hpp"
#include "support/fake_oberflaeche.hpp"

namespace orvendo::test {
namespace {

// The order of the members matters: p is built with ui, so ui has to come first, and it is
// destroyed after p.
struct ansicht_test : ::testing::Test {
    fake_oberflaeche ui;
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);

    // Counts the marks on the four level entries. Exactly one may be set, so the tests compare
    // with 1, which also catches an old mark that was not cleared.
    int markierte_level() {
        int n = 0;
        for (auto m : {menue_punkt::level_10, menue_punkt::level_15, menue_punkt::level_25, menue_punkt::level_35})
            n += ui.haken[m] ? 1 : 0;
        return n;
    }
};

TEST_F(ansicht_test, LevelButtonCyclesWithTooltipsAndOneMark) {
    const struct {
        int level;
        menue_punkt punkt;
        const char* tooltip;
    } schritte[] = {
        {level_10, menue_punkt::level_10, "zu Teletext-Level 1.5 wechseln"},
        {level_15, menue_punkt::level_15, "zu Teletext-Level 2.5 wechseln"},
        {level_25, menue_punkt::level_25, "zu Teletext-Level 3.5 wechseln"},
        {level_35, menue_punkt::level_35, "zu Teletext-Level 1.0 wechseln"},
    };
    p->anzeige.dekodierter_eintrag = 5;
    // The rounds build on each other: the first click on a new programm gives level 1.0 and the
    // fourth 3.5. The tooltip names the level the next click leads to, so at 3.5 it offers 1.0
    // again.
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.tooltip);
        ablauf::klevel_Click(*p);
        EXPECT_EQ(p->anzeige.ttx_level, s.level);
        EXPECT_TRUE(ui.haken[s.punkt]);
        EXPECT_EQ(markierte_level(), 1);
        EXPECT_EQ(ui.tooltip[steuerelement::klevel], s.tooltip);
        EXPECT_EQ(std::string(navigation::level_tooltip(s.level)), s.tooltip);
    }
}

TEST_F(ansicht_test, LevelMenuSetsTheLevelAndForcesANewDecode) {
    const struct {
        int befehl;
        int level;
        menue_punkt punkt;
    } faelle[] = {{3710, level_10, menue_punkt::level_10}, {3715, level_15, menue_punkt::level_15},
                  {3725, level_25, menue_punkt::level_25}, {3735, level_35, menue_punkt::level_35}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        // Set again in each round, so that kein_eintrag afterwards can only come from this call.
        p->anzeige.dekodierter_eintrag = 5;
        ablauf::level_menue(*p, f.befehl);
        EXPECT_EQ(p->anzeige.ttx_level, f.level);
        EXPECT_TRUE(ui.haken[f.punkt]);
        EXPECT_EQ(markierte_level(), 1);
        EXPECT_EQ(p->anzeige.dekodierter_eintrag, kein_eintrag);
    }
    // A command that is none of the four levels leaves the level as it was.
    p->anzeige.ttx_level = level_15;
    ablauf::level_menue(*p, 1234);
    EXPECT_EQ(p->anzeige.ttx_level, level_15);
}

TEST_F(ansicht_test, ConcealmentToggleMarksTheMenuWhileConcealedTextIsShown) {
    // The first toggle turns concealment on, so a new programm shows concealed text. The mark is
    // the opposite of verdecken.
    for (bool verdeckt : {true, false, true}) {
        ablauf::verdecken_umschalten(*p);
        EXPECT_EQ(p->anzeige.verdecken, verdeckt);
        EXPECT_EQ(ui.haken[menue_punkt::verdecktes_anzeigen], !verdeckt);
    }
}

TEST_F(ansicht_test, ControlCodeToggleMarksTheMenuAndForcesANewDecode) {
    for (bool an : {true, false}) {
        // Switching off has to discard the decoded page just as switching on does, so the entry is
        // set before both.
        p->anzeige.dekodierter_eintrag = 5;
        ablauf::steuerzeichen_umschalten(*p);
        EXPECT_EQ(p->anzeige.steuerzeichen, an);
        EXPECT_EQ(ui.haken[menue_punkt::steuerzeichen_anzeigen], an);
        EXPECT_EQ(p->anzeige.dekodierter_eintrag, kein_eintrag);
    }
}

TEST_F(ansicht_test, TransparencyBlackToggleMarksTheMenuAndStartsOff) {
    EXPECT_FALSE(p->anzeige.transparenz_schwarz);
    for (bool an : {true, false}) {
        ablauf::transparenz_schwarz_umschalten(*p);
        EXPECT_EQ(p->anzeige.transparenz_schwarz, an);
        EXPECT_EQ(ui.haken[menue_punkt::transparenz_schwarz], an);
    }
}

TEST_F(ansicht_test, FlashTickRedrawsOnlyWhileThePageFlashes) {
    for (bool blinkt : {false, true}) {
        SCOPED_TRACE(blinkt);
        // Clears what the round before logged, so the first entry belongs to this tick.
        ui.protokoll.clear();
        p->anzeige.blink_aktiv = blinkt;
        ablauf::tmr1_Timer(*p);
        // the display driver stops the flash timer first thing in every call
        EXPECT_EQ(!ui.protokoll.empty() && ui.protokoll.front() == "tmr1 aus", blinkt);
    }
}

}  // namespace
}  // namespace orvendo::test
