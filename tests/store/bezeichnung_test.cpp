// Designation codes, subset indexes, families and the page information line.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "store/bezeichnung.hpp"
#include "store/info_zeile.hpp"
#include "treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using bauer::darstellung;
using bauer::darstellung_tripel;
using bauer::seitendatei;

// Builds page files with chosen designation codes, has the driver read them at a given level and
// compares the resulting code, subset indexes, families and information line. The codes can come
// from the header's C bits, from M/29 for a whole magazine or from X/28 for one page. Most checks
// go through mitte, which cuts the line from its first dot to the file time, so that the changing
// time does not matter.
struct Bezeichnung : treiber_test {
    // The text after " Tafel xxx" without the time.
    std::string mitte() const {
        const auto& t = ui.info;
        const auto a = t.find('.');
        const auto e = t.find("| letzte");
        // If either mark is missing the whole line is returned, so a failed comparison shows what
        // was really there. Otherwise " Tafel 100.0000 | German via C-bits | letzte ..." becomes
        // ".0000 | German via C-bits ".
        return a == std::string::npos || e == std::string::npos ? t : t.substr(a, e - a);
    }
};

// The three bits form a number with C12 as the high bit: C14 alone is option 1, German, and C12
// with C13 is option 6.
bauer::kopf mit_c_bits(int seite, bool c12, bool c13, bool c14) {
    auto k = kopf_fuer(seite);
    k.c12 = c12; k.c13 = c13; k.c14 = c14;
    return k;
}

TEST_F(Bezeichnung, CBitsAlone) {
    lesen(seitendatei(mit_c_bits(0x100, false, false, true)), level_15);
    EXPECT_EQ(mitte(), ".0000 | German via C-bits ");
    EXPECT_EQ(p->seite.bez.g0_nos, 1);
    // rfind with start position 0 can only match at the beginning, so this is a prefix test.
    EXPECT_EQ(ui.info.rfind(" Tafel 100.0000 ", 0), 0u);
}

TEST_F(Bezeichnung, InformationLineEndsWithTheLocalFileTime) {
    // The entry is made without showing it, because the file time must be changed before zeigen
    // builds the line.
    const int e = eintrag(seitendatei(kopf_fuer(0x100)));
    const std::time_t zeitpunkt = 1700000000;  // 14.11.2023 22:13:20 UTC
    std::filesystem::last_write_time(
        p->archiv.eintrag_datei[e],
        std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(zeitpunkt)));
    // The expected text goes through the local time conversion of the platform, so the test holds
    // in any time zone.
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &zeitpunkt);
#else
    localtime_r(&zeitpunkt, &t);
#endif
    char erwartet[64];
    std::strftime(erwartet, sizeof erwartet, "| letzte \xC3\x84nderung: %d.%m.%y %H:%M:%S ", &t);
    zeigen(e, 1);
    // Guards the subtraction below, which would wrap around for a line shorter than the expected
    // ending.
    ASSERT_GE(ui.info.size(), std::string(erwartet).size());
    EXPECT_EQ(ui.info.substr(ui.info.size() - std::string(erwartet).size()), erwartet);
    EXPECT_EQ(ui.info, p->anzeige.info_zeile);
}

TEST_F(Bezeichnung, MagazineDesignationAtLevel25) {
    darstellung m29;
    m29.g0_code = 0x20;  // group 4
    m29.zweit_code = 1;  // equal to the derived default index: no second-set text
    lesen(seitendatei(kopf_fuer(0x300)).m29(0, darstellung_tripel(m29)), level_25);
    // M/29 came with page 300 but applies to page 301 of the same magazine. The group comes from
    // M/29 and the option from the page's C bits: 0x20 + 1 = 33.
    lesen(seitendatei(mit_c_bits(0x301, false, false, true)), level_25);
    EXPECT_EQ(p->seite.bez.g0_code, 33);
    EXPECT_EQ(mitte(), ".0000 | German via M/29/0 ");
    // The stored M/29 has no effect at level 1.5, so the same page falls back to its C bits.
    lesen(seitendatei(mit_c_bits(0x301, false, false, true)), level_15);
    EXPECT_EQ(mitte(), ".0000 | German via C-bits ");
}

TEST_F(Bezeichnung, OptionSixDependsOnTheLevel) {
    struct fall {
        const char* name;
        int level;
        const char* text;
        int nos;
    } faelle[] = {
        {"level 1.5", level_15, ".0000 | reserved DCR via C-bits ", 0},
        {"level 2.5", level_25, ".0000 | Czech/Slovak via C-bits ", 6},
    };
    // C12 and C13 make option 6 in both cases; only the level decides whether it names a character
    // set.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        lesen(seitendatei(mit_c_bits(0x100, true, true, false)), f.level);
        EXPECT_EQ(mitte(), f.text);
        EXPECT_EQ(p->seite.bez.g0_nos, f.nos);
    }
}

TEST_F(Bezeichnung, X28DesignationGivesFamilies) {
    // A code holds the group above its low three bits: 0x37 is group 6, option 7. In these cases a
    // g0_nos of -1 goes with the Cyrillic, Greek and Hebrew G0 sets, which have no Latin national
    // subset. The second set is left out of the text in the 0x01/0x01 case, yet 0x40/0x40 still
    // prints it.
    struct fall {
        const char* name;
        int code, zweit;
        const char* text;
        int nos, zweit_nos;
        const char *g0, *g2;
    } faelle[] = {
        {"Russian", 36, 36, ".0000 | Russian/Bulgar. (Russian/Bulgar.) via X/28/0 ", -1, 7, "Cyrillic2", "Cyrillic"},
        {"Greek", 0x37, 0x01, ".0000 | Greek (German) via X/28/0 ", -1, 1, "Greek", "Greek"},
        {"Arabic group 8 English", 0x40, 0x40, ".0000 | English (English) via X/28/0 ", 0, 0, "Latin", "Arabic"},
        {"Hebrew", 0x55, 0x00, ".0000 | Hebrew (English) via X/28/0 ", -1, 0, "Hebrew", "Arabic"},
        {"second equals default index", 0x01, 0x01, ".0000 | German via X/28/0 ", 1, 1, "Latin", "Latin"},
        {"reserved group 5", 0x28, 0x01, ".0000 | reserved (German) ", 135, 1, "Latin", "Latin"},
        {"Polish, reserved second", 0x08, 0x0D, ".0000 | Polish (reserved) via X/28/0 ", 8, 7, "Latin", "Latin"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        darstellung x;
        x.g0_code = f.code;
        x.zweit_code = f.zweit;
        lesen(seitendatei(kopf_fuer(0x100)).x28(0, darstellung_tripel(x)), level_35);
        EXPECT_EQ(mitte(), f.text);
        EXPECT_EQ(p->seite.bez.g0_nos, f.nos);
        EXPECT_EQ(p->seite.bez.zweit_nos, f.zweit_nos);
        EXPECT_EQ(p->anzeige.g0_familie, f.g0);
        EXPECT_EQ(p->anzeige.g2_familie, f.g2);
    }
}

TEST_F(Bezeichnung, DesignationZeroWinsOverFour) {
    darstellung null, vier;
    null.g0_code = 0x24;
    null.zweit_code = 0x24;
    vier.g0_code = 0x01;
    vier.zweit_code = 0x01;
    lesen(seitendatei(kopf_fuer(0x100)).x28(0, darstellung_tripel(null)).x28(4, darstellung_tripel(vier)), level_35);
    // X/28/4 is read later but does not replace the code of X/28/0; only the "via" part of the
    // text follows the last packet.
    EXPECT_EQ(p->seite.bez.g0_code, 0x24);
    EXPECT_EQ(mitte(), ".0000 | Russian/Bulgar. (Russian/Bulgar.) via X/28/4 ");  // the last designation read
    // Without X/28/0 the code of X/28/4 does count, and nothing of the page before remains.
    lesen(seitendatei(kopf_fuer(0x100)).x28(4, darstellung_tripel(vier)), level_35);
    EXPECT_EQ(p->seite.bez.g0_code, 0x01);
}

TEST_F(Bezeichnung, FlashRedrawKeepsTheFamilies) {
    darstellung x;
    x.g0_code = 0x24;
    x.zweit_code = 0x24;
    const int e = eintrag(seitendatei(kopf_fuer(0x100)).x28(0, darstellung_tripel(x)));
    zeigen(e, 1);
    // A copy, since the comparison after the second call needs the text as it was before it.
    const std::string info = ui.info;
    zeigen(e, 3);
    EXPECT_EQ(p->anzeige.g0_familie, "Cyrillic2");
    EXPECT_EQ(p->anzeige.g2_familie, "Cyrillic");
    EXPECT_EQ(p->seite.bez.g0_nos, -1);
    EXPECT_EQ(ui.info, info);  // mode 3 leaves the information line alone
}

TEST(ZeitText, TwoDigitsEach) {
    // Day and month differ, so swapping them would show; single digits get a leading zero and the
    // year keeps its last two digits.
    EXPECT_EQ(store::zeit_text(uhrzeit{2007, 3, 4, 5, 6, 7, 0}), "04.03.07 05:06:07");
    EXPECT_EQ(store::zeit_text(uhrzeit{2026, 12, 31, 23, 59, 58, 0}), "31.12.26 23:59:58");
}

}  // namespace
}  // namespace orvendo::test
