// The TOP reader on builder-made page tables and title tables, read through the
// index file the scan writes.
#include <fstream>
#include <functional>

#include "ablauf/auffrischen.hpp"
#include "archive/refresh.hpp"
#include "archiv_hilfe.hpp"

namespace orvendo::test {
namespace {

int index_von(int seite) { return (seite >> 8) * 100 + ((seite >> 4) & 15) * 10 + (seite & 15) - 100; }

struct top_test : archiv_test {
    fs::path o;
    void SetUp() override {
        archiv_test::SetUp();
        o = ordner("top");
        p->archiv.pfadliste = eintrag(o);
        schreiben(o, seite(0x100));
    }
    const std::string& titel(int seite) const { return p->top.top_titel[static_cast<std::size_t>(index_von(seite))]; }
    int typ(int seite) const { return p->top.top_btt[static_cast<std::size_t>(index_von(seite))]; }
};

TEST_F(top_test, PageTableAndTitleTablesFillTheTopTables) {
    schreiben(o, btt_datei(0x1F0, {{0x100, 2}, {0x150, 6}, {0x899, 3}}, {0x1F1, 0x1F2}));
    schreiben(o, ait_datei(0x1F1, {{0x150, "Wetter"}, {0x1A0, "Hexseite"}, {0x100, "Startseite12X"}}));
    schreiben(o, ait_datei(0x1F2, {{0x300, "Sport"}, {0x9A0, "Ungueltig"}}));
    ablauf::suchlauf(*p);
    const auto& top = p->top;
    EXPECT_EQ(top.top_btt_seite, "1F0");
    EXPECT_EQ(typ(0x100), 2);
    EXPECT_EQ(typ(0x150), 6);
    EXPECT_EQ(typ(0x899), 3);
    EXPECT_EQ(typ(0x151), 0);
    EXPECT_EQ(top.top_ait_seiten[0], "1F1");
    EXPECT_EQ(top.top_ait_seiten[1], "1F2");
    EXPECT_EQ(top.top_ait_seiten[2], "000");
    EXPECT_EQ(titel(0x150), "Wetter      ");
    EXPECT_EQ(titel(0x200), "Hexseite    ");  // 1A0 computed decimally: 100 + 100
    EXPECT_EQ(titel(0x100), "Startseite12");  // twelve characters, no more
    EXPECT_EQ(titel(0x300), "Sport       ");
    EXPECT_EQ(titel(0x101), "101");           // untitled pages keep their number
    EXPECT_EQ(titel(0x899), "899");
    EXPECT_EQ(ui.zeitgeber_an[zeitgeber::tmr1], true);
    EXPECT_EQ(ui.zeitgeber_an[zeitgeber::tmr2], true);
}

TEST_F(top_test, AnyMagazineXf0IsAPageTableAndLaterFilesOverwriteRowByRow) {
    // index order is by raw codes and then path: both units 0, tens F; the
    // magazine is no part of the key, so the path decides: a.htt before b.htt
    schreiben(o, btt_datei(0x3F0, {{0x100, 5}, {0x500, 4}}, {}), "a.htt");
    schreiben(o, btt_datei(0x1F0, {{0x100, 7}}, {}), "b.htt");
    ablauf::suchlauf(*p);
    EXPECT_EQ(p->top.top_btt_seite, "1F0");
    EXPECT_EQ(typ(0x100), 7);
    EXPECT_EQ(typ(0x500), 0);  // its row was overwritten by the later file
}

TEST_F(top_test, TopTypeCodesStayUntilAPageTableOverwritesThem) {
    schreiben(o, btt_datei(0x1F0, {{0x234, 4}}, {0x1F1}), "btt.htt");
    schreiben(o, ait_datei(0x1F1, {{0x234, "Alt"}}));
    ablauf::suchlauf(*p);
    fs::remove(o / "btt.htt");
    ablauf::suchlauf(*p);
    EXPECT_EQ(p->top.top_btt_seite, "000");
    EXPECT_EQ(typ(0x234), 4);
    EXPECT_EQ(titel(0x234), "234");  // titles are reset at every reading
    EXPECT_EQ(p->top.top_ait_seiten[0], "000");
}

TEST_F(top_test, AnEleventhTitleTableAndRepeatsAreNotStored) {
    // one page table holds ten links; a second one names the eleventh page
    schreiben(o, btt_datei(0x1F0, {}, {0x1F1, 0x1F2, 0x1F3, 0x1F1, 0x1F4, 0x1F5, 0x1F6, 0x1F7, 0x1F8, 0x1F9}),
              "a.htt");
    schreiben(o, btt_datei(0x3F0, {}, {0x1FA, 0x1FB}), "b.htt");
    schreiben(o, ait_datei(0x1FB, {{0x123, "Elfte"}}));
    schreiben(o, ait_datei(0x1FA, {{0x124, "Zehnte"}}));
    ablauf::suchlauf(*p);
    for (int i = 0; i < 10; ++i) {
        char erwartet[4];
        std::snprintf(erwartet, sizeof erwartet, "%03X", 0x1F1 + i);
        EXPECT_EQ(p->top.top_ait_seiten[static_cast<std::size_t>(i)], erwartet);
    }
    EXPECT_EQ(titel(0x123), "123");
    EXPECT_EQ(titel(0x124), "Zehnte      ");
}

TEST_F(top_test, BrokenDataEndsTheReadingAndKeepsWhatWasRead) {
    const struct {
        const char* name;
        std::vector<std::pair<int, std::string>> titel;
        bauer::seitendatei btt;
        std::string titel_150, titel_160;
        int typ_899;
    } faelle[] = {
        {"title index below the table", {{0x150, "Davor"}, {0x001, "Null"}, {0x160, "Danach"}},
         btt_datei(0x1F0, {{0x899, 1}}, {0x1F1}), "Davor       ", "160", 1},
        {"title index above the table", {{0x150, "Davor"}, {0x8F0, "Zu hoch"}, {0x160, "Danach"}},
         btt_datei(0x1F0, {{0x899, 1}}, {0x1F1}), "Davor       ", "160", 1},
        {"magazine digit 9 is skipped", {{0x150, "Davor"}, {0x900, "Neun"}, {0x160, "Danach"}},
         btt_datei(0x1F0, {{0x899, 1}}, {0x1F1}), "Davor       ", "Danach      ", 1},
        // rows 1..20 come first: the cut falls into row 20, which holds page 899
        {"page table cut inside a record", {{0x150, "Davor"}},
         btt_datei(0x1F0, {{0x899, 1}}, {0x1F1}).abschneiden(45 * 20 + 10), "150", "160", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p->top = archive::top_tafeln{};
        const fs::path btt = schreiben(o, f.btt);
        const fs::path ait = schreiben(o, ait_datei(0x1F1, f.titel));
        ablauf::suchlauf(*p);
        EXPECT_EQ(titel(0x150), f.titel_150);
        EXPECT_EQ(titel(0x160), f.titel_160);
        EXPECT_EQ(typ(0x899), f.typ_899);
        EXPECT_EQ(ui.zeitgeber_an[zeitgeber::tmr2], true);
        fs::remove(btt);
        fs::remove(ait);
    }
}

TEST_F(top_test, AFileWithoutAWholeHeaderDoesNotStopTheReading) {
    // no sort characters: listed first in the index, before every page table
    schreiben(o, seite(0x777).abschneiden(4), "halb.htt");
    schreiben(o, btt_datei(0x1F0, {{0x123, 6}}, {0x1F1}));
    schreiben(o, ait_datei(0x1F1, {{0x123, "Gefunden"}}));
    ablauf::suchlauf(*p);
    EXPECT_EQ(p->archiv.index_kopie.front(), (o / "halb.htt").string());
    EXPECT_EQ(typ(0x123), 6);
    EXPECT_EQ(titel(0x123), "Gefunden    ");
}

TEST_F(top_test, HandEditedIndexWithGarbageAndMissingFiles) {
    const fs::path btt = schreiben(o, btt_datei(0x1F0, {{0x123, 6}}, {0x1F1}));
    const fs::path ait = schreiben(o, ait_datei(0x1F1, {{0x123, "Gefunden"}}));
    {
        std::ofstream f(index_pfad(), std::ios::binary);
        f << "\r\n" << std::string(100000, 'z') << "\r\n"
          << (o / "geloescht.htt").string() << "\r\n"
          << std::string("\x01\x02\xff", 3) << "\n"
          << btt.string() << "\r\n"
          << o.string() << "\r\n"  // a folder, not a file
          << ait.string();          // no CR LF at the end
    }
    archive::top_lesen(p->top, p->archiv, p->ui);
    EXPECT_EQ(p->top.top_btt_seite, "1F0");
    EXPECT_EQ(typ(0x123), 6);
    EXPECT_EQ(titel(0x123), "Gefunden    ");
}

// A page table outside the listed folders, written into the index by someone
// else, is not read.
TEST_F(top_test, APageTableNamedByTheIndexOutsideTheFoldersIsNotRead) {
    const fs::path fremd = ordner("fremd");
    const fs::path btt = schreiben(fremd, btt_datei(0x1F0, {{0x123, 6}}, {}));
    {
        std::ofstream f(index_pfad(), std::ios::binary);
        f << btt.string() << "\r\n";
    }
    archive::top_lesen(p->top, p->archiv, p->ui);
    EXPECT_EQ(p->top.top_btt_seite, "000");
    EXPECT_EQ(typ(0x123), 0);
}

TEST_F(archiv_test, WithoutAnIndexTheTablesKeepTheirResetValues) {
    p->top.top_btt_seite = "1F0";
    p->top.top_titel[5] = "Alt";
    archive::top_lesen(p->top, p->archiv, p->ui);
    EXPECT_EQ(p->top.top_btt_seite, "000");
    EXPECT_EQ(p->top.top_titel[5], "105");
    EXPECT_EQ(p->top.top_titel[799], "899");
    EXPECT_EQ(ui.protokoll, (std::vector<std::string>{"tmr1 aus", "tmr2 aus", "tmr1 an", "tmr2 an"}));
}

}  // namespace
}  // namespace orvendo::test

namespace orvendo::test {
namespace {

// The scan tells the TOP reader each file's page number from the bytes it read
// for the sort key, so that only page tables and title tables are opened again:
// the tables come out as when the reader opens every file of the index.
TEST_F(top_test, KnownFirstBytesOpenOnlyTheTablesAndGiveTheSameTables) {
    const struct {
        const char* name;
        std::function<void(top_test&)> bauen;
        std::string titel150;  // what the tables say of page 150
    } faelle[] = {
        {"demo archive", [](top_test& t) { t.p->archiv.pfadliste = eintrag(fs::path(ORVENDO_SOURCE_DIR) / "RivuvidData"); },
         "Wetter 3T   "},
        {"tables in other magazines",
         [](top_test& t) {
             t.schreiben(t.o, btt_datei(0x3F0, {{0x100, 5}, {0x500, 4}}, {0x7F1, 0x1F2}), "a.htt");
             // two titles a row: an empty second one would end the reading
             t.schreiben(t.o, ait_datei(0x7F1, {{0x150, "Wetter"}, {0x151, "Mehr"}}));
             t.schreiben(t.o, ait_datei(0x1F2, {{0x300, "Sport"}, {0x301, "Tabellen"}}));
             t.schreiben(t.o, ait_datei(0x2F2, {{0x150, "Nicht genannt"}, {0x152, "Auch nicht"}}));
         },
         "Wetter      "},
        {"a file too short for a header",
         [](top_test& t) {
             t.schreiben(t.o, btt_datei(0x1F0, {{0x100, 2}}, {0x1F1}));
             t.schreiben(t.o, ait_datei(0x1F1, {{0x100, "Start"}}));
             std::ofstream(t.o / "P1F000kurz00.htt", std::ios::binary) << "kurz";
         },
         "150"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(o);
        fs::create_directories(o);
        p->archiv.pfadliste = eintrag(o);
        f.bauen(*this);
        ablauf::suchlauf(*p);
        EXPECT_EQ(titel(0x150), f.titel150);
        top_tafeln jede_datei;
        archive::top_lesen(jede_datei, p->archiv, ui);
        EXPECT_EQ(p->top.top_btt_seite, jede_datei.top_btt_seite);
        EXPECT_EQ(p->top.top_ait_seiten, jede_datei.top_ait_seiten);
        EXPECT_EQ(p->top.top_btt, jede_datei.top_btt);
        EXPECT_EQ(p->top.top_titel, jede_datei.top_titel);
    }
}

}  // namespace
}  // namespace orvendo::test
