// Page-number entry that can be corrected and cancelled, and the subpages of the
// page on screen: held, stepped and shown as "n/m".
#include <gtest/gtest.h>

#include <vector>

#include "ablauf/auffrischen.hpp"
#include "archive/refresh.hpp"
#include "ablauf/bedienung.hpp"
#include "navigation/tasten.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using bauer::seitendatei;
using navigation::taste_escape;
using navigation::taste_zurueck;

// Sends key codes through the list key handler and steps or rotates subpages, then checks the
// entry text, the label and what is on screen. The first fixture registers pages 100 and 301 and
// shows page 100, so a finished number has somewhere to go. The second stores subpages of page 150
// as files, and its tests compare the subpage counter, the displayed file and the indicator text.
// The last test builds the program without that driver setup, for a page that has no subpages to
// step through.
struct Eingabe : treiber_test {
    int e100 = 0, e301 = 0;
    void SetUp() override {
        treiber_test::SetUp();
        e100 = eintrag(seitendatei(kopf_fuer(0x100)).zeile(1, "hundert"));
        e301 = eintrag(seitendatei(kopf_fuer(0x301)).zeile(1, "dreihunderteins"));
        p->archiv.tafel_eintrag[0x100] = e100;
        p->archiv.tafel_eintrag[0x301] = e301;
        ui.auswahl_anzahl = 1;
        zeigen(e100, 1);
    }
    void tippen(const std::vector<int>& tasten) {
        // The handler takes the key by reference and may rewrite it, so each call gets a copy.
        for (int t : tasten) ablauf::Liste_KeyDown(*p, t, 0);
    }
};

TEST_F(Eingabe, escape_backspace_and_other_keys_correct_the_digits) {
    // The last column holds 0 and 1 for e100 and e301, which relies on SetUp registering page 100
    // first. In the backspace-then-digit case the entry runs 3, 31, 3, 30, 301. The page key
    // starts from page 100 on screen, not from the waiting 1, and so reaches 301.
    const struct {
        const char* name;
        std::vector<int> tasten;
        std::string eingabe, lbl1;
        int angezeigt;
    } faelle[] = {
        {"escape cancels", {'3', taste_escape}, "", " 100", 0},
        {"after escape a new number starts", {'3', taste_escape, '3', '0', '1'}, "", " 301", 1},
        {"backspace takes one digit back", {'3', '0', taste_zurueck}, "3", " 3--", 0},
        {"backspace on the last digit shows the page again", {'3', taste_zurueck}, "", " 100", 0},
        {"backspace then a digit", {'3', '1', taste_zurueck, '0', '1'}, "", " 301", 1},
        {"a letter key leaves the digits waiting", {'3', 'A'}, "3", " 3--", 0},
        {"a page key cancels the digits and shows its page", {'1', 0x6B}, "", " 301", 1},
        {"backspace without digits does nothing", {taste_zurueck}, "", " 100", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Cases that end with a waiting "3" would otherwise pass that digit on to the next case.
        p->eingabe.eingabe.clear();
        zeigen(e100, 1);
        ui.lbl1.text = " 100";
        tippen(f.tasten);
        EXPECT_EQ(p->eingabe.eingabe, f.eingabe);
        EXPECT_EQ(ui.lbl1.text, f.lbl1);
        EXPECT_EQ(p->anzeige.angezeigter_eintrag, f.angezeigt);
    }
}

// Without the cancel the waiting 3 would join the next two digits as 330, and the final 1 would
// begin another entry.
TEST_F(Eingabe, a_list_click_cancels_so_later_digits_start_a_new_number) {
    tippen({'3'});
    ablauf::eingabe_abbrechen(*p);  // the window calls it on a click in the list
    ablauf::liste_klick(*p, std::to_string(e100));
    tippen({'3', '0', '1'});
    EXPECT_EQ(p->anzeige.angezeigter_eintrag, e301) << "3, click, 301 is 301, not 330 or 301 from 3-0-1 of 33";
    EXPECT_TRUE(p->eingabe.eingabe.empty());
}

struct Unterseiten : treiber_test {
    int e150 = 0;
    void SetUp() override {
        treiber_test::SetUp();
        // Subpage 3 is left out on purpose, so that stepping has a gap to skip.
        for (int u : {1, 2, 4}) {
            auto k = kopf_fuer(0x150);
            k.s1 = u;
            const std::string name = bauer::dateiname(0x150, u, 20);
            bauer::datei_schreiben(ordner / name, seitendatei(k).zeile(1, "Unterseite " + std::to_string(u)));
        }
        e150 = eintrag_fuer(pfad(bauer::dateiname(0x150, 1, 20)), 0x150);
        p->archiv.tafel_eintrag[0x150] = e150;
        // This is the highest subpage number, not the number of files, which is three; the
        // indicator shows it after the slash.
        p->archiv.tafel_unterseiten[0x150] = 4;
        ui.auswahl_anzahl = 1;
        zeigen(e150, 1);
    }
    int auf_schirm() const { return p->anzeige.unterseite_zaehler; }
};

TEST_F(Unterseiten, steps_skip_missing_subpages_and_wrap_round) {
    ASSERT_EQ(auf_schirm(), 1);
    EXPECT_EQ(ablauf::unterseiten_anzeige(*p), "1/4");
    // Each step starts where the one before ended. Forward from 2 passes the missing 3 to 4, then
    // wraps to 1; backward from 1 wraps to 4 and passes 3 again to reach 2.
    const struct {
        int richtung, danach;
    } schritte[] = {{+1, 2}, {+1, 4}, {+1, 1}, {-1, 4}, {-1, 2}, {-1, 1}};
    for (const auto& s : schritte) {
        ablauf::unterseite_schritt(*p, s.richtung);
        EXPECT_EQ(auf_schirm(), s.danach);
        EXPECT_EQ(p->anzeige.angezeigte_datei, pfad(bauer::dateiname(0x150, s.danach, 20)));
        EXPECT_EQ(ablauf::unterseiten_anzeige(*p), std::to_string(s.danach) + "/4");
    }
}

TEST_F(Unterseiten, hold_stops_the_rotation_and_releasing_it_lets_it_go_on) {
    ablauf::unterseite_halten_umschalten(*p);
    for (int t = 0; t < 45; ++t) ablauf::tmr2_Timer(*p);
    EXPECT_EQ(auf_schirm(), 1) << "held";
    ablauf::unterseite_halten_umschalten(*p);
    // The same 45 ticks as in the held run must move the page here, which shows that the first run
    // was long enough to prove anything. A different tick count must not bring the rotation back
    // round to subpage 1.
    for (int t = 0; t < 45; ++t) ablauf::tmr2_Timer(*p);
    EXPECT_NE(auf_schirm(), 1) << "rotating again";
}

TEST(Unterseiten_ohne, a_single_page_shows_no_indicator) {
    fake_oberflaeche ui;
    auto p = std::make_unique<programm>(ui);
    p->seite.kopf.tafel_nummer = "100";
    p->anzeige.angezeigter_eintrag = 0;
    // A total of 1 gives an empty indicator, where the total of 4 gave "1/4".
    p->archiv.tafel_unterseiten[0x100] = 1;
    EXPECT_EQ(ablauf::unterseiten_anzeige(*p), "");
    ablauf::unterseite_schritt(*p, +1);  // no file: nothing happens, nothing breaks
    EXPECT_EQ(p->anzeige.unterseite_zaehler, 0);
}

}  // namespace
}  // namespace orvendo::test
