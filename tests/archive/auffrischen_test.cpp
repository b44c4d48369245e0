// The refresh sequence, the watch-timer tick and the item click.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "ablauf/auffrischen.hpp"
#include "archive/refresh.hpp"
#include "ablauf/bedienung.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "navigation/tasten.hpp"
#include "archiv_hilfe.hpp"

namespace orvendo::test {
namespace {

using ablauf::auffrischen;
using ablauf::tmr2_Timer;

// A date and time in UTC as a moment.
std::chrono::system_clock::time_point utc(const uhrzeit& u) {
    using namespace std::chrono;
    // Takes only the date and the time of day from `u`; the seventh number of a `uhrzeit` is not
    // read. `month` and `day` are built from unsigned values only, hence the casts.
    const sys_days tag = year(u.jahr) / month(static_cast<unsigned>(u.monat)) / day(static_cast<unsigned>(u.tag));
    return time_point_cast<system_clock::duration>(tag + hours(u.stunde) + minutes(u.minute) + seconds(u.sekunde));
}

// Sets the last-write time of a file to a date and time in UTC.
void schreibzeit_setzen(const fs::path& datei, const uhrzeit& u) {
    // The file clock may count from another epoch than the system clock, so the moment is
    // converted with `from_sys` and not passed on as a bare number.
    fs::last_write_time(datei, fs::file_time_type::clock::from_sys(utc(u)));
}

// Local time of the tests that need one: Central European, summer time from the last
// Sunday of March to the last Sunday of October, as a POSIX rule that needs no zone files.
struct ortszeit_setzen {
    std::string vorher;
    // Tells a TZ that was not set from one set to an empty text; the destructor removes the
    // variable in the first case and writes it back in the second.
    bool hatte = false;
    explicit ortszeit_setzen(const char* tz) {
        // The text is copied before `setzen` changes the environment, because the pointer from
        // `getenv` may not survive that. The comma keeps both assignments under the `if`.
        if (const char* v = std::getenv("TZ")) vorher = v, hatte = true;
        setzen(tz);
    }
    ~ortszeit_setzen() { hatte ? setzen(vorher.c_str()) : setzen(nullptr); }
    // Null removes the variable. The C library must then read TZ again, otherwise local times
    // could still follow the old rule.
    static void setzen(const char* tz) {
#ifdef _WIN32
        // On Windows an empty value removes the variable, so the null case needs no call of its
        // own.
        _putenv_s("TZ", tz ? tz : "");
        _tzset();
#else
        tz ? ::setenv("TZ", tz, 1) : ::unsetenv("TZ");
        ::tzset();
#endif
    }
};

struct wacht_test : archiv_test {
    uhrzeit jetzt{2026, 6, 1, 12, 0, 0, 1};
    fs::path o;
    void SetUp() override {
        archiv_test::SetUp();
        p->weltzeit = [this] { return utc(jetzt); };
        o = ordner("seiten");
        schreibzeit_setzen(schreiben(o, seite(0x100)), {2026, 5, 1, 8, 0, 0, 5});
        p->archiv.pfadliste = eintrag(o);
        auffrischen(*p);
        wache_neu();
    }
    // A watch as at start-up; the ticks stepped here wait for the check each starts.
    void wache_neu() {
        p->wache = archive::wacht_zustand{};
        p->wache.im_takt_abwarten = true;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tmr2_Timer(*p);
    }
    int suchlaeufe() const { return ui.liste_fertig_aufrufe; }
};

// In both cases the wanted page is entry 1, the second one, as entries count from 0. A refresh
// that simply showed the first entry would fail.
TEST_F(archiv_test, RefreshShowsPage100OrFallsBackToTheStartEntry) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> seiten;  // page, S1
        int gezeigt;                              // entry on screen afterwards
    } faelle[] = {
        // S1 codes: 0 gives 0x28, 1 gives 0x40, so 200/0 is listed before 100/1
        {"page 100 is there", {{0x200, 0}, {0x100, 1}}, 1},
        // units 0 (0x28) before units 1 (0x40): 201 is the lowest page, the second entry
        {"no page 100: the lowest page", {{0x201, 0}, {0x300, 0}}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The new program starts with an empty state and loses the folder set in SetUp, so that is
        // set again. The fake `ui` stays the same and keeps its counts, which is why they are read
        // just before the refresh.
        p = std::make_unique<programm>(ui);
        p->archiv.programm_ordner = wurzel / "programm";
        const fs::path o = ordner(f.name);
        for (const auto& [s, s1] : f.seiten) schreiben(o, seite(s, s1));
        p->archiv.pfadliste = eintrag(o);
        p->anzeige.unterseite_zaehler = 5;
        // Any value but 0 will do: the check for 0 below then proves that the refresh resets the
        // counter.
        p->anzeige.rotation_takte = 7;
        const int neu = ui.neu_gezeichnet, fokus = ui.liste_fokus_aufrufe;
        auffrischen(*p);
        EXPECT_EQ(p->archiv.eintrag_anzahl, 2);
        EXPECT_EQ(p->anzeige.angezeigter_eintrag, f.gezeigt);
        EXPECT_EQ(p->anzeige.rotation_takte, 0);
        EXPECT_EQ(ui.neu_gezeichnet, neu + 1);
        EXPECT_EQ(ui.liste_fokus_aufrufe, fokus + 1);
        EXPECT_EQ(ui.zeitgeber_an[zeitgeber::tmr1], true);
        EXPECT_EQ(ui.zeitgeber_an[zeitgeber::tmr2], true);
    }
}

TEST_F(wacht_test, ANewerFileStartsOneRefreshWithinTenTicks) {
    const struct {
        const char* name;
        uhrzeit jetzt, datei;
        bool auffrischen;
    } faelle[] = {
        {"written after the start", {2026, 6, 1, 12, 0, 0, 1}, {2026, 6, 1, 12, 0, 5, 1}, true},
        {"January after December", {2026, 12, 31, 23, 59, 0, 4}, {2027, 1, 2, 8, 0, 0, 6}, true},
        {"older than the start", {2026, 6, 1, 12, 0, 0, 1}, {2026, 5, 30, 9, 0, 0, 6}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        wache_neu();
        jetzt = f.jetzt;
        tmr2_Timer(*p);  // the first tick takes the stamps
        const fs::path neu = schreiben(o, seite(0x200));
        schreibzeit_setzen(neu, f.datei);
        p->anzeige.lbl1.text = " 100";
        const int vorher = suchlaeufe();
        ticks(9);
        EXPECT_EQ(suchlaeufe(), vorher + (f.auffrischen ? 1 : 0));
        EXPECT_EQ(p->archiv.eintrag_anzahl, f.auffrischen ? 2 : 1);
        EXPECT_EQ(p->anzeige.lbl1.text, f.auffrischen ? "" : " 100");
        if (f.auffrischen) {
            EXPECT_EQ(ui.lbl1.text, "");
        }
        ticks(30);
        EXPECT_EQ(suchlaeufe(), vorher + (f.auffrischen ? 1 : 0));
        fs::remove(neu);
        auffrischen(*p);
    }
}

TEST_F(wacht_test, TheWatchKeepsThePageOnScreenOnlyWhenTheViewOptionSaysSo) {
    schreibzeit_setzen(schreiben(o, seite(0x300)), {2026, 5, 1, 8, 0, 0, 5});
    const struct {
        const char* name;
        bool behalten;
        bool von_hand;  // the refresh button, not the watch
        std::string danach;
    } faelle[] = {
        {"off (the default): page 100 after the watch's refresh", false, false, "100"},
        {"on: the page on screen stays", true, false, "300"},
        {"on, but the refresh button goes to page 100 as ever", true, true, "100"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auffrischen(*p);
        wache_neu();
        tmr2_Timer(*p);  // the first tick takes the stamps
        p->anzeige.seite_behalten = f.behalten;
        p->anzeige.aktueller_eintrag = p->archiv.tafel_eintrag[0x300];
        ablauf::liste_mausklick(*p, modus::neu_zeichnen);
        ASSERT_EQ(p->seite.kopf.tafel_nummer, "300");
        const fs::path neu = schreiben(o, seite(0x200));
        schreibzeit_setzen(neu, {2026, 6, 1, 12, 0, 5, 1});
        if (f.von_hand) auffrischen(*p);
        else ticks(9);
        EXPECT_EQ(p->archiv.eintrag_anzahl, 3);
        EXPECT_EQ(p->seite.kopf.tafel_nummer, f.danach);
        fs::remove(neu);
    }
}

TEST_F(wacht_test, AFileWrittenAfterTheClocksWentBackIsSeen) {
    // On 25 October 2026 Central European clocks go from 03:00 summer time back to
    // 02:00 at 01:00 UTC. The watch starts at 02:50 summer time (00:50 UTC); a file
    // written twenty minutes later reads 02:10 on the local clock.
    ortszeit_setzen mitteleuropa("CET-1CEST,M3.5.0,M10.5.0/3");
    wache_neu();
    jetzt = {2026, 10, 25, 0, 50, 0, 0};
    tmr2_Timer(*p);
    const fs::path neu = schreiben(o, seite(0x200));
    schreibzeit_setzen(neu, {2026, 10, 25, 1, 10, 0, 0});
    const int vorher = suchlaeufe();
    ticks(9);
    EXPECT_EQ(suchlaeufe(), vorher + 1);
    EXPECT_EQ(p->archiv.eintrag_anzahl, 2);
}

std::string viele(const std::string& text, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += text;
    return r;
}

TEST_F(wacht_test, FolderCheckSkipsAMissingFolderAndRefreshesForAFile) {
    const fs::path fehlt = wurzel / "fehlt";
    const fs::path datei = wurzel / "datei.bin";
    bauer::datei_schreiben(datei, seite(0x100));
    const struct {
        const char* name;
        std::string pfadliste;
        int auffrischungen;  // refreshes in the first check
    } faelle[] = {
        {"missing folder first: the next one is still looked at", eintrag(fehlt) + eintrag(o), 1},
        {"two missing folders around the new files", eintrag(fehlt) + eintrag(o) + eintrag(fehlt), 1},
        {"missing folder after the new files", eintrag(o) + eintrag(fehlt), 1},
        {"a file in the list refreshes at every check", eintrag(datei) + eintrag(o), 2},
        // a list full of files would otherwise cost one whole refresh per entry
        {"many files in the list: one refresh for all of them", viele(eintrag(datei), 200) + eintrag(o), 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        wache_neu();
        p->archiv.pfadliste = f.pfadliste;
        tmr2_Timer(*p);
        const fs::path neu = schreiben(o, seite(0x200));
        schreibzeit_setzen(neu, {2026, 6, 1, 12, 30, 0, 1});
        const int vorher = suchlaeufe();
        ticks(9);
        EXPECT_EQ(suchlaeufe(), vorher + f.auffrischungen);
        fs::remove(neu);
    }
}

// What the list and the tables hold: the entries with their files and labels,
// and the entry of every page.
std::vector<std::string> archiv_stand(const programm& q) {
    std::vector<std::string> r;
    for (int n = 0; n < q.archiv.eintrag_anzahl; ++n)
        r.push_back(q.archiv.eintrag_datei[static_cast<std::size_t>(n)] + " " +
                    q.archiv.eintrag_tafel[static_cast<std::size_t>(n)]);
    for (int s = 0; s < seiten_anzahl; ++s)
        if (q.archiv.tafel_eintrag[static_cast<std::size_t>(s)] != kein_eintrag)
            r.push_back(std::to_string(s) + " " + std::to_string(q.archiv.tafel_eintrag[static_cast<std::size_t>(s)]));
    return r;
}

// The check on the worker, told by the file system's notifications which folders
// to look at, or looking at every folder where there are none: a newer page file
// (added, or renamed over an old one) starts one refresh as the look at every
// file's time always did, and so does a page file or a folder that is gone; an
// added file older than any seen starts none, as before. After it the archive is
// what a refresh from scratch makes of the folders.
TEST_F(wacht_test, TheCheckNoticesNewerRemovedAndRenamedFilesWithAndWithoutNotifications) {
    const fs::path o2 = ordner("zweite");
    const fs::path alt100 = o / bauer::dateiname(0x100, 0, 0);
    schreibzeit_setzen(schreiben(o2, seite(0x300)), {2026, 5, 1, 8, 0, 0, 5});
    const uhrzeit neuer{2026, 6, 1, 12, 0, 5, 1}, aelter{2026, 5, 2, 8, 0, 0, 6};
    const struct {
        const char* name;
        std::function<void()> aendern;
        bool auffrischen;
    } faelle[] = {
        {"a newer file added", [&] { schreibzeit_setzen(schreiben(o, seite(0x200)), neuer); }, true},
        {"a newer file renamed over an old one",
         [&] {
             const fs::path neu = schreiben(o, seite(0x100, 1), "neu.tmp");
             schreibzeit_setzen(neu, neuer);
             fs::rename(neu, alt100);
         },
         true},
        {"a file removed", [&] { fs::remove(alt100); }, true},
        {"a folder removed", [&] { fs::remove_all(o2); }, true},
        {"an older file added", [&] { schreibzeit_setzen(schreiben(o, seite(0x200)), aelter); }, false},
    };
    for (const bool meldungen : {true, false}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (meldungen ? ", notifications" : ", no notifications"));
            fs::remove_all(o);
            fs::create_directories(o);
            schreibzeit_setzen(schreiben(o, seite(0x100)), {2026, 5, 1, 8, 0, 0, 5});
            if (!fs::exists(o2)) {
                fs::create_directories(o2);
                schreibzeit_setzen(schreiben(o2, seite(0x300)), {2026, 5, 1, 8, 0, 0, 5});
            }
            p->archiv.pfadliste = eintrag(o) + eintrag(o2);
            auffrischen(*p);
            wache_neu();
            p->wache.meldungen_nutzen = meldungen;
            ticks(10);  // the first check looks at both folders and begins the watches
            ASSERT_EQ(p->wache.zuletzt_angesehen, 2u);
            const int vorher = suchlaeufe();

            f.aendern();
            ticks(10);
            EXPECT_EQ(suchlaeufe(), vorher + (f.auffrischen ? 1 : 0));
#ifdef __linux__
            // notifications name the folder that changed; without them both are looked at
            EXPECT_EQ(p->wache.zuletzt_angesehen, meldungen ? 1u : 2u);
#endif
            fake_oberflaeche ui2;
            auto frisch = std::make_unique<programm>(ui2);
            frisch->archiv.programm_ordner = ordner("frisch");
            frisch->archiv.pfadliste = p->archiv.pfadliste;
            auffrischen(*frisch);
            if (f.auffrischen) {
                EXPECT_EQ(archiv_stand(*p), archiv_stand(*frisch));
            } else {
                EXPECT_NE(archiv_stand(*p), archiv_stand(*frisch)) << "the older file is not listed yet";
            }
            ticks(30);
            EXPECT_EQ(suchlaeufe(), vorher + (f.auffrischen ? 1 : 0)) << "one refresh, not one per check";
        }
    }
}

// The tick that starts a check does not wait for it: what the worker finds is
// applied at a later tick, and a check still running when the next one is due
// lets that one pass.
TEST_F(wacht_test, TheTickHandsTheCheckToTheWorkerAndAppliesItLater) {
    wache_neu();
    p->wache.im_takt_abwarten = false;
    ticks(1);
    schreibzeit_setzen(schreiben(o, seite(0x200)), {2026, 6, 1, 12, 0, 5, 1});
    const int vorher = suchlaeufe();
    ticks(9);
    ASSERT_TRUE(p->wache.lauf.laeuft() || suchlaeufe() == vorher + 1);
    ablauf::wacht_pruefung_abwarten(*p);
    EXPECT_FALSE(p->wache.lauf.laeuft());
    EXPECT_EQ(suchlaeufe(), vorher + 1);
    EXPECT_EQ(p->archiv.eintrag_anzahl, 2);
}

// In the window the watch's refresh reads the folders on a worker: until it is
// done the list, the tables and the page on screen stay those of the last scan
// and both timers stand; then the whole refresh sequence runs on this thread and
// leaves what the refresh from scratch leaves.
TEST_F(wacht_test, TheWatchsRefreshReadsTheFoldersOnAWorkerAndTakesThemOverWhenDone) {
    p->im_hintergrund = true;
    ticks(1);
    schreibzeit_setzen(schreiben(o, seite(0x200)), {2026, 6, 1, 12, 0, 5, 1});
    p->anzeige.lbl1.text = " 100";
    const int vorher = suchlaeufe();
    ticks(9);
    ASSERT_TRUE(ablauf::auffrischen_laeuft(*p));
    EXPECT_EQ(suchlaeufe(), vorher);
    EXPECT_EQ(p->archiv.eintrag_anzahl, 1);
    EXPECT_FALSE(ui.zeitgeber_an[zeitgeber::tmr1]);
    EXPECT_FALSE(ui.zeitgeber_an[zeitgeber::tmr2]);

    EXPECT_TRUE(ablauf::auffrischen_weiter(*p, true));
    EXPECT_FALSE(ablauf::auffrischen_laeuft(*p));
    EXPECT_EQ(suchlaeufe(), vorher + 1);
    EXPECT_EQ(p->anzeige.lbl1.text, "");
    EXPECT_TRUE(ui.zeitgeber_an[zeitgeber::tmr1]);
    EXPECT_TRUE(ui.zeitgeber_an[zeitgeber::tmr2]);
    EXPECT_EQ(p->seite.kopf.tafel_nummer, "100");
    fake_oberflaeche ui2;
    auto frisch = std::make_unique<programm>(ui2);
    frisch->archiv.programm_ordner = ordner("frisch");
    frisch->archiv.pfadliste = p->archiv.pfadliste;
    auffrischen(*frisch);
    EXPECT_EQ(archiv_stand(*p), archiv_stand(*frisch));
    EXPECT_EQ(ui.liste.size(), ui2.liste.size());
    ticks(30);
    EXPECT_EQ(suchlaeufe(), vorher + 1);
}

// The worker's result is taken over in steps that each end within a slice of
// time: first the list and the tables, then the driver's passes over the
// entries, then the page; the timers stand until the last step, and the end is
// what the refresh in one go leaves.
TEST_F(wacht_test, TheResultIsTakenOverInStepsWithTheTimersStandingUntilTheEnd) {
    for (int i = 0; i < 40; ++i) schreiben(o, seite(0x200 + (i / 10) * 16 + i % 10));
    const auto uhr = [] { return uhrzeit{2026, 6, 1, 12, 0, 0, 1}; };
    const std::string liste = p->archiv.pfadliste;
    p = std::make_unique<programm>(ui);
    p->uhr = uhr;
    p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    p->archiv.programm_ordner = wurzel / "programm";
    p->archiv.pfadliste = liste;
    ablauf::auffrischen_beginnen(*p, false, false);
    p->auffrisch.fund.wait();
    const int vorher = suchlaeufe();
    EXPECT_FALSE(ablauf::auffrischen_weiter(*p));
    EXPECT_EQ(suchlaeufe(), vorher + 1) << "the list is taken over";
    EXPECT_EQ(p->archiv.eintrag_anzahl, 41);
    EXPECT_TRUE(ablauf::auffrischen_laeuft(*p));
    EXPECT_FALSE(ui.zeitgeber_an[zeitgeber::tmr2]);
    int schritte = 1;
    while (!ablauf::auffrischen_weiter(*p)) {
        ++schritte;
        ASSERT_LT(schritte, 100000);
        EXPECT_FALSE(ui.zeitgeber_an[zeitgeber::tmr2]);
    }
    EXPECT_GE(schritte, 1);
    EXPECT_FALSE(ablauf::auffrischen_laeuft(*p));
    EXPECT_TRUE(ui.zeitgeber_an[zeitgeber::tmr1]);
    EXPECT_TRUE(ui.zeitgeber_an[zeitgeber::tmr2]);
    EXPECT_EQ(p->seite.kopf.tafel_nummer, "100");

    fake_oberflaeche ui2;
    auto frisch = std::make_unique<programm>(ui2);
    frisch->uhr = uhr;
    frisch->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    frisch->archiv.programm_ordner = ordner("frisch");
    frisch->archiv.pfadliste = p->archiv.pfadliste;
    auffrischen(*frisch);
    EXPECT_EQ(archiv_stand(*p), archiv_stand(*frisch));
    EXPECT_EQ(p->bild.pixel, frisch->bild.pixel) << "page 100 drawn as by the refresh in one go";
    EXPECT_NE(std::count(p->bild.pixel.begin(), p->bild.pixel.end(), p->bild.pixel[0]),
              static_cast<std::ptrdiff_t>(p->bild.pixel.size()))
        << "something is drawn";
}

// A refresh asked for while one reads the folders runs once that one is done; a
// run whose folder list has changed meanwhile is not taken over but made again
// for the list as it is.
TEST_F(wacht_test, ARefreshAskedForMeanwhileFollowsAndAChangedListIsReadAnew) {
    ablauf::auffrischen_beginnen(*p, false, false);
    ablauf::auffrischen_beginnen(*p, false, false);
    const int vorher = suchlaeufe();
    EXPECT_TRUE(ablauf::auffrischen_weiter(*p, true));
    EXPECT_TRUE(ablauf::auffrischen_laeuft(*p)) << "the second one";
    EXPECT_TRUE(ablauf::auffrischen_weiter(*p, true));
    EXPECT_FALSE(ablauf::auffrischen_laeuft(*p));
    EXPECT_EQ(suchlaeufe(), vorher + 2);

    const fs::path o2 = ordner("andere");
    schreiben(o2, seite(0x300));
    ablauf::auffrischen_beginnen(*p, false, false);
    p->archiv.pfadliste = eintrag(o2);
    EXPECT_FALSE(ablauf::auffrischen_weiter(*p, true));
    EXPECT_EQ(suchlaeufe(), vorher + 2);
    EXPECT_TRUE(ablauf::auffrischen_weiter(*p, true));
    ASSERT_EQ(p->archiv.eintrag_anzahl, 1);
    EXPECT_EQ(p->archiv.eintrag_datei[0], (o2 / bauer::dateiname(0x300, 0, 0)).string());
}

TEST_F(wacht_test, ARefreshWhileHiddenLeavesTheWindowHidden) {
    // Set after SetUp, whose refresh ran earlier. From here on a refresh must leave `tmr1` off,
    // but `tmr2` has to keep running because its tick drives the watch.
    ui.sichtbar = false;
    p->anzeige.blink_aktiv = true;
    tmr2_Timer(*p);
    schreibzeit_setzen(schreiben(o, seite(0x200)), {2026, 6, 1, 13, 0, 0, 1});
    const int neu = ui.neu_gezeichnet;
    ticks(9);
    EXPECT_EQ(p->archiv.eintrag_anzahl, 2);
    EXPECT_EQ(ui.zeitgeber_an[zeitgeber::tmr1], false);
    EXPECT_EQ(ui.zeitgeber_an[zeitgeber::tmr2], true);
    EXPECT_FALSE(p->anzeige.blink_aktiv);
    EXPECT_EQ(ui.neu_gezeichnet, neu + 1);  // the refresh's own repaint only
}

// After the last subpage the counter goes back to 0: with files for 0 to 3 it runs 1, 2, 3, 0, 1.
TEST_F(archiv_test, SubpagesRotateOneStepPerInterval) {
    const struct {
        const char* name;
        int unterseiten;  // files for subpages 0..n
        int intervall;
        std::vector<int> schritte;  // unterseite_zaehler after each step
        int takte_pro_schritt;
    } faelle[] = {
        {"three subpages, interval 0 counts as 20", 3, 0, {1, 2, 3, 0, 1}, 20},
        {"no subpages", 0, 0, {0, 0, 0}, 20},
        {"interval of 5 ticks", 2, 5, {1, 2, 0}, 5},
    };
    p->weltzeit = [] { return utc({2099, 1, 1, 0, 0, 0, 4}); };  // no folder holds newer files
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path o = ordner(f.name);
        // the dwell time is part of the file name; the display driver reads it from there
        for (int s = 0; s <= f.unterseiten; ++s) schreiben(o, seite(0x100, s), bauer::dateiname(0x100, s, f.intervall));
        p->archiv.pfadliste = eintrag(o);
        ablauf::auffrischen(*p);
        p->anzeige.aktueller_eintrag = p->archiv.tafel_eintrag[0x100];
        // Counter and ticks are cleared after the refresh so that the tick counts below start from
        // a known point.
        p->anzeige.unterseite_zaehler = 0;
        p->anzeige.rotation_takte = 0;
        p->anzeige.rotation_intervall = f.intervall;
        // With interval 20 the ticks count from 0 to 20 without a step and the 21st makes it. A
        // step leaves the counter at 1, so the following ones need only 20 ticks.
        int takte = f.takte_pro_schritt + 1;  // the first step once the counter passes the interval
        int bisher = 0;
        for (int erwartet : f.schritte) {
            for (int t = 1; t < takte; ++t) tmr2_Timer(*p);
            EXPECT_EQ(p->anzeige.unterseite_zaehler, bisher) << "no step before the interval is over";
            tmr2_Timer(*p);
            EXPECT_EQ(p->anzeige.unterseite_zaehler, erwartet);
            // Without subpages the page counter stays 0 throughout, and this return to 1 is the
            // only sign that the interval ran out.
            EXPECT_EQ(p->anzeige.rotation_takte, 1);
            bisher = erwartet;
            takte = f.takte_pro_schritt;
        }
    }
}

TEST_F(archiv_test, NoRotationWithoutAnEntry) {
    p->anzeige.aktueller_eintrag = kein_eintrag;
    for (int t = 0; t < 50; ++t) tmr2_Timer(*p);
    EXPECT_EQ(p->anzeige.unterseite_zaehler, 0);
    // The ticks run on to 50; a step would have set the counter back to 1.
    EXPECT_EQ(p->anzeige.rotation_takte, 50);
    EXPECT_EQ(ui.liste_fokus_aufrufe, 50);  // every tick gives the list the focus
}

TEST_F(archiv_test, PageNotFoundMessageGoesAwayAtTheThirdTick) {
    // The label returns to this number, with a space in front, once the message is over.
    p->seite.kopf.tafel_nummer = "123";
    p->anzeige.lbl1.breite = 320;
    p->anzeige.lbl1.text = " Tafel existiert nicht!";
    tmr2_Timer(*p);
    tmr2_Timer(*p);
    EXPECT_EQ(p->anzeige.lbl1.breite, 320);
    tmr2_Timer(*p);
    EXPECT_EQ(p->anzeige.lbl1.breite, 32);
    EXPECT_EQ(p->anzeige.lbl1.text, " 123");
    EXPECT_EQ(ui.lbl1.text, " 123");
    // Back at 0, so that the next message gets its full three ticks.
    EXPECT_EQ(p->anzeige.meldung_takte, 0);
}

TEST_F(archiv_test, PageNotFoundMessageShownAgainAfterADigitLastsThreeTicks) {
    p->seite.kopf.tafel_nummer = "123";
    auto tippen = [this](std::initializer_list<int> tasten) {
        for (int t : tasten) ablauf::Liste_KeyDown(*p, t, 0);
    };
    tippen({'5', '0', '0'});  // no page 500
    tmr2_Timer(*p);
    tmr2_Timer(*p);
    ASSERT_EQ(p->anzeige.lbl1.breite, 320);
    // The digit must also clear the ticks counted so far. If they stayed at 2, the message brought
    // back below would vanish at its first tick.
    tippen({'5'});  // cuts the message short
    ASSERT_EQ(p->anzeige.lbl1.breite, 32);
    tippen({'0', '0'});  // and brings it back
    ASSERT_EQ(ui.lbl1.breite, 320);
    tmr2_Timer(*p);
    tmr2_Timer(*p);
    EXPECT_EQ(ui.lbl1.breite, 320) << "the new message gets its own three ticks";
    tmr2_Timer(*p);
    EXPECT_EQ(ui.lbl1.breite, 32);
    EXPECT_EQ(ui.lbl1.text, " 123");
}

// The digits are decimal in spite of the leading zeros: "0012" is entry 12. Entry 4096 is still
// valid, so the upper limit is inclusive.
TEST_F(archiv_test, ItemClickReadsTheEntryNumberFromTheItemText) {
    const struct {
        const char* name;
        std::string text;
        int angezeigt;
        int aktuell, gewaehlt;
    } faelle[] = {
        {"entry 12", "    0012", kein_eintrag, 12, 12},
        {"the entry on screen", "    0003", 3, 3, 3},
        {"last entry", "    4096", kein_eintrag, 4096, 4096},
        {"beyond the tables: ignored", "    9999", kein_eintrag, 7, 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // 7 is not the number of any clicked item, so finding it afterwards shows that the click
        // on 9999 changed nothing.
        p->anzeige.aktueller_eintrag = 7;
        p->anzeige.gewaehlter_eintrag = 7;
        p->anzeige.angezeigter_eintrag = f.angezeigt;
        ablauf::liste_klick(*p, f.text);
        EXPECT_EQ(p->anzeige.aktueller_eintrag, f.aktuell);
        EXPECT_EQ(p->anzeige.gewaehlter_eintrag, f.gewaehlt);
    }
}

}  // namespace
}  // namespace orvendo::test
