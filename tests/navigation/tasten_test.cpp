// The key handler against the recording fake: page entry, next and previous
// existing page, the coloured keys and the index key.
#include "ablauf/bedienung.hpp"
#include "navigation/tasten.hpp"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_oberflaeche.hpp"

namespace orvendo::test {
namespace {

using ablauf::Liste_KeyDown;

// Feeds key codes to the key handler with a hand-filled page table instead of page files, and
// reads the outcome from the label and the current entry. The table is indexed by the page number
// in hexadecimal, and the page on screen is only a text in the page header, which is where next
// and previous start. Cases that must leave the entry alone preset it to 99, which is no entry in
// the table.
struct tasten_test : ::testing::Test {
    fake_oberflaeche ui;
    // The program is constructed with ui, so ui has to stay declared before it: members are
    // initialised in declaration order.
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);

    void SetUp() override {
        // the archive: entry n for each page
        const int seiten[] = {0x100, 0x112, 0x1F0, 0x200, 0x899};
        // Pages 100, 112, 1F0, 200 and 899 get entries 0 to 4, the numbers that the tables below
        // expect.
        for (int n = 0; n < 5; ++n) p->archiv.tafel_eintrag[static_cast<std::size_t>(seiten[n])] = n;
        p->seite.kopf.tafel_nummer = "200";
    }
    void tippen(const std::vector<int>& tasten) {
        for (int t : tasten) Liste_KeyDown(*p, t, 0);
    }
};

TEST_F(tasten_test, ThreeDigitsEnterAPage) {
    // Typing 0 1 2 becomes page 112, entry 1. With one or two digits the 99 stays, as no page is
    // looked up yet. In the four-digit case 1 0 0 has already selected entry 0, which stays while
    // the 2 waits.
    const struct {
        const char* name;
        std::vector<int> tasten;
        std::string lbl1;
        int breite;
        int eintrag;
    } faelle[] = {
        {"0 as first digit is magazine 1", {'0', '1', '2'}, " 112", 32, 1},
        {"9 as first digit is magazine 8", {'9', '9', '9'}, " 899", 32, 4},
        {"numeric keypad digits", {0x61, 0x60, 0x60}, " 100", 32, 0},
        {"missing page", {'5', '0', '0'}, " Tafel existiert nicht!", 320, kein_eintrag},
        {"one digit", {'1'}, " 1--", 32, 99},
        {"two digits", {'1', '2'}, " 12-", 32, 99},
        {"a fourth digit starts again", {'1', '0', '0', '2'}, " 2--", 32, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The one-digit and two-digit cases leave their digits waiting, and these would run into
        // the next case.
        p->eingabe.eingabe.clear();
        p->anzeige.aktueller_eintrag = 99;
        tippen(f.tasten);
        EXPECT_EQ(ui.lbl1.text, f.lbl1);
        EXPECT_EQ(ui.lbl1.breite, f.breite);
        EXPECT_EQ(ui.lbl1.vordergrund, rgb(255, 255, 255));
        EXPECT_EQ(p->anzeige.aktueller_eintrag, f.eintrag);
    }
}

TEST_F(tasten_test, ADigitRemovesThePageNotFoundMessage) {
    tippen({'5', '0', '0'});
    ASSERT_EQ(ui.lbl1.breite, 320);
    tippen({'3'});
    EXPECT_EQ(ui.lbl1.breite, 32);
    EXPECT_EQ(ui.lbl1.text, " 3--");
}

TEST_F(tasten_test, KeypadDigitIsChangedInTheCallersVariable) {
    // A named variable is needed here, because tippen passes a copy and would hide the change.
    // Keypad code 0x65 becomes 0x35, the character '5'.
    int taste = 0x65;
    Liste_KeyDown(*p, taste, 0);
    EXPECT_EQ(taste, 0x35);
    EXPECT_EQ(p->eingabe.eingabe, "5");
}

TEST_F(tasten_test, NextAndPreviousFindTheNearestExistingPage) {
    // The two directions differ at the ends: next stops after the highest page, while previous
    // goes on from 100 to 8FF and down to 899, entry 4. With no page shown, next finds page 100,
    // entry 0.
    const struct {
        const char* name;
        std::string auf_schirm;
        int taste;
        int eintrag;
    } faelle[] = {
        {"next from 112 reaches the service page 1F0", "112", 0x6B, 2},
        {"previous from 200 reaches 1F0", "200", 0x6D, 2},
        {"next from the highest page finds nothing", "899", 0x6B, kein_eintrag},
        {"previous from 100 wraps to 8FF and down", "100", 0x6D, 4},
        {"next before any page was shown", "", 0x6B, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p->seite.kopf.tafel_nummer = f.auf_schirm;
        tippen({f.taste});
        EXPECT_EQ(p->anzeige.aktueller_eintrag, f.eintrag);
    }
}

// Previous wraps round, so with no page to find only a limit on the search can end it; without one
// this test would hang instead of failing.
TEST_F(tasten_test, PreviousInAnEmptyArchiveEndsAfterOnePass) {
    p->archiv.tafel_eintrag.fill(kein_eintrag);
    tippen({0x6D, 0x6B});
    EXPECT_EQ(p->anzeige.aktueller_eintrag, kein_eintrag);
}

TEST_F(tasten_test, ColouredKeysAndIndexKeyFollowTheLinks) {
    // In each row the other links lead to a different entry than the expected one, so following
    // the wrong link shows up. For key 0x70, red gives entry 1 and the others entry 0.
    const struct {
        int taste;
        int rot, gruen, gelb, blau, index;
        int eintrag;
    } faelle[] = {
        {0x70, 0x112, 0x100, 0x100, 0x100, 0x100, 1},
        {0x71, 0x100, 0x1F0, 0x100, 0x100, 0x100, 2},
        {0x72, 0x100, 0x100, 0x899, 0x100, 0x100, 4},
        {0x73, 0x100, 0x100, 0x100, 0x555, 0x100, kein_eintrag},  // not in the archive
        {0x74, 0x200, 0x200, 0x200, 0x200, 0x112, 1},
    };
    auto& z = p->anzeige;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste);
        // links as the page on screen left them; each display call resets them
        z.link_rot = f.rot, z.link_gruen = f.gruen, z.link_gelb = f.gelb, z.link_blau = f.blau, z.link_index = f.index;
        tippen({f.taste});
        EXPECT_EQ(z.aktueller_eintrag, f.eintrag);
    }
}

TEST_F(tasten_test, EveryKeyResetsTheRotationOtherKeysDoNothingElse) {
    // A letter, the digit 1, the next key and the index key. The digit only extends the waiting 2
    // to two digits, yet it must reset the rotation as well.
    for (int taste : {0x41, 0x31, 0x6B, 0x74}) {
        SCOPED_TRACE(taste);
        p->eingabe.eingabe = "2";
        p->anzeige.aktueller_eintrag = 99;
        // Both counters start away from 0, or the reset could not be seen.
        p->anzeige.unterseite_zaehler = 3;
        p->anzeige.rotation_takte = 15;
        tippen({taste});
        EXPECT_EQ(p->anzeige.unterseite_zaehler, 0);
        EXPECT_EQ(p->anzeige.rotation_takte, 0);
        if (taste == 0x41) {
            EXPECT_EQ(p->anzeige.aktueller_eintrag, 99);
            EXPECT_EQ(p->eingabe.eingabe, "2");  // a started entry waits for its digits
        }
    }
}

}  // namespace
}  // namespace orvendo::test
