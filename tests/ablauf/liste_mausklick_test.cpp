// The display driver's own steps: selection rules, file resolution, failure rule,
// closing steps, and that no file content can break it.
#include "ablauf/liste_mausklick.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <vector>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "render/zeichenflaeche.hpp"
#include "store/dateiname.hpp"
#include "store/dateiquelle.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using bauer::dateiname;
using bauer::seitendatei;

// The helpers come from treiber_test: `eintrag` writes a page and enters it, `eintrag_fuer` only
// enters a path, and `zeigen` calls the driver with an entry and a mode.
struct Treiber : treiber_test {
    // Page 123 as subpage files; the entry is the first one written.
    int unterseiten(std::initializer_list<std::pair<int, int>> dateien) {
        // Just the first file gets an entry. The later ones exist on disk alone, so the driver can
        // reach them only by building or searching names from the entry's path.
        int e = kein_eintrag;
        for (auto [u, i] : dateien) {
            auto k = kopf_fuer(0x123);
            // The header holds the subpage as separate digits: subpage 12 becomes s1 = 2 and s2 =
            // 1. Tests read the units digit back as `kode_s1` to tell which file was loaded.
            k.s1 = u % 10;
            k.s2 = u / 10;
            const auto name = dateiname(0x123, u, i);
            bauer::datei_schreiben(ordner / name, seitendatei(k).zeile(1, "Unterseite"));
            if (e == kein_eintrag) e = eintrag_fuer(pfad(name), 0x123);
        }
        return e;
    }
};

TEST_F(Treiber, ClickShowsThePageAndRunsTheClosingSteps) {
    const int e = eintrag(seitendatei(kopf_fuer(0x100)).zeile(1, "Hallo"), dateiname(0x100, 0, 20));
    zeigen(e, 1);
    const auto& a = p->anzeige;
    EXPECT_EQ(a.angezeigter_eintrag, e);
    EXPECT_EQ(a.dekodierter_eintrag, e);
    // A click takes the interval from the file's own name, here the 20 passed to `dateiname`
    // above, not from a search.
    EXPECT_EQ(a.rotation_intervall, 20);
    EXPECT_EQ(ui.bild_gezeigt, 1);
    EXPECT_EQ(ui.lbl1.text, " 100");
    // The flash timer must be stopped first and restarted last, so that no tick redraws from a
    // page that is half loaded. The log order is what proves this.
    EXPECT_EQ(ui.protokoll.front(), "tmr1 aus");
    EXPECT_EQ(ui.protokoll.back(), "tmr1 an");
    EXPECT_FALSE(ui.knopf[steuerelement::reveal]);
    EXPECT_TRUE(ui.grau[menue_punkt::verdecktes_anzeigen]);
    // The check mark means concealed text is being revealed. It is set here because hiding is off,
    // and it is clear in the reveal test further down, where `verdecken` is true.
    EXPECT_TRUE(ui.haken[menue_punkt::verdecktes_anzeigen]);
    // A call that finds flashing off restarts the phase at 2 and then steps it once, which gives
    // 3.
    EXPECT_EQ(a.blink_phase, 3);
}

TEST_F(Treiber, SelectionRules) {
    struct fall {
        const char* name;
        int auswahl, modus;
        bool gelesen;
        int angezeigt;  // -2: the entry
    } faelle[] = {
        // Modes 0 and 1 still take the entry as shown before they end.
        {"mode 1 without selection", 0, 1, false, -2},
        {"mode 0 without selection", 0, 0, false, -2},
        {"mode 3 without selection", 0, 3, true, kein_eintrag},
        {"mode 2 without selection", 0, 2, true, -2},
        {"mode 1 with selection", 1, 1, true, -2},
        {"mode 3 keeps the entry on screen", 1, 3, true, 7},
    };
    // All cases share one program and one surface, so every value a case depends on is set again
    // at the start of its round.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const int e = eintrag(seitendatei(kopf_fuer(0x200 + p->archiv.eintrag_anzahl)).zeile(2, "x"));
        ui.auswahl_anzahl = f.auswahl;
        // A marker text: a call that ends early for lack of a selection must leave the info line
        // as it was.
        ui.info = "vorher";
        ui.bild_gezeigt = 0;
        // 7 is a marker for a page already on screen. Mode 3 with a selection must keep it, mode 3
        // without one clears it to `kein_eintrag`, and the other modes replace it with the entry.
        p->anzeige.angezeigter_eintrag = 7;
        zeigen(e, f.modus);
        EXPECT_EQ(ui.bild_gezeigt, f.gelesen ? 1 : 0);
        EXPECT_EQ(p->anzeige.angezeigter_eintrag, f.angezeigt == -2 ? e : f.angezeigt);
        if (!f.gelesen) {
            EXPECT_EQ(ui.info, "vorher");
        }
        // The timer must run again after the calls that end early too, or flashing would stop for
        // good after a refused call.
        EXPECT_EQ(ui.zeitgeber_an[zeitgeber::tmr1], true);
    }
}

TEST_F(Treiber, NoEntryFallsBackToTheChosenOne) {
    const int e = eintrag(seitendatei(kopf_fuer(0x150)));
    p->anzeige.gewaehlter_eintrag = e;
    zeigen(kein_eintrag, 2);
    EXPECT_EQ(p->anzeige.angezeigter_eintrag, e);
    EXPECT_EQ(p->seite.kopf.tafel_nummer, "150");

    // With neither a given nor a chosen entry there is nothing to load: the call draws nothing but
    // still restarts the flash timer.
    p->anzeige.gewaehlter_eintrag = kein_eintrag;
    ui.bild_gezeigt = 0;
    zeigen(kein_eintrag, 2);
    EXPECT_EQ(ui.bild_gezeigt, 0);
    EXPECT_TRUE(ui.zeitgeber_an[zeitgeber::tmr1]);
}

TEST_F(Treiber, Mode2SearchesTheSubpageFiles) {
    // The entry's own name carries interval 40, yet for counter 3 the search returns the lowest
    // number present, 7. For counter 4 there is no file, so it goes on to subpage 5 and moves the
    // counter there.
    const int e = unterseiten({{3, 40}, {3, 7}, {5, 0}});
    p->anzeige.unterseite_zaehler = 3;
    zeigen(e, 2);
    EXPECT_EQ(p->anzeige.rotation_intervall, 7);
    EXPECT_EQ(p->anzeige.unterseite_zaehler, 3);
    p->anzeige.unterseite_zaehler = 4;
    zeigen(e, 2);
    EXPECT_EQ(p->anzeige.rotation_intervall, 0);
    EXPECT_EQ(p->anzeige.unterseite_zaehler, 5);
    EXPECT_EQ(p->seite.kopf.kode_s1, 5);
}

TEST_F(Treiber, Mode2WithoutAnySubpageFileEndsAtSubpage1) {
    // The name has letters where the subpage and interval digits belong, so no name the search can
    // build matches it, although the file exists.
    const int e = eintrag(seitendatei(kopf_fuer(0x123)), "P123xxabcdyy.htt");
    p->anzeige.unterseite_zaehler = 0;
    zeigen(e, 2);
    // The failure rule moves a counter of 0 on to 1, and the interval of 100 is what a search
    // without a hit leaves behind. The info line still names the page.
    EXPECT_EQ(p->anzeige.unterseite_zaehler, 1);
    EXPECT_EQ(p->anzeige.rotation_intervall, 100);
    EXPECT_EQ(ui.bild_gezeigt, 0);
    EXPECT_EQ(ui.info, " Tafel 123");
}

TEST_F(Treiber, ModesZeroThreeAndFourBuildTheNameOnce) {
    const int e = unterseiten({{1, 12}, {2, 30}});
    // Counter and interval together name exactly one file, subpage 2 with interval 30. These modes
    // do not look for a neighbour, so both values must match a file on disk.
    p->anzeige.unterseite_zaehler = 2;
    p->anzeige.rotation_intervall = 30;
    zeigen(e, 0);
    EXPECT_EQ(p->seite.kopf.kode_s1, 2);
    p->anzeige.rotation_intervall = 31;  // no such file: nothing read, counters kept
    ui.bild_gezeigt = 0;
    zeigen(e, 3);
    EXPECT_EQ(ui.bild_gezeigt, 0);
    EXPECT_EQ(p->anzeige.unterseite_zaehler, 2);
    // A failed mode 4 call clears the current entry, which is how a caller can tell that the page
    // was not read. Modes 0 and 3 leave it alone.
    zeigen(e, 4);
    EXPECT_EQ(p->anzeige.aktueller_eintrag, kein_eintrag);
}

TEST_F(Treiber, FileNamesAreBuiltFromTheirPieces) {
    struct fall {
        const char *name, *pfad;
        int unterseite, intervall;
        const char* erwartet;
        int intervall_aus_name;
    } faelle[] = {
        {"usual", "C:\\ttx\\P10001abcd20.htt", 5, 7, "C:\\ttx\\P10005abcd07.htt", 20},
        {"slashes", "/a/b/P10001abcd20.htt", 12, 100, "/a/b/P10012abcd100.htt", 20},
        {"short name", "/a/P1", 1, 2, "/a/P101" "02.htt", 0},
        {"letters at 11-12", "/a/P100010000xy.htt", 0, 0, "/a/P10000000000.htt", 0},
        {"one digit then letter", "/a/P100010000x5.htt", 0, 0, "/a/P10000000000.htt", 0},
        {"digit then letter", "/a/P1000100005x.htt", 0, 0, "/a/P10000000000.htt", 5},
        {"no separator", "P20001abcd33.htt", 2, 3, "P20002abcd03.htt", 33},
    };
    // A name is cut into four leading characters, two subpage digits, four characters that are
    // kept, and the interval. P100|01|abcd|20 with subpage 5 and interval 7 becomes
    // P100|05|abcd|07. Numbers are padded to two digits but may grow to three, and a name that is
    // too short simply lacks the kept part.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(store::unterseiten_name(f.pfad, f.unterseite, f.intervall), f.erwartet);
        // The interval is read from characters 11 and 12 up to the first non-digit: "20" gives 20,
        // "5x" gives 5, "x5" gives 0.
        EXPECT_EQ(store::intervall_aus_name(f.pfad), f.intervall_aus_name);
    }
}

// The search over a folder's names must give what trying each name gives when
// exactly those files exist: the same subpage, number and path.
TEST(UnterseiteUnterNamen, FindsWhatTryingNamesFinds) {
    // The search starts at the wanted subpage and climbs to 79, taking the lowest interval at the
    // first subpage that has a file. Wanting 4 with files for 3 and 5 gives 5. If nothing fits,
    // the result is the starting subpage with interval 100.
    struct fall {
        const char* name;
        const char* pfad;
        int unterseite;
        std::vector<std::string> dateien;
        int erwartet_u, erwartet_i;
    } faelle[] = {
        {"lowest number of the wanted subpage", "/a/P12303abcd40.htt", 3,
         {"P12303abcd40.htt", "P12303abcd07.htt", "P12305abcd00.htt"}, 3, 7},
        {"a gap: the next subpage", "/a/P12303abcd40.htt", 4, {"P12303abcd40.htt", "P12305abcd00.htt"}, 5, 0},
        {"importer names with dwell digits", "/a/P10002_ovd08.htt", 0,
         {"P10001_ovd08.htt", "P10002_ovd08.htt", "P10100_ovd08.htt"}, 1, 8},
        {"other pages and pieces do not count", "/a/P10002_ovd08.htt", 0,
         {"P10001_xyz08.htt", "P1000x_ovd08.htt", "P10001_ovd8.htt", "P10001_ovd08.htt.bak", "P10003_ovd08.htt"}, 3, 8},
#ifndef _WIN32  // where file names ignore case, this is the same file
        {"a different extension case is a different file", "/a/P10002_ovd08.htt", 0, {"P10001_ovd08.HTT"}, 0, 100},
#endif
        {"nothing at all", "/a/P12300abcd00.htt", 0, {"P12400abcd00.htt"}, 0, 100},
        {"subpage 79 is the last one tried", "/a/P12379abcd00.htt", 78, {"P12380abcd00.htt", "P12379abcd05.htt"}, 79, 5},
        {"past 79 only the wanted subpage", "/a/P12385abcd00.htt", 85, {"P12385abcd02.htt", "P12386abcd00.htt"}, 85, 2},
        {"a three-digit subpage", "/a/P12300abcd00.htt", 100, {"P123100abcd07.htt", "P12300abcd01.htt"}, 100, 7},
        {"a negative counter starts at 0", "/a/P12301abcd00.htt", -3, {"P12300abcd09.htt"}, 0, 9},
        {"a short name", "/a/P1", 0, {"P103" "04.htt"}, 3, 4},
        {"no folder", "P20001abcd33.htt", 1, {"P20002abcd03.htt"}, 2, 3},
    };
    for (auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string ordner = store::ordner_teil(f.pfad);
        // Stands in for the disk: a path exists if it begins with the folder and the rest is in
        // the list. For a path without a folder the prefix is empty and matches everything.
        auto existiert = [&](const std::string& pfad) {
            return pfad.starts_with(ordner) &&
                   std::find(f.dateien.begin(), f.dateien.end(), pfad.substr(ordner.size())) != f.dateien.end();
        };
        const auto versucht = store::unterseite_suchen(f.pfad, f.unterseite, existiert);
        auto namen = f.dateien;
        // The names are put in the store's order before the search gets them; the copy leaves the
        // case's own list as written.
        store::namen_ordnen(namen);
        const auto gelesen = store::unterseite_unter_namen(f.pfad, f.unterseite, namen);
        EXPECT_EQ(versucht.unterseite, f.erwartet_u);
        EXPECT_EQ(versucht.intervall, f.erwartet_i);
        // The expected numbers are checked on the name-by-name search alone. The folder search is
        // compared with that result, which also covers the path without spelling it out in each
        // case.
        EXPECT_EQ(gelesen.unterseite, versucht.unterseite);
        EXPECT_EQ(gelesen.intervall, versucht.intervall);
        EXPECT_EQ(gelesen.pfad, versucht.pfad);
    }
}

TEST_F(Treiber, MissingFile) {
    const int e = eintrag_fuer(pfad("P30000000000.htt"), 0x300);
    ui.bild_gezeigt = 0;
    // Unlike a counter of 0, which a failure moves to 1, a counter of 4 must survive the missing
    // file.
    p->anzeige.unterseite_zaehler = 4;
    zeigen(e, 2);
    EXPECT_EQ(ui.info, " Tafel 300");
    EXPECT_EQ(p->anzeige.unterseite_zaehler, 4);
    EXPECT_EQ(ui.bild_gezeigt, 0);
    zeigen(e, 4);
    EXPECT_EQ(p->anzeige.aktueller_eintrag, kein_eintrag);
    // A failed mode 4 call does run the closing steps and restarts the timer, whereas a successful
    // one leaves it stopped.
    EXPECT_TRUE(ui.zeitgeber_an[zeitgeber::tmr1]);
    // Entries outside the tables behave like a missing file.
    zeigen(eintraege_max + 5, 2);
    EXPECT_EQ(ui.bild_gezeigt, 0);
}

#ifndef _WIN32
// A name built from the rotation counters may name something that is not a page
// file; a FIFO there must not be opened, or the call would wait for a writer.
TEST_F(Treiber, BuiltNamesOpenOnlyRegularFiles) {
    // The only real file is subpage 1. The FIFO takes the name for subpage 0 and interval 0, which
    // is exactly what the counters set to 0 below make the driver build.
    const int e = unterseiten({{1, 0}});
    const std::string fifo = pfad(dateiname(0x123, 0, 0));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (int modus : {0, 3, 4}) {
        SCOPED_TRACE(modus);
        p->anzeige.unterseite_zaehler = 0;
        p->anzeige.rotation_intervall = 0;
        // Atomic because the driver's thread sets it while the test's loop polls it.
        std::atomic<bool> fertig{false};
        std::thread aufruf([&] {
            zeigen(e, modus);
            fertig = true;
        });
        // A reader blocked in the FIFO lets a non-blocking writer open it: that
        // shows the fault and releases the call.
        int schreiber = -1;
        // Opening a FIFO for writing without blocking fails as long as nobody has it open for
        // reading. The loop polls for about a second at most (500 times 2 ms) and ends sooner once
        // the call has returned.
        for (int versuch = 0; versuch < 500 && !fertig && schreiber < 0; ++versuch) {
            schreiber = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (schreiber < 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Closing the only writer gives a blocked reader its end of file, so the join below cannot
        // hang.
        if (schreiber >= 0) ::close(schreiber);
        // The join must come before the checks: the driver's thread changes the program state they
        // read.
        aufruf.join();
        EXPECT_LT(schreiber, 0) << "the driver opened the FIFO";
        EXPECT_EQ(p->anzeige.aktueller_eintrag, modus == 4 ? kein_eintrag : e);
    }
}
#endif

TEST_F(Treiber, BrokenFilesEndThroughTheFailureRule) {
    // Three records of 45 bytes, the header and two rows, 135 bytes in all. The cases cut this one
    // buffer at different lengths; 134 leaves the last row one byte short.
    const auto ganz = seitendatei(kopf_fuer(0x400)).zeile(1, "erste").zeile(2, "zweite").bytes();
    struct fall {
        const char* name;
        std::size_t laenge;
        bool gezeigt;
    } faelle[] = {
        {"empty", 0, false},
        {"shorter than a record", 44, false},
        {"header only", 45, true},
        {"partial last record", 45 * 3 - 1, false},
        {"whole", 45 * 3, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string name = "P40000000000.htt";
        bauer::datei_schreiben(ordner / name, std::span(ganz.data(), f.laenge));
        const int e = eintrag_fuer(pfad(name), 0x400);
        ui.bild_gezeigt = 0;
        p->anzeige.unterseite_zaehler = 0;
        zeigen(e, 2);
        EXPECT_EQ(ui.bild_gezeigt, f.gezeigt ? 1 : 0);
        // A page that is shown keeps subpage 0; a failed read steps the counter to 1.
        EXPECT_EQ(p->anzeige.unterseite_zaehler, f.gezeigt ? 0 : 1);
        if (f.laenge == 45) {
            // First row 24 and last row 0 form an empty range: a header alone is a valid page
            // without rows.
            EXPECT_EQ(p->seite.zeile_von, 24);
            EXPECT_EQ(p->seite.zeile_bis, 0);
        }
        zeigen(e, 4);
        EXPECT_EQ(p->anzeige.aktueller_eintrag, f.gezeigt ? e : kein_eintrag);
    }
}

TEST_F(Treiber, PartialRecordKeepsWhatWasReadBefore) {
    // 125 of 135 bytes remain: two whole records and 35 bytes of the third. The links were stored
    // before the cut was met and are not rolled back, although the page is not shown.
    auto b = seitendatei(kopf_fuer(0x400)).links({0x401, 0x402, 0x403, 0x404, 0x405, 0x406}).zeile(3, "z").abschneiden(45 * 3 - 10).bytes();
    bauer::datei_schreiben(ordner / "P40000000000.htt", b);
    zeigen(eintrag_fuer(pfad("P40000000000.htt"), 0x400), 1);
    EXPECT_EQ(p->anzeige.link_rot, 0x401);
    EXPECT_EQ(ui.bild_gezeigt, 0);
}

TEST_F(Treiber, FlashCallsStepThePhaseWithoutErase) {
    const int e = eintrag(seitendatei(kopf_fuer(0x100)));
    zeigen(e, 1);
    // The page has no flashing text, so flashing is switched on by hand.
    p->anzeige.blink_aktiv = true;
    // The phase is 3 after the click and then runs 4, 5 and, wrapping at 6, 0. The last call finds
    // flashing off and starts over.
    const int phase = p->anzeige.blink_phase;
    zeigen(e, 3);
    EXPECT_EQ(p->anzeige.blink_phase, phase + 1);
    EXPECT_EQ(p->anzeige.dekodierter_eintrag, e);
    zeigen(e, 3);
    EXPECT_EQ(p->anzeige.blink_phase, (phase + 2) % 6);
    EXPECT_TRUE(p->anzeige.blink_aktiv);
    zeigen(e, 2);  // modes below 3 stop the flashing; this call still steps the phase
    EXPECT_FALSE(p->anzeige.blink_aktiv);
    EXPECT_EQ(p->anzeige.blink_phase, (phase + 3) % 6);
    zeigen(e, 3);  // flashing was off: the phase restarts at 2, then steps to 3
    EXPECT_EQ(p->anzeige.blink_phase, 3);
}

TEST_F(Treiber, NewEntryErasesThePageCanvas) {
    {
        // Fills a single pixel on a canvas of its own; without a working fill the erase could not
        // be observed, so the test is skipped.
        render::zeichenflaeche probe;
        render::vordergrund_setzen(probe, rgb(9, 9, 9));
        render::rechteck_fuellen(probe, 0, 0, 0, 0);
        if (probe.pixel[0] != rgb(9, 9, 9)) GTEST_SKIP() << "the framebuffer cannot fill rectangles yet";
    }
    struct fall {
        const char* name;
        int seite;
        bool c4;
        bool geloescht;
    } faelle[] = {{"C4 set", 0x100, true, true}, {"service page", 0x1F3, false, true}, {"no erase", 0x100, false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto k = kopf_fuer(f.seite);
        k.c4 = f.c4;
        const int e = eintrag(seitendatei(k));
        // A marker colour over the whole bitmap: wherever it is still found after the call,
        // nothing was painted.
        std::fill(p->bild.pixel.begin(), p->bild.pixel.end(), rgb(1, 2, 3));
        p->anzeige.ttx_level = level_15;
        zeigen(e, 2);
        // Page columns 0-3 of the header row lie under lbl1: only the erase paints them
        // (the rows, panels and the header text are drawn after it).
        const auto px = p->bild.pixel[static_cast<std::size_t>(5 * p->bild.breite + 250)];
        EXPECT_EQ(px == p->anzeige.palette[0], f.geloescht);
        // This pixel lies outside the page canvas and must keep the marker even when the page is
        // erased.
        EXPECT_EQ(p->bild.pixel[static_cast<std::size_t>(100 * p->bild.breite + 100)], rgb(1, 2, 3));
    }
}

TEST_F(Treiber, ConcealedTextIndicatorDrivesTheRevealControls) {
    const int e = eintrag(seitendatei(kopf_fuer(0x100)));
    // A left-over count that the page, having no concealed text, does not justify. Were it not
    // reset, the reveal controls would be enabled.
    p->anzeige.verdeckt_anzeiger = 5;  // set at the start of every call
    p->anzeige.verdecken = true;
    zeigen(e, 2);
    EXPECT_FALSE(ui.knopf[steuerelement::reveal]);
    EXPECT_TRUE(ui.grau[menue_punkt::verdecktes_anzeigen]);
    EXPECT_FALSE(ui.haken[menue_punkt::verdecktes_anzeigen]);
}

TEST_F(Treiber, Mode4FillsTheCachesAndDrawsNothing) {
    const int e = eintrag(seitendatei(kopf_fuer(0x654)).zeile(9, "Cache"));
    // Emptied so that the last log entry checked below can only come from this call.
    ui.protokoll.clear();
    zeigen(e, 4);
    EXPECT_EQ(p->caches.zeilen_cache.lesen(0x654, 1, 9, 0), 'C');
    EXPECT_EQ(ui.bild_gezeigt, 0);
    // The entry must not count as decoded, since the call filled the caches without composing a
    // page for display.
    EXPECT_EQ(p->anzeige.dekodierter_eintrag, kein_eintrag);
    EXPECT_EQ(ui.protokoll.back(), "tmr1 aus");  // no closing steps after a normal mode-4 call
    EXPECT_EQ(p->anzeige.aktueller_eintrag, e);
}

TEST_F(Treiber, NonAsciiPaths) {
    std::filesystem::create_directories(ordner / u8"Grüße");
    const auto name = (ordner / u8"Grüße" / dateiname(0x777, 0, 0));
    bauer::datei_schreiben(name, seitendatei(kopf_fuer(0x777)).zeile(1, "x"));
    // `u8string` returns char8_t text, while entries hold plain bytes, so the UTF-8 is copied over
    // byte by byte.
    const auto u8 = name.u8string();
    const int e = eintrag_fuer(std::string(u8.begin(), u8.end()), 0x777);
    zeigen(e, 1);
    EXPECT_EQ(p->seite.kopf.tafel_nummer, "777");
    EXPECT_EQ(ui.bild_gezeigt, 1);
    // A path text that is no UTF-8 (an index edited by hand) names no file.
    for (const char* kaputt : {"\xff\xfe.htt", "P\xc3" "0000000000.htt", "\xed\xa0\x80/P10000000000.htt"}) {
        SCOPED_TRACE(kaputt);
        ui.bild_gezeigt = 0;
        // 0xFF never occurs in UTF-8, 0xC3 needs a continuation byte where a "0" follows, and ED
        // A0 80 would encode a surrogate. The split literal keeps the hex escape from swallowing
        // the digits after it.
        const int k = eintrag_fuer(pfad(kaputt), 0x100);
        for (int modus : {1, 2, 4}) EXPECT_NO_THROW(zeigen(k, modus));
        EXPECT_EQ(ui.bild_gezeigt, 0);
    }
}

// Whatever the bytes, every mode ends, reads nothing outside its tables, and
// leaves the flash timer as the mode says.
TEST_F(Treiber, RandomBytesNeverBreakTheDriver) {
    // The fixed seed yields the same files on each run, so a failing round can be repeated.
    std::mt19937 zufall(1234);
    const std::string name = "P50000000000.htt";
    const int e = eintrag_fuer(pfad(name), 0x500);
    for (int runde = 0; runde < 300; ++runde) {
        // The first round is far longer than a page, to reach the limit on records; the others
        // stay below 3000 bytes, at most 66 records.
        const std::size_t laenge = runde == 0 ? 3'000'000 : zufall() % 3000;
        std::vector<std::uint8_t> b(laenge);
        for (auto& x : b) x = static_cast<std::uint8_t>(zufall());
        bauer::datei_schreiben(ordner / name, b);
        for (int level = 0; level < 4; ++level)
            for (int modus : {1, 2, 3, 4}) {
                p->anzeige.ttx_level = level;
                // Modes 3 and 4 build the file name from these two counters, and a failed mode 2
                // call moves the first one. Without the reset, later calls would look for another
                // file.
                p->anzeige.unterseite_zaehler = 0;
                p->anzeige.rotation_intervall = 0;
                zeigen(e, modus);
                // what follows the records of a page is not read, a cut record there included
                const bool ganz = laenge >= 45 && (laenge % 45 == 0 || laenge >= store::saetze_hoechstens * 45);
                // Only mode 4 reports a failure by clearing the entry. For example, 90 bytes are
                // two whole records and keep it, while 100 bytes leave 10 over and clear it,
                // unless the record limit was reached before the cut.
                ASSERT_EQ(p->anzeige.aktueller_eintrag, ganz || modus != 4 ? e : kein_eintrag)
                    << "round " << runde << ", " << laenge << " bytes, level " << level << ", mode " << modus;
                ASSERT_LE(p->seite.pakete_anzahl, 49);
                ASSERT_GE(p->seite.werte.panel_spalten, 0);
                ASSERT_LE(p->seite.werte.panel_spalten, 16);
                // The page number must stay three characters long even when the header bytes are
                // noise.
                ASSERT_EQ(p->seite.kopf.tafel_nummer.size(), 3u);
            }
    }
}

}  // namespace
}  // namespace orvendo::test
