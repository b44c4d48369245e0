/*
 * Checks how service and day are taken from the folders in a page's path, how a rename in the
 * catalogue alters listings, histories and search filters, and how a database of an older layout
 * is opened. The fixture keeps its catalogue in memory and enters pages straight through
 * seiten_eintragen, so the paths are plain data and need no files behind them. Each test then
 * reads the same database back through dienste, geschichte, gleiche_je_dienst or suchen. The
 * layout test uses a file in the temporary folder instead, because it has to close one catalogue
 * and open it again.
 */
#include "katalog/dienste.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "katalog/pflege.hpp"
#include "katalog/suche.hpp"

namespace orvendo::katalog {
namespace {

namespace fs = std::filesystem;

struct dienste_test : ::testing::Test {
    datenbank db{":memory:"};

    // Enters one page as though it had been read from disk. The subfolder is the path's folder
    // relative to /archiv, so /archiv/BBC1/1994-02-18/P100.htt gives BBC1/1994-02-18, from which
    // service and day follow. The header clock is fixed at 12:00:00, so the broadcast times of two
    // pages differ only by their day. A failing ASSERT_TRUE leaves this helper, not the test that
    // called it.
    void seite(const std::string& pfad, int nummer = 0x100, const std::string& inhalt = "0", const std::string& zeile = "") {
        gefundene_datei f;
        f.pfad = pfad;
        f.quelle = "/archiv";
        f.unterordner = fs::path(pfad).parent_path().lexically_relative("/archiv").generic_string();
        seiten_daten d;
        d.seite = nummer;
        d.kopf = "CEEFAX 100 12:00:00";
        d.inhalt = inhalt;
        d.zeilen[2] = zeile;
        ASSERT_TRUE(seite_eintragen(db, f, d)) << pfad;
    }

    // Keeps the order in which dienste returns the services, so comparisons with this list check
    // the sorting as well as the names.
    std::vector<std::string> namen() {
        std::vector<std::string> n;
        for (const auto& d : dienste(db)) n.push_back(d.name);
        return n;
    }
};

TEST_F(dienste_test, ServicesWithTheirDaysAndPageCounts) {
    seite("/archiv/BBC1/1994-02-18/P100.htt");
    seite("/archiv/BBC1/1994-02-18/P101.htt", 0x101);
    seite("/archiv/BBC1/1994-02-19/P100.htt");
    // A year folder between service and day is passed over: the service is still ITV and the day
    // is still 1989-01-14.
    seite("/archiv/ITV/1989/1989-01-14/P100.htt");
    const auto alle = dienste(db);
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(alle[0].name, "BBC1");
    EXPECT_EQ(alle[0].seiten, 3);
    // Two pages on the 18th and one on the 19th make three pages but two days. Days come oldest
    // first, each as one number: 1994-02-18 is 19940218.
    ASSERT_EQ(alle[0].tage.size(), 2u);
    EXPECT_EQ(alle[0].tage[0].tag, 19940218);
    EXPECT_EQ(alle[0].tage[0].seiten, 2);
    EXPECT_EQ(alle[0].tage[1].tag, 19940219);
    EXPECT_EQ(alle[1].name, "ITV");
    ASSERT_EQ(alle[1].tage.size(), 1u);
    EXPECT_EQ(alle[1].tage[0].tag, 19890114);
}

TEST_F(dienste_test, TheDayOfADateFolderGoesWithTheHeaderClock) {
    // Year, month and day as three nested folders mean the same day as one dated folder. The
    // header gives only a time, so the broadcast time is put together from both: 19890114 *
    // 1000000 + 120000 = 19890114120000.
    seite("/archiv/ITV/1989/01/14/P100.htt");
    const auto f = geschichte(db, 0x100);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].sendezeit, 19890114120000);
    EXPECT_EQ(f[0].tag, 19890114);
    EXPECT_EQ(f[0].dienst, "ITV");
}

TEST_F(dienste_test, ARenameIsKeptInTheCatalogueAndASharedNameMerges) {
    seite("/archiv/bbc1/1994-02-18/P100.htt");
    seite("/archiv/BBC-1/1994-02-19/P100.htt");
    seite("/archiv/ITV/1994-02-18/P100.htt");
    // Names sort by byte, capitals before small letters, so bbc1 comes after ITV.
    EXPECT_EQ(namen(), (std::vector<std::string>{"BBC-1", "ITV", "bbc1"}));

    ASSERT_TRUE(dienst_umbenennen(db, "bbc1", "BBC One"));
    // The new name also sets the place in the list: the space in "BBC One" sorts before the hyphen
    // in "BBC-1".
    EXPECT_EQ(namen(), (std::vector<std::string>{"BBC One", "BBC-1", "ITV"}));
    // the name another service has: one service with the days of both
    ASSERT_TRUE(dienst_umbenennen(db, "BBC-1", "BBC One"));
    const auto alle = dienste(db);
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(alle[0].name, "BBC One");
    // A rename changes the name shown, not the folders behind it. Both folder names stay on
    // record, which is what lets the empty name further down split the service again.
    EXPECT_EQ(alle[0].ordner, (std::vector<std::string>{"BBC-1", "bbc1"}));
    EXPECT_EQ(alle[0].seiten, 2);
    EXPECT_EQ(alle[0].tage.size(), 2u);
    // the history by the new name holds both folders' pages
    EXPECT_EQ(geschichte(db, 0x100, std::string("BBC One")).size(), 2u);
    // Once a folder has been given a name, a history asked for by the folder's own name finds
    // nothing.
    EXPECT_EQ(geschichte(db, 0x100, std::string("bbc1")).size(), 0u);

    // renaming the merged service renames every folder of it
    ASSERT_TRUE(dienst_umbenennen(db, "BBC One", "BBC1"));
    // Had only one of the two folders taken the new name, three services would be listed here
    // instead of two.
    EXPECT_EQ(namen(), (std::vector<std::string>{"BBC1", "ITV"}));
    // an empty name gives the folders their own names back
    ASSERT_TRUE(dienst_umbenennen(db, "BBC1", ""));
    EXPECT_EQ(namen(), (std::vector<std::string>{"BBC-1", "ITV", "bbc1"}));
    // an unknown service is no rename
    EXPECT_FALSE(dienst_umbenennen(db, "ZDF", "Zweites"));
    // The refused rename is an ordinary answer and leaves no error on the database handle.
    EXPECT_FALSE(db.fehler());
}

TEST_F(dienste_test, IdenticalCopiesAreGroupedWithinAServiceWithTheirFirstAndLastTime) {
    seite("/archiv/BBC1/1994-02-18/P1.htt", 0x100, "aaaa");
    seite("/archiv/BBC1/1994-02-19/P1.htt", 0x100, "aaaa");
    seite("/archiv/ITV/1994-02-19/P1.htt", 0x100, "aaaa");  // the same rows on another service
    seite("/archiv/BBC1/1994-02-20/P1.htt", 0x100, "bbbb");
    seite("/archiv/BBC1/1994-02-21/P1.htt", 0x100, "aaaa");  // back as it was
    const auto alle = geschichte(db, 0x100);
    const auto g = gleiche_je_dienst(alle);
    ASSERT_EQ(g.size(), 3u);
    // kopien holds positions in the vector that was passed in, not copies of the pages, so that
    // vector must stay alive and in the same order for as long as the groups are used.
    EXPECT_EQ(alle[g[0].kopien.front()].dienst, "BBC1");
    EXPECT_EQ(g[0].kopien.size(), 3u);
    // The group spans the 18th to the 21st although "bbbb" was shown on the 20th: erste and letzte
    // are the outermost times of the copies, not the ends of an unbroken run.
    EXPECT_EQ(g[0].erste, 19940218120000);
    EXPECT_EQ(g[0].letzte, 19940221120000);
    EXPECT_EQ(alle[g[1].kopien.front()].dienst, "ITV");
    EXPECT_EQ(g[1].kopien.size(), 1u);
    EXPECT_EQ(alle[g[2].kopien.front()].inhalt, "bbbb");
    // one service's history: only its own copies, oldest first
    const auto bbc = geschichte(db, 0x100, std::string("BBC1"));
    ASSERT_EQ(bbc.size(), 4u);
    for (std::size_t i = 1; i < bbc.size(); ++i) EXPECT_LT(bbc[i - 1].sendezeit, bbc[i].sendezeit);
    // Four versions but two contents: "aaaa" on three days and "bbbb" on one.
    EXPECT_EQ(gleiche_je_dienst(bbc).size(), 2u);
}

TEST_F(dienste_test, SearchFiltersByServiceDaysAndPagesCombineWithTheWords) {
    seite("/archiv/BBC1/1994-02-17/P1.htt", 0x302, "a", "Weather sunny");
    seite("/archiv/BBC1/1994-02-18/P1.htt", 0x302, "b", "Weather rain");
    seite("/archiv/BBC1/1994-02-18/P2.htt", 0x400, "c", "Weather at sea");
    seite("/archiv/ITV/1994-02-18/P1.htt", 0x302, "d", "Weather rain");
    seite("/archiv/BBC1/1994-02-19/P1.htt", 0x302, "e", "Sport");
    // Gives one service a name that differs from its folder, so the cases below can tell which of
    // the two a filter goes by.
    ASSERT_TRUE(dienst_umbenennen(db, "ITV", "Yorkshire"));
    // Runs one search and returns the paths sorted, so the expected lists do not depend on the
    // order of the hits. If suchen returns its error alternative, the check fails and the list
    // stays empty; reading the variant with std::get would throw instead.
    auto pfade = [&](std::string_view anfrage, const such_filter& f) {
        std::vector<std::string> aus;
        const auto e = suchen(db, anfrage, reihenfolge::neueste_zuerst, alle_treffer, f);
        EXPECT_TRUE(std::holds_alternative<std::vector<treffer>>(e));
        if (const auto* t = std::get_if<std::vector<treffer>>(&e))
            for (const treffer& x : *t) aus.push_back(x.seite.pfad);
        std::sort(aus.begin(), aus.end());
        return aus;
    };
    using v = std::vector<std::string>;
    // A zero leaves that bound open and nullopt takes every service: (nullopt, 19940218, 0, 0, 0)
    // means from that day on, on any page of any service.
    const auto filter = [](std::optional<std::string> d, int von_tag, int bis_tag, int von_seite, int bis_seite) {
        such_filter f;
        f.dienst = std::move(d);
        f.von_tag = von_tag, f.bis_tag = bis_tag, f.von_seite = von_seite, f.bis_seite = bis_seite;
        return f;
    };
    struct fall {
        const char* name;
        const char* anfrage;
        such_filter filter;
        v pfade;
    };
    // Expected paths must be written in sorted order, since pfade sorts before comparing. Four of
    // the five pages hold the word "weather"; the sport page must not turn up in any case. Both
    // ends of a range belong to it, as the cases for one day and for page 302 alone show. The case
    // whose service name is SQL would return all four pages if its quote could end a string in the
    // statement.
    const fall faelle[] = {
        {"no filter", "weather", {}, {"/archiv/BBC1/1994-02-17/P1.htt", "/archiv/BBC1/1994-02-18/P1.htt",
                                      "/archiv/BBC1/1994-02-18/P2.htt", "/archiv/ITV/1994-02-18/P1.htt"}},
        {"one service", "weather", filter(std::string("BBC1"), 0, 0, 0, 0), {"/archiv/BBC1/1994-02-17/P1.htt", "/archiv/BBC1/1994-02-18/P1.htt",
                                                         "/archiv/BBC1/1994-02-18/P2.htt"}},
        {"a service by the user's name", "weather", filter(std::string("Yorkshire"), 0, 0, 0, 0), {"/archiv/ITV/1994-02-18/P1.htt"}},
        {"its folder's name is no longer its name", "weather", filter(std::string("ITV"), 0, 0, 0, 0), {}},
        {"from a day on", "weather", filter(std::nullopt, 19940218, 0, 0, 0), {"/archiv/BBC1/1994-02-18/P1.htt",
                                                             "/archiv/BBC1/1994-02-18/P2.htt", "/archiv/ITV/1994-02-18/P1.htt"}},
        {"up to a day", "weather", filter(std::nullopt, 0, 19940217, 0, 0), {"/archiv/BBC1/1994-02-17/P1.htt"}},
        {"one day", "weather", filter(std::nullopt, 19940218, 19940218, 0, 0), {"/archiv/BBC1/1994-02-18/P1.htt",
                                                                             "/archiv/BBC1/1994-02-18/P2.htt", "/archiv/ITV/1994-02-18/P1.htt"}},
        {"a page range", "weather", filter(std::nullopt, 0, 0, 0x300, 0x3FF), {"/archiv/BBC1/1994-02-17/P1.htt",
                                                                               "/archiv/BBC1/1994-02-18/P1.htt", "/archiv/ITV/1994-02-18/P1.htt"}},
        {"all together with two words", "weather rain", filter(std::string("BBC1"), 19940218, 0, 0x302, 0x302),
         {"/archiv/BBC1/1994-02-18/P1.htt"}},
        {"a service name of SQL", "weather", filter(std::string("x' OR '1'='1"), 0, 0, 0, 0), {}},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(pfade(f.anfrage, f.filter), f.pfade);
    }
    // Five pages went in and five are still there, so none of the filter values changed the table.
    EXPECT_EQ(seiten_anzahl(db), 5);
}

TEST(such_filter_lesen, DaysAndPageRangesAsTheCommandLineGivesThem) {
    EXPECT_EQ(tag_lesen("1994-02-18"), 19940218);
    EXPECT_EQ(tag_lesen("19940218"), 19940218);
    // Each text breaks one rule: a month of 13, a day of 32, a year of two digits, slashes for
    // hyphens, nothing at all, and a letter where a digit belongs.
    for (const char* falsch : {"1994-13-01", "1994-02-32", "94-02-18", "1994/02/18", "", "1994-02-1x"})
        EXPECT_FALSE(tag_lesen(falsch).has_value()) << falsch;
    // The digits are read as hexadecimal, so "302" becomes 0x302, which is 770 in decimal. A
    // single page is a range whose two ends are equal.
    EXPECT_EQ(seiten_lesen("302"), std::make_pair(0x302, 0x302));
    EXPECT_EQ(seiten_lesen("300-3ff"), std::make_pair(0x300, 0x3FF));
    // Refused are a range that runs backwards, a number of two digits and a range with one end
    // missing. 099 and 900 lie outside magazines 1 to 8, and so does abc, although it is a valid
    // hexadecimal number.
    for (const char* falsch : {"3FF-300", "099", "900", "30", "300-", "-300", "abc", ""})
        EXPECT_FALSE(seiten_lesen(falsch).has_value()) << falsch;
}

TEST_F(dienste_test, ANameInARenameIsDataNotSql) {
    // The folder name contains no slash, so it is a single path component and becomes the service
    // name whole.
    seite("/archiv/x'); DROP TABLE seiten;--/P100.htt");
    ASSERT_TRUE(dienst_umbenennen(db, "x'); DROP TABLE seiten;--", "'); DELETE FROM dienst_namen;--"));
    // The name has to come back letter for letter, which shows that it was stored as a value and
    // not run.
    EXPECT_EQ(namen(), (std::vector<std::string>{"'); DELETE FROM dienst_namen;--"}));
    EXPECT_EQ(seiten_anzahl(db), 1);
}

TEST(dienste_nachfuehren, ACatalogueOfTheLayoutBeforeServicesIsBroughtForwardWithoutRebuilding) {
    const fs::path datei = fs::temp_directory_path() / ("orvendo_dienste_alt_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".sqlite");
    // A file left by a run that broke off would make the CREATE TABLE statements below fail.
    katalog_entfernen(datei);
    {
        sqlite3* roh = nullptr;
        // The old layout is written through SQLite itself, because opening the path with datenbank
        // would set up the current one.
        ASSERT_EQ(sqlite3_open(datei.string().c_str(), &roh), SQLITE_OK);
        // This layout is marked by the schema row in meta, and its seiten table has no columns for
        // service or day. Page 256 is 0x100. The page row and its words are joined by text_id 5,
        // not by id 1, so mixing up the two numbers while bringing the file forward would lose the
        // words.
        const char* alt = R"sql(
CREATE TABLE meta(name TEXT PRIMARY KEY, wert TEXT NOT NULL);
INSERT INTO meta VALUES('schema', '2');
CREATE TABLE seiten(id INTEGER PRIMARY KEY, pfad BLOB NOT NULL UNIQUE, quelle BLOB NOT NULL,
  unterordner BLOB NOT NULL, groesse INTEGER NOT NULL, dateizeit INTEGER NOT NULL, seite INTEGER NOT NULL,
  unterseite INTEGER NOT NULL, kopf TEXT NOT NULL, titel TEXT NOT NULL, inhalt TEXT NOT NULL,
  sendezeit INTEGER NOT NULL, text_id INTEGER NOT NULL UNIQUE);
CREATE INDEX seiten_nach_seite ON seiten(seite, sendezeit);
CREATE VIRTUAL TABLE volltext USING fts5(kopf, text, tokenize = 'unicode61 remove_diacritics 2');
INSERT INTO seiten VALUES(1, CAST('/a/BBC1/1994-02-18/P100.htt' AS BLOB), CAST('/a' AS BLOB),
  CAST('BBC1/1994-02-18' AS BLOB), 90, 7, 256, 0, 'CEEFAX', 'Titel', 'abc', 19940218120000, 5);
INSERT INTO volltext(rowid, kopf, text) VALUES(5, 'CEEFAX', 'Wetter');
)sql";
        ASSERT_EQ(sqlite3_exec(roh, alt, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(roh);
    }
    {
        datenbank db(datei);
        ASSERT_TRUE(db.offen());
        EXPECT_FALSE(db.fehler());
        // The row was carried over, not made anew: the test puts no page file under /a, so a
        // rebuild from files could not bring it back.
        EXPECT_FALSE(db.neu_angelegt());
        const auto f = geschichte(db, 0x100);
        ASSERT_EQ(f.size(), 1u);
        // The old table had no such value; service and day are worked out from the subfolder
        // BBC1/1994-02-18.
        EXPECT_EQ(f[0].dienst, "BBC1");
        EXPECT_EQ(f[0].tag, 19940218);
        EXPECT_EQ(f[0].titel, "Titel");
        // the words of the old file are found as before
        const auto t = suchen(db, "Wetter", reihenfolge::neueste_zuerst, alle_treffer);
        ASSERT_TRUE(std::holds_alternative<std::vector<treffer>>(t));
        EXPECT_EQ(std::get<std::vector<treffer>>(t).size(), 1u);
    }
    {
        datenbank wieder(datei);  // opened again: the new layout as it stands
        EXPECT_FALSE(wieder.fehler());
        EXPECT_EQ(datei_pruefen(datei), datei_art::katalog);  // and with Orvendo's mark
        EXPECT_EQ(dienste(wieder).size(), 1u);
    }
    // Both handles have been closed by their scopes at this point; some platforms refuse to delete
    // a file that is still open.
    katalog_entfernen(datei);
}

}  // namespace
}  // namespace orvendo::katalog
