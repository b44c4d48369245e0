/*
 * Runs the catalogue's upkeep over page files in temporary folders and checks the rows and counts
 * it leaves behind. Most tests change the folder, run katalog_pflegen and compare its counts of
 * new, changed, removed and unchanged files, so each expectation builds on the run before it.
 * Others open the database or the upkeep lock themselves to stand in for a second program, a full
 * disk, a damaged file or an older layout. The database lies beside the page folders under a
 * common root, which is removed after each test.
 */
#include "katalog/pflege.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <thread>

#include "katalog/pflege_sperre.hpp"
#include "katalog/suche.hpp"
#include "seitenbauer/seitenbauer.hpp"
#include "support/top_bauer.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace orvendo::katalog {
namespace {

namespace fs = std::filesystem;

struct pflege_test : ::testing::Test {
    fs::path wurzel;
    fs::path archiv;   // the page folders
    fs::path katalog;  // the database file, outside them

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("orvendo_katalog_") + info->name();
#ifndef _WIN32
        name += "_" + std::to_string(::getpid());
#endif
        wurzel = fs::temp_directory_path() / name;
        fs::remove_all(wurzel);
        archiv = wurzel / "archiv";
        fs::create_directories(archiv);
        // Only the path is set here. The folder daten does not exist until an upkeep or a test
        // creates it, and the test of a new catalogue's lock depends on that.
        katalog = wurzel / "daten" / katalog_name;
    }
    void TearDown() override {
        std::error_code ec;
        // One test takes all rights from this folder, and remove_all could not enter it without
        // getting them back. In the other tests the folder does not exist; the error code keeps
        // that from throwing.
        fs::permissions(wurzel / "archiv" / "gesperrt", fs::perms::owner_all, ec);
        fs::remove_all(wurzel, ec);
    }

    // Writes a page file with a header and a single text row, which also becomes the page's title
    // when no title table names it. Without a name the file is called after page and subpage, so a
    // second call with the same folder and numbers overwrites the first file. The path returned is
    // the key under which bestand lists the page.
    fs::path page(const fs::path& ordner, int nummer, int s1, const std::string& text,
                  const std::string& name = {}) {
        fs::create_directories(ordner);
        bauer::kopf k;
        k.seitennummer = nummer;
        k.s1 = s1;
        k.text = "ORVENDO " + std::to_string(nummer) + " 12:34:56";
        bauer::seitendatei d(k);
        d.zeile(1, text);
        const fs::path p = ordner / (name.empty() ? bauer::dateiname(nummer, s1, 0) : name);
        bauer::datei_schreiben(p, d);
        return p;
    }

    // Runs upkeep over archiv unless other sources are given, with the other settings at their
    // defaults. Tests that need a callback, a thread count or nur_diese_quellen fill in a
    // pflege_auftrag themselves.
    pflege_ergebnis pflegen(std::vector<std::string> quellen = {}) {
        pflege_auftrag a;
        a.quellen = quellen.empty() ? std::vector<std::string>{archiv.string()} : quellen;
        return katalog_pflegen(katalog, a);
    }

    // path -> (source, subfolder, page, subpage)
    std::map<std::string, std::tuple<std::string, std::string, int, int>> bestand() {
        datenbank db(katalog);
        std::map<std::string, std::tuple<std::string, std::string, int, int>> b;
        // Declared after db and so destroyed before it: a statement has to be finished before its
        // connection can close.
        anweisung a(db, "SELECT pfad, quelle, unterordner, seite, unterseite FROM seiten");
        while (a.zeile())
            b[a.text(0)] = {a.text(1), a.text(2), static_cast<int>(a.ganz(3)), static_cast<int>(a.ganz(4))};
        return b;
    }
};

// The numbers stand for new, changed, removed and unchanged, in that order. Files without a
// readable page are counted among these too; the tests that care check unlesbar separately.
void erwarte_zaehlung(const pflege_ergebnis& e, std::size_t neu, std::size_t geaendert, std::size_t entfernt,
                      std::size_t unveraendert) {
    // The text after << is evaluated only if the check fails, which is when fehler holds a value,
    // so an empty optional is not read.
    EXPECT_FALSE(e.fehler.has_value()) << e.fehler->text;
    EXPECT_EQ(e.zaehlung.neu, neu);
    EXPECT_EQ(e.zaehlung.geaendert, geaendert);
    EXPECT_EQ(e.zaehlung.entfernt, entfernt);
    EXPECT_EQ(e.zaehlung.unveraendert, unveraendert);
}

// Every row of the catalogue, text included, by path.
std::map<std::string, std::string> zeilen_von(const fs::path& katalog) {
    datenbank db(katalog);
    std::map<std::string, std::string> z;
    // The inner join leaves out a page that has no row in the text index, so a lost index row
    // shows up as a missing entry.
    anweisung a(db, "SELECT s.pfad, s.seite, s.unterseite, s.kopf, s.titel, s.inhalt, v.text FROM seiten s "
                    "JOIN volltext v ON v.rowid = s.text_id");
    while (a.zeile()) {
        std::string zeile;
        // A bar follows each column. From the second column on a value thus stands between two
        // bars, and searching for "|Wetter heute|" matches a whole column and not a part of a
        // longer text.
        for (int i = 1; i < 7; ++i) zeile += a.text(i) + "|";
        z[a.text(0)] = zeile;
    }
    return z;
}

// The rows of a page are the same on one reader thread as on six, however the files
// fall to the threads, and the same as a reader that reads that file alone gives: the
// demo archive as sixteen captures, and two services whose magazine 3 defaults differ
// (one page of the one, with the other's, read "Ѓеттер хеуте").
TEST_F(pflege_test, OneThreadAndSixGiveTheSameRows) {
    // Each copy has a folder of its own and so counts as a capture of its own, although names and
    // contents repeat.
    for (int n = 0; n < 16; ++n) {
        const fs::path ziel = archiv / "demo" / ("tag" + std::to_string(n));
        fs::create_directories(ziel);
        for (const auto& e : fs::directory_iterator(fs::path(ORVENDO_SOURCE_DIR) / "RivuvidData"))
            if (e.path().extension() == ".htt") fs::copy_file(e.path(), ziel / e.path().filename());
    }
    bauer::darstellung kyrillisch;
    kyrillisch.g0_code = 0x20;
    bauer::kopf k;
    k.seitennummer = 0x300;
    // Eight captures of a service whose page 300 carries the M/29 packet: whichever
    // order the folder gives its files in, their pages 301 are Cyrillic.
    for (int n = 0; n < 8; ++n) {
        const fs::path a = archiv / "sender_a" / ("tag" + std::to_string(n));
        fs::create_directories(a);
        // Page 300 is written with the M/29 packet alone and no text row. That packet sets the
        // default character set for magazine 3, and page 301 in the same folder says nothing about
        // its own.
        bauer::datei_schreiben(a / bauer::dateiname(0x300, 0, 0),
                               bauer::seitendatei(k).m29(0, bauer::darstellung_tripel(kyrillisch)));
        page(a, 0x301, 0, "Wetter heute");
    }
    // The same row text as in sender_a but without the packet, so it has to stay Latin. A default
    // carried over from the other service by a reader thread would show here.
    page(archiv / "sender_b", 0x301, 0, "Wetter heute");
    std::vector<std::map<std::string, std::string>> ergebnisse;
    for (const unsigned faeden : {1u, 6u}) {
        // Without this the second run would find every file unchanged and read none of them, and
        // the comparison would prove nothing about six threads.
        katalog_entfernen(katalog);
        pflege_auftrag a;
        a.quellen = {archiv.string()};
        a.lese_faeden = faeden;
        const pflege_ergebnis e = katalog_pflegen(katalog, a);
        ASSERT_FALSE(e.fehler.has_value());
        ergebnisse.push_back(zeilen_von(katalog));
    }
    // The sixteen demo copies must have brought more than 320 rows, so that two almost empty
    // catalogues cannot pass as equal.
    ASSERT_GT(ergebnisse[0].size(), 16u * 20u);
    EXPECT_TRUE(ergebnisse[0] == ergebnisse[1]);
    // Each row as a reader that reads only that file gives it.
    for (const auto& [pfad, zeile] : ergebnisse[1]) {
        // A new reader for each file, so nothing remembered from the file before can affect the
        // next.
        const seiten_daten d = seiten_leser{}.lesen(pfad);
        EXPECT_NE(zeile.find("|" + d.inhalt + "|"), std::string::npos) << pfad << ": " << zeile;
        for (const auto& z : d.zeilen) EXPECT_NE(zeile.find(z), std::string::npos) << pfad << ": " << z;
    }
    // If the path were missing, operator[] would supply an empty string, and the search in it
    // would fail the test as it should.
    EXPECT_NE(ergebnisse[1][(archiv / "sender_b" / bauer::dateiname(0x301, 0, 0)).string()].find("|Wetter heute|"),
              std::string::npos);
}

TEST_F(pflege_test, OnlyNewAndChangedFilesAreReadAndRemovedOnesLeave) {
    const fs::path a = page(archiv / "ard" / "1997-03-17", 0x100, 1, "Alt");
    const fs::path b = page(archiv / "ard" / "1997-03-18", 0x100, 1, "Alt");
    const fs::path c = page(archiv, 0x1F0, 2, "Tabelle");
    erwarte_zaehlung(pflegen(), 3, 0, 0, 0);
    auto jetzt = bestand();
    ASSERT_EQ(jetzt.size(), 3u);
    // The subfolder is given relative to the source folder, so a file directly in the source has
    // an empty one, as the next check shows.
    EXPECT_EQ(jetzt[a.string()], std::make_tuple(archiv.string(), std::string("ard/1997-03-17"), 0x100, 1));
    EXPECT_EQ(jetzt[c.string()], std::make_tuple(archiv.string(), std::string(), 0x1F0, 2));

    erwarte_zaehlung(pflegen(), 0, 0, 0, 3);

    // changed: same name, other content and time
    page(archiv / "ard" / "1997-03-18", 0x100, 3, "Neu und länger", b.filename().string());
    // Sets the file time clearly apart from the first one, so noticing the change does not depend
    // on how finely the file system keeps time.
    fs::last_write_time(b, fs::last_write_time(b) + std::chrono::seconds(5));
    erwarte_zaehlung(pflegen(), 0, 1, 0, 2);
    EXPECT_EQ(std::get<3>(bestand()[b.string()]), 3);

    // removed, and renamed (the old name leaves, the new one comes)
    fs::remove(a);
    const fs::path c2 = archiv / "umbenannt.htt";
    fs::rename(c, c2);
    // Two entries leave, a and the old path of c. The renamed file counts as new although its
    // content is the same, because entries are known by their path; b is the one left unchanged.
    erwarte_zaehlung(pflegen(), 1, 0, 2, 1);
    jetzt = bestand();
    EXPECT_EQ(jetzt.count(a.string()), 0u);
    EXPECT_EQ(jetzt.count(c.string()), 0u);
    EXPECT_EQ(std::get<2>(jetzt[c2.string()]), 0x1F0);
}

TEST_F(pflege_test, FoldersOutsideTheRunKeepTheirEntries) {
    const fs::path zweit = wurzel / "zweit";
    page(archiv, 0x100, 1, "Eins");
    page(zweit, 0x200, 1, "Zwei");
    erwarte_zaehlung(pflegen({archiv.string(), zweit.string()}), 2, 0, 0, 0);
    // a run over one folder leaves the other's entries alone
    erwarte_zaehlung(pflegen({archiv.string()}), 0, 0, 0, 1);
    // zweit was not part of that run, so not having met its file is no reason to drop the entry.
    EXPECT_EQ(bestand().size(), 2u);
    // the window keeps the catalogue to its folder list
    pflege_auftrag nur;
    nur.quellen = {zweit.string()};
    nur.nur_diese_quellen = true;
    // The file in archiv still exists, but with nur_diese_quellen its entry goes because its
    // folder is not listed. The page in zweit is the unchanged one.
    erwarte_zaehlung(katalog_pflegen(katalog, nur), 0, 0, 1, 1);
}

TEST_F(pflege_test, AMissingFolderKeepsItsEntriesUntilItIsThereWithoutThem) {
    const fs::path zweit = wurzel / "zweit";
    page(archiv, 0x100, 1, "Eins");
    page(zweit / "1997-03-17", 0x200, 1, "Zwei");
    erwarte_zaehlung(pflegen({archiv.string(), zweit.string()}), 2, 0, 0, 0);
    const fs::path weg = wurzel / "weg";
    fs::rename(zweit, weg);  // unplugged or renamed
    // Dropping entries of unlisted folders must not extend to a folder that is listed but absent,
    // so both settings have to give the same result.
    for (const bool nur_diese : {false, true}) {
        SCOPED_TRACE(nur_diese ? "window" : "command line");
        pflege_auftrag a;
        a.quellen = {archiv.string(), zweit.string()};
        a.nur_diese_quellen = nur_diese;
        const pflege_ergebnis e = katalog_pflegen(katalog, a);
        // The page in the absent folder is in none of the four counts. Its entry stays and the
        // folder is named in fehlende_ordner instead.
        erwarte_zaehlung(e, 0, 0, 0, 1);
        EXPECT_EQ(e.fehlende_ordner, std::vector<std::string>{zweit.string()});
        EXPECT_EQ(bestand().size(), 2u);
    }
    // the folder is there again, but its files are not: now they leave
    fs::create_directories(zweit);
    const pflege_ergebnis e = pflegen({archiv.string(), zweit.string()});
    // An empty folder that can be read is proof that the file is gone; an absent folder was not.
    erwarte_zaehlung(e, 0, 0, 1, 1);
    EXPECT_TRUE(e.fehlende_ordner.empty());
    EXPECT_EQ(bestand().size(), 1u);
}

#ifndef _WIN32
TEST_F(pflege_test, LinkLoopsAndSecondWaysInAreWalkedOnce) {
    page(archiv / "a" / "b", 0x100, 1, "Tief");
    // A relative link is resolved from the folder it lies in, so "../.." leads from archiv/a/b
    // back to archiv.
    fs::create_directory_symlink("../..", archiv / "a" / "b" / "zurueck");  // loop to the top
    fs::create_directory_symlink(archiv / "a", archiv / "auch_a");           // a second way in
    fs::create_symlink(archiv / "fehlt", archiv / "tot.htt");                 // dangling
    const pflege_ergebnis e = pflegen();
    // The loop offers endless paths to the one page, yet it counts once. The dangling link is not
    // counted as a file although its name ends in .htt.
    erwarte_zaehlung(e, 1, 0, 0, 0);
}

TEST_F(pflege_test, AFolderLinkIsFollowedOnlyIntoAListedFolder) {
    const fs::path draussen = wurzel / "draussen", zweit = wurzel / "zweit";
    page(archiv / "ard", 0x100, 1, "Drinnen");
    page(draussen, 0x200, 1, "Draussen");
    page(zweit / "zdf", 0x300, 1, "Zweiter Ordner");
    fs::create_directory_symlink(draussen, archiv / "nach_draussen");  // out of the archive
    fs::create_directory_symlink("/", archiv / "wurzel");              // the whole machine
    fs::create_directory_symlink(zweit / "zdf", archiv / "zu_zweit");  // into another listed folder
    fs::create_directory_symlink(archiv / "ard", zweit / "zu_ard");    // and back
    const pflege_ergebnis e = pflegen({archiv.string(), zweit.string()});
    // The two skipped links are the one to draussen and the one to the root directory. The other
    // two end inside listed folders and are not counted here.
    EXPECT_EQ(e.links_uebersprungen, 2u);
    const auto jetzt = bestand();
    // Only the page numbers are compared, which leaves open under which of its paths a page that
    // can be reached two ways is entered.
    std::vector<int> seiten;
    for (const auto& [pfad, eintrag] : jetzt) seiten.push_back(std::get<2>(eintrag));
    std::sort(seiten.begin(), seiten.end());
    // each page once: a folder reached by a second way is walked once
    EXPECT_EQ(seiten, (std::vector<int>{0x100, 0x300}));
}

TEST_F(pflege_test, NamesThatAreNoUtf8AreCataloguedAsTheyAre) {
    // The bytes ff and fe do not occur in UTF-8 at all, so the name cannot be converted without
    // loss.
    const std::string name = "P\xff\xfe-kaputt.htt";
    const fs::path p = page(archiv, 0x234, 1, "Seltsam", name);
    erwarte_zaehlung(pflegen(), 1, 0, 0, 0);
    auto jetzt = bestand();
    ASSERT_EQ(jetzt.count(p.string()), 1u);
    EXPECT_EQ(std::get<2>(jetzt[p.string()]), 0x234);
    // For display each invalid byte becomes the replacement character U+FFFD, which is EF BF BD in
    // UTF-8. The catalogue keeps the raw bytes, as the lookup by p above shows.
    EXPECT_EQ(anzeige_text(p.filename().string()), "P\xEF\xBF\xBD\xEF\xBF\xBD-kaputt.htt");
    // The second run recognises the file, which it could not do if the stored path had been
    // altered.
    erwarte_zaehlung(pflegen(), 0, 0, 0, 1);
}

TEST_F(pflege_test, AnUnreadableFolderKeepsWhatTheCatalogueKnowsOfIt) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    const fs::path gesperrt = archiv / "gesperrt";
    page(gesperrt, 0x100, 1, "Drin");
    page(archiv, 0x200, 1, "Draussen");
    erwarte_zaehlung(pflegen(), 2, 0, 0, 0);
    fs::permissions(gesperrt, fs::perms::none);
    const pflege_ergebnis e = pflegen();
    // Only the page outside the closed folder is counted. The page inside is neither removed nor
    // unchanged, since the walk could not look.
    erwarte_zaehlung(e, 0, 0, 0, 1);
    EXPECT_EQ(e.unlesbare_ordner, std::vector<std::string>{gesperrt.string()});
    EXPECT_EQ(bestand().size(), 2u);
}
#endif

TEST_F(pflege_test, PagesTakeTheTopTitleOfTheirCaptureElseTheirFirstRow) {
    const fs::path mit = archiv / "mit_top", ohne = archiv / "ohne_top";
    page(mit, 0x100, 1, "Erste Zeile");
    page(mit, 0x200, 1, "Andere Zeile");
    // Page 1F0 refers to page 1F1 as its title table, and the table written next holds the title
    // for page 100. The blanks after "Startseite" in it must be gone from the stored title.
    bauer::datei_schreiben(mit / "btt.htt", test::btt_datei(0x1F0, {}, {0x1F1}));
    bauer::datei_schreiben(mit / "ait.htt", test::ait_datei(0x1F1, {{0x100, "Startseite  "}}));
    page(ohne, 0x100, 1, "Erste Zeile");
    // The two table files are catalogued like any other page, which makes five files and not
    // three.
    erwarte_zaehlung(pflegen(), 5, 0, 0, 0);
    datenbank db(katalog);
    auto titel = [&](const fs::path& o, int seite) {
        anweisung a(db, "SELECT titel FROM seiten WHERE unterordner = ?1 AND seite = ?2");
        // The column holds blobs, and SQLite does not treat a text as equal to a blob even when
        // the bytes match. Bound as text, the folder name would find no row.
        a.binden_blob(1, o.filename().string()).binden(2, static_cast<std::int64_t>(seite));
        return a.zeile() ? a.text(0) : std::string("<keine>");
    };
    EXPECT_EQ(titel(mit, 0x100), "Startseite");    // named by the title table
    EXPECT_EQ(titel(mit, 0x200), "Andere Zeile");  // not named: its first row
    EXPECT_EQ(titel(ohne, 0x100), "Erste Zeile");  // another capture keeps its own
}

TEST_F(pflege_test, PageFilesOfAnyContentAreTakenAsRead) {
    auto roh = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(archiv / name, std::ios::binary) << bytes;
    };
    roh("leer.htt", "");
    roh("kurz.htt", std::string(10, '\x15'));
    roh("muell.htt", std::string(4000, '\xff'));
    bauer::kopf k;
    k.seitennummer = 0x345;
    bauer::seitendatei d(k);
    // A record has 45 bytes, so the header is left whole and the row is cut after 20 bytes. The
    // page number can still be read, as the check for 0x345 below shows.
    d.zeile(1, "Abgeschnitten").abschneiden(45 + 20);
    bauer::datei_schreiben(archiv / "halb.htt", d);
    const pflege_ergebnis e = pflegen();
    erwarte_zaehlung(e, 4, 0, 0, 0);
    auto jetzt = bestand();
    // A file without a header still gets an entry, with page 0. Without one it would count as new
    // on every run, not as unchanged on the second.
    EXPECT_EQ(std::get<2>(jetzt[(archiv / "leer.htt").string()]), 0);   // no header, no page
    EXPECT_EQ(std::get<2>(jetzt[(archiv / "halb.htt").string()]), 0x345);
    erwarte_zaehlung(pflegen(), 0, 0, 0, 4);
}

TEST_F(pflege_test, FilesThatHoldNoPageCountAsUnreadable) {
    auto roh = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(archiv / name, std::ios::binary) << bytes;
    };
    roh("P10000000000.htt", "");
    roh("P10100000000.htt", "x");
    roh("P10200000000.htt", std::string(44, '\x15'));  // less than one record
    page(archiv, 0x103, 1, "Eine Seite");
    pflege_ergebnis e = pflegen();
    // The three unreadable files are among the four new ones; unlesbar counts them a second time
    // and is not a fifth group.
    erwarte_zaehlung(e, 4, 0, 0, 0);
    EXPECT_EQ(e.zaehlung.unlesbar, 3u);
    // known from the last run, still unreadable
    e = pflegen();
    erwarte_zaehlung(e, 0, 0, 0, 4);
    EXPECT_EQ(e.zaehlung.unlesbar, 3u);
    // a page written into one of them since
    page(archiv, 0x101, 1, "Jetzt mit Kopf", "P10100000000.htt");
    fs::last_write_time(archiv / "P10100000000.htt", fs::last_write_time(archiv / "P10100000000.htt") + std::chrono::seconds(5));
    e = pflegen();
    erwarte_zaehlung(e, 0, 1, 0, 3);
    EXPECT_EQ(e.zaehlung.unlesbar, 2u);
}

TEST_F(pflege_test, TheCountsNameOnlyWhatWasCommitted) {
    // A full disk stands in as a catalogue that may not grow past a limit.
    constexpr int dateien = 1100;
    for (int i = 0; i < dateien; ++i) page(archiv / std::to_string(i % 10), 0x100 + i % 0x700, 1, "Seite " + std::to_string(i), "P" + std::to_string(i) + ".htt");
    std::int64_t voll = 0, leer = 0;
    {
        const fs::path probe = wurzel / "probe.sqlite";
        datenbank db(probe);
        anweisung a(db, "PRAGMA page_count");
        // Size of a catalogue without pages, in database pages. Together with the size after a
        // complete run it gives the limit used further down.
        leer = a.zeile() ? a.ganz(0) : 0;
        pflege_auftrag auftrag;
        auftrag.quellen = {archiv.string()};
        ASSERT_FALSE(katalog_pflegen(db, auftrag).fehler);
        anweisung b(db, "PRAGMA page_count");
        voll = b.zeile() ? b.ganz(0) : 0;
    }
    ASSERT_GT(voll, leer);
    datenbank db(katalog);
    // The limit lies halfway between empty and full: 20 and 100 database pages would give 60.
    // SQLite keeps this limit with the connection and not in the file, so the upkeep below has to
    // run on this same handle.
    ASSERT_TRUE(db.ausfuehren(("PRAGMA max_page_count = " + std::to_string(leer + (voll - leer) / 2)).c_str()));
    pflege_auftrag auftrag;
    auftrag.quellen = {archiv.string()};
    const pflege_ergebnis e = katalog_pflegen(db, auftrag);
    ASSERT_TRUE(e.fehler.has_value());
    EXPECT_NE(e.fehler->text.find("voll"), std::string::npos) << e.fehler->text;
    // Counts what is in the database after the failure. Pages whose transaction was rolled back
    // are missing here and must be missing from the reported count as well.
    const auto eingetragen = static_cast<std::size_t>(seiten_anzahl(db));
    EXPECT_LT(eingetragen, static_cast<std::size_t>(dateien));
    EXPECT_EQ(e.zaehlung.neu, eingetragen);
}

TEST_F(pflege_test, ASecondUpkeepWaitsForTheFirstAndSeesItsProgress) {
    page(archiv, 0x100, 1, "Eins");
    page(archiv, 0x200, 1, "Zwei");
    fs::create_directories(katalog.parent_path());
    // Held through a pointer so that reset can release the lock in the middle of the test, while
    // the other thread is waiting.
    auto erste = std::make_unique<pflege_sperre>(katalog);  // another program's upkeep
    ASSERT_TRUE(erste->versuchen());
    erste->stand_schreiben(1200, 5000);
    // Atomic because the second thread writes these while the test polls. Waiting for two calls
    // shows that warten is called repeatedly and not just once.
    std::atomic<int> gewartet{0};
    std::atomic<std::size_t> gesehen{0};
    pflege_ergebnis e;
    std::thread zweite([&] {
        pflege_auftrag a;
        a.quellen = {archiv.string()};
        a.warten = [&](const fremder_stand& f) {
            // Packs both numbers into one value so they are read together: 1200 * 10000 + 5000 =
            // 12005000. The factor is larger than zu_lesen, so the two cannot run into each other.
            gesehen = f.erledigt * 10000 + f.zu_lesen;
            ++gewartet;
        };
        // e belongs to this thread until join returns; the test reads it only after that.
        e = katalog_pflegen(katalog, a);
    });
    while (gewartet < 2) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(fs::exists(katalog));  // nothing written while it waits
    erste.reset();
    zweite.join();
    EXPECT_EQ(gesehen.load(), 1200u * 10000 + 5000);
    erwarte_zaehlung(e, 2, 0, 0, 0);
    // and the lock is free again
    pflege_sperre danach(katalog);
    EXPECT_TRUE(danach.versuchen());
}

TEST_F(pflege_test, TheFirstUpkeepOfANewCatalogueHoldsTheLockToo) {
    page(archiv, 0x100, 1, "Eins");
    ASSERT_FALSE(fs::exists(katalog.parent_path()));
    std::atomic<bool> gesperrt{false};
    pflege_auftrag a;
    a.quellen = {archiv.string()};
    a.fortschritt = [&](const pflege_fortschritt&) {
        // Tried in the middle of the run: a second lock on the same catalogue must be refused,
        // even within one process.
        pflege_sperre andere(katalog);
        if (!andere.versuchen()) gesperrt = true;
    };
    erwarte_zaehlung(katalog_pflegen(katalog, a), 1, 0, 0, 0);
    // Stays false if the callback never ran, so this also shows that progress was reported.
    EXPECT_TRUE(gesperrt.load());
}

TEST_F(pflege_test, ALayoutBeforeGermanFoldingIsBroughtForward) {
    {
        bauer::kopf k;
        k.seitennummer = 0x100;
        k.c14 = true;  // the German character set: ~ is ß
        bauer::datei_schreiben(archiv / bauer::dateiname(0x100, 0, 0), bauer::seitendatei(k).zeile(3, "Sperrung der Stra~e"));
    }
    erwarte_zaehlung(pflegen(), 1, 0, 0, 0);
    {
        // the index as it was cut before: unicode61 alone
        datenbank db(katalog);
        // Replaces the index by one without the folding and marks the file with layout number 4.
        // The rowids have to be copied along, because seiten.text_id points at them; with new
        // numbers pages and words would no longer match.
        ASSERT_TRUE(db.ausfuehren(
            "CREATE VIRTUAL TABLE alt USING fts5(kopf, text, tokenize = 'unicode61 remove_diacritics 2');"
            "INSERT INTO alt(rowid, kopf, text) SELECT rowid, kopf, text FROM volltext;"
            "DROP TABLE volltext; ALTER TABLE alt RENAME TO volltext; PRAGMA user_version = 4;"));
    }
    datenbank db(katalog);
    // Opening alone brings the file forward; no upkeep runs between here and the search.
    ASSERT_FALSE(db.fehler()) << db.fehler()->text;
    EXPECT_FALSE(db.neu_angelegt());
    // The stored text has "Straße". The plain unicode61 tokenizer keeps ß as a letter of its own,
    // so "Strasse" finds the page only if the index was cut again with the folding.
    const auto t = suchen(db, "Strasse", reihenfolge::neueste_zuerst, alle_treffer);
    ASSERT_TRUE(std::holds_alternative<std::vector<treffer>>(t));
    EXPECT_EQ(std::get<std::vector<treffer>>(t).size(), 1u);
}

TEST_F(pflege_test, OnlyAFileWithOrvendosMarkIsRebuilt) {
    page(archiv, 0x100, 1, "Eins");
    fs::create_directories(katalog.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before upkeep opens it.
    auto roh_schreiben = [&](const std::string& bytes) {
        std::ofstream(katalog, std::ios::binary | std::ios::trunc) << bytes;
    };
    auto roh_lesen = [&] {
        std::ifstream ein(katalog, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    };
    struct fremd_fall {
        const char* name;
        std::string inhalt;
    };
    // None of these can be recognised as a catalogue, not even the empty file. The last one passes
    // its length because the literal contains NUL bytes, at which a plain conversion would stop:
    // 16 bytes of signature, two of page size and the literal's closing NUL make 19.
    const fremd_fall fremde[] = {
        {"garbage", std::string(5000, 'x')},
        {"empty", std::string()},
        {"cut SQLite header", std::string("SQLite format 3\0\x10\0", 19) + std::string(100, '\0')},
    };
    for (const fremd_fall& f : fremde) {
        SCOPED_TRACE(f.name);
        roh_schreiben(f.inhalt);
        const pflege_ergebnis e = pflegen();
        ASSERT_TRUE(e.fehler.has_value());
        EXPECT_TRUE(e.fehler->fremd);
        // A file that is not recognised must be left byte for byte as it was, whatever the user
        // pointed the catalogue path at.
        EXPECT_EQ(roh_lesen(), f.inhalt);
        datenbank leser(katalog, zugriff::lesen);
        EXPECT_TRUE(leser.fehler().has_value() && leser.fehler()->fremd);
    }

    // Orvendo's own: of another layout, damaged past its header, or written before
    // the mark existed. Each is built anew.
    fs::remove(katalog);
    erwarte_zaehlung(pflegen(), 1, 0, 0, 0);
    {
        datenbank db(katalog);
        ASSERT_TRUE(db.ausfuehren("PRAGMA user_version = 1"));
    }
    {
        datenbank leser(katalog, zugriff::lesen);  // a reader only reports it
        ASSERT_TRUE(leser.fehler().has_value());
        EXPECT_FALSE(leser.fehler()->fremd);
    }
    // The page counts as new although its file did not change: the rebuilt catalogue started empty
    // and was filled from the page folder.
    erwarte_zaehlung(pflegen(), 1, 0, 0, 0);

    std::string bytes = roh_lesen();
    ASSERT_GT(bytes.size(), 4096u);
    // Overwrites everything after the first 4096 bytes. The database header at the start of the
    // file survives, so the file is still known as Orvendo's own even though its contents are
    // lost.
    bytes.replace(4096, bytes.size() - 4096, std::string(bytes.size() - 4096, '\x5a'));
    roh_schreiben(bytes);
    erwarte_zaehlung(pflegen(), 1, 0, 0, 0);
    // A second run finds the page unchanged, so the rebuilt file is sound and is not built anew
    // each time.
    erwarte_zaehlung(pflegen(), 0, 0, 0, 1);

    fs::remove(katalog);
    {
        sqlite3* alt = nullptr;
        ASSERT_EQ(sqlite3_open(katalog.string().c_str(), &alt), SQLITE_OK);
        // No mark is set in this file. Its seiten table has nothing but a path, so there is no
        // content to carry over, and the page has to be read from its file again.
        ASSERT_EQ(sqlite3_exec(alt,
                               "CREATE TABLE meta(name TEXT PRIMARY KEY, wert TEXT NOT NULL);"
                               "INSERT INTO meta VALUES('schema', '2'); CREATE TABLE seiten(pfad BLOB);"
                               "CREATE VIRTUAL TABLE volltext USING fts5(kopf, text);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(alt);
    }
    erwarte_zaehlung(pflegen(), 1, 0, 0, 0);
}

TEST_F(pflege_test, AWriterWaitsForAnotherAndGivesUpWithAMessage) {
    page(archiv, 0x100, 1, "Eins");
    erwarte_zaehlung(pflegen(), 1, 0, 0, 0);
    page(archiv, 0x200, 1, "Zwei");
    datenbank andere(katalog);
    // Takes the write lock at once without writing anything, as another program in the middle of
    // an upkeep would hold it.
    ASSERT_TRUE(andere.ausfuehren("BEGIN IMMEDIATE"));
    {
        datenbank db(katalog, zugriff::schreiben, 50);
        pflege_auftrag a;
        a.quellen = {archiv.string()};
        const pflege_ergebnis e = katalog_pflegen(db, a);
        ASSERT_TRUE(e.fehler.has_value());
        EXPECT_NE(e.fehler->text.find("anderen Orvendo"), std::string::npos) << e.fehler->text;
        // A locked database is not a damaged one. Confusing the two would be a reason to rebuild a
        // catalogue that someone else is using.
        EXPECT_FALSE(e.beschaedigt);
    }
    ASSERT_TRUE(andere.ausfuehren("COMMIT"));
    // The run that gave up entered nothing: the second page is still new here, and the first is
    // unchanged.
    erwarte_zaehlung(pflegen(), 1, 0, 0, 1);
}

#ifndef _WIN32
TEST_F(pflege_test, AReadOnlyCatalogueIsAMessage) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes every file";
    page(archiv, 0x100, 1, "Eins");
    erwarte_zaehlung(pflegen(), 1, 0, 0, 0);
    page(archiv, 0x200, 1, "Zwei");
    fs::permissions(katalog, fs::perms::owner_read);
    // SQLite creates its journal beside the database, so the folder is closed to writing as well
    // as the file.
    fs::permissions(katalog.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    const pflege_ergebnis e = pflegen();
    // Rights are given back before the checks, because a failing ASSERT returns at once and
    // TearDown reopens only the folder gesperrt. Without write access the temporary files could
    // not be removed.
    fs::permissions(katalog.parent_path(), fs::perms::owner_all);
    fs::permissions(katalog, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(e.fehler.has_value());
    EXPECT_NE(e.fehler->text.find("nicht geschrieben"), std::string::npos) << e.fehler->text;
}
#endif

TEST_F(pflege_test, NothingIsWrittenIntoThePageFolders) {
    page(archiv / "x", 0x100, 1, "Eins");
    page(archiv, 0x200, 1, "Zwei");
    // Takes down size and time of everything below archiv. Folder times are included, so even a
    // file created in a subfolder and deleted again would be noticed.
    auto liste = [&] {
        std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> l;
        for (const auto& e : fs::recursive_directory_iterator(archiv))
            l[e.path().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
        return l;
    };
    const auto vorher = liste();
    pflegen();
    pflegen();
    EXPECT_EQ(liste(), vorher);
    // Shows that the upkeep did write its catalogue, so the unchanged folders are not just the
    // result of a run that did nothing.
    EXPECT_TRUE(fs::exists(katalog));
}

}  // namespace
}  // namespace orvendo::katalog
