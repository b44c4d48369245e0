// orvendo-catalog as a script uses it: output lines and exit codes.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "seitenbauer/seitenbauer.hpp"

namespace {

namespace fs = std::filesystem;

// What one call of the program left behind. A code of -1 cannot be an exit status, which lies
// between 0 and 255, so it marks a pipe that could not be opened or a process that did not exit by
// itself.
struct lauf {
    int code;
    std::string aus;
};

// Runs the program through the shell, so the arguments arrive as a script would write them and
// have to be quoted for the shell by the caller. Standard output is collected; standard error goes
// to the file named by fehler_nach and is dropped by default. The call returns once the program
// has ended.
lauf aufrufen(const std::string& argumente, const std::string& fehler_nach = "/dev/null") {
    const std::string befehl = std::string(ORVENDO_KATALOG_PROGRAMM) + " " + argumente + " 2>" + fehler_nach;
    FILE* rohr = popen(befehl.c_str(), "r");
    lauf l{-1, {}};
    if (!rohr) return l;
    std::array<char, 4096> puffer{};
    // Reads until the end of the output before pclose, so a long output cannot fill the pipe and
    // leave the program stuck. Appending by count keeps zero bytes too.
    for (std::size_t n; (n = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0;) l.aus.append(puffer.data(), n);
    const int status = pclose(rohr);
    l.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return l;
}

// Single quotes keep blanks, dollar signs and backslashes from the shell. The path itself must
// hold no single quote, since that would end the quoting.
std::string q(const fs::path& p) { return "'" + p.string() + "'"; }

// Binary mode gives the bytes as they are, which the before-and-after comparisons rely on. A file
// that cannot be opened reads as an empty string, so a message file can be polled before it
// exists.
std::string lesen(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Takes just the lines that end in a newline: "a\nb" gives one line, "a". A count of lines
// therefore also checks that the last one was finished.
std::vector<std::string> zeilen_von(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) z.push_back(text.substr(a, e - a));
    return z;
}

// The part after the last tab is a field as well, even when empty, so a line with four tabs gives
// five fields and an empty line gives one.
std::vector<std::string> felder_von(const std::string& zeile) {
    std::vector<std::string> f;
    std::size_t a = 0;
    for (std::size_t e; (e = zeile.find('\t', a)) != std::string::npos; a = e + 1) f.push_back(zeile.substr(a, e - a));
    f.push_back(zeile.substr(a));
    return f;
}

// The escaping undone, written from the rule in the help text.
std::string entmaskiert(const std::string& feld) {
    std::string aus;
    for (std::size_t i = 0; i < feld.size(); ++i) {
        // A backslash as the very last character has nothing to escape and is kept as it stands.
        if (feld[i] != '\\' || i + 1 >= feld.size()) {
            aus += feld[i];
            continue;
        }
        const char c = feld[++i];
        if (c == 't') aus += '\t';
        else if (c == 'n') aus += '\n';
        else if (c == 'r') aus += '\r';
        else if (c == 'x' && i + 2 < feld.size()) {
            // Here i stands on the x, and both hex digits must still lie inside the field. In
            // "\xff" the x is at 1, 1 + 2 is less than the size 4, and "ff" becomes the one byte
            // 255; i then skips the digits. Any other escaped character, such as a second
            // backslash, stands for itself.
            aus += static_cast<char>(std::stoi(feld.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else aus += c;
    }
    return aus;
}

// Prepares or alters a database without going through the program. It returns void because
// ASSERT_EQ needs that; a failed assertion ends this helper, not the calling test.
void sql(const fs::path& datei, const char* befehle) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(datei.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, befehle, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives each test its own page archive with three pages. The catalogue lies beside the archive
// folder, not in it, so a test can look for stray files among the pages. No catalogue exists until
// a test calls update.
struct werkzeug_test : ::testing::Test {
    fs::path wurzel, archiv, db;
    void SetUp() override {
        // The test name and the process number keep tests that run at the same time out of each
        // other's folders.
        wurzel = fs::temp_directory_path() / ("orvendo_katalog_werkzeug_" + std::string(
                     ::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + std::to_string(::getpid()));
        // An earlier process with the same number may have left its folder behind, and its pages
        // would spoil the counts.
        fs::remove_all(wurzel);
        archiv = wurzel / "archiv";
        db = wurzel / "k.sqlite";
        // The two Tuesday pages carry the same row 4 and differ in the header clock alone,
        // 16:00:00 against 17:30:00. The tests of hash, diff and order depend on that, and many
        // expected counts on there being three pages.
        seite(archiv / "ard" / "1997-03-17", 0x150, 1, "16:00:00", "Wetter am Montag");
        seite(archiv / "ard" / "1997-03-18", 0x150, 1, "16:00:00", "Wetter am Dienstag");
        seite(archiv / "zdf" / "1997-03-18", 0x150, 1, "17:30:00", "Wetter am Dienstag");
    }
    void TearDown() override {
        // With an error code remove_all reports a failure without throwing, so cleaning up does
        // not turn a passed test into a failed one.
        std::error_code ec;
        fs::remove_all(wurzel, ec);
    }
    // Writes one page with a header and a text in row 4. The file name comes from the number and
    // s1 alone, so a second copy of the same page needs a folder of its own.
    void seite(const fs::path& o, int nummer, int s1, const std::string& uhr, const std::string& text) {
        fs::create_directories(o);
        orvendo::bauer::kopf k;
        k.seitennummer = nummer;
        k.s1 = s1;
        k.text = "SENDER " + uhr;
        orvendo::bauer::seitendatei d(k);
        d.zeile(4, text);
        orvendo::bauer::datei_schreiben(o / orvendo::bauer::dateiname(nummer, s1, 0), d);
    }
};

TEST_F(werkzeug_test, UpdateSearchAndHistoryAsScriptsReadThem) {
    lauf l = aufrufen("update " + q(db) + " " + q(archiv));
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus, "neu\t3\ngeändert\t0\nentfernt\t0\nunverändert\t0\n");
    // The second run over untouched files must count all three as unchanged, which shows that the
    // first one stored them.
    l = aufrufen("update " + q(db) + " " + q(archiv));
    EXPECT_EQ(l.aus, "neu\t0\ngeändert\t0\nentfernt\t0\nunverändert\t3\n");

    const std::string montag = (archiv / "ard" / "1997-03-17" / orvendo::bauer::dateiname(0x150, 1, 0)).string();
    const std::string ard = (archiv / "ard" / "1997-03-18" / orvendo::bauer::dateiname(0x150, 1, 0)).string();
    const std::string zdf = (archiv / "zdf" / "1997-03-18" / orvendo::bauer::dateiname(0x150, 1, 0)).string();
    l = aufrufen("search " + q(db) + " 'WETTER'");
    EXPECT_EQ(l.code, 0);
    // Hits come newest first: Tuesday 17:30, Tuesday 16:00, then Monday. The query in capitals
    // finds "Wetter", so case does not matter.
    EXPECT_EQ(l.aus, zdf + "\t150\t01\t4\tWetter am Dienstag\n" + ard + "\t150\t01\t4\tWetter am Dienstag\n" + montag +
                         "\t150\t01\t4\tWetter am Montag\n");

    l = aufrufen("history " + q(db) + " 150");
    EXPECT_EQ(l.code, 0);
    const auto zeilen = zeilen_von(l.aus);
    ASSERT_EQ(zeilen.size(), 3u);
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // line begins with path, subpage and header. History runs oldest first, the reverse of search.
    EXPECT_EQ(zeilen[0].rfind(montag + "\t01\tSENDER 16:00:00\t", 0), 0u) << zeilen[0];
    EXPECT_EQ(zeilen[1].rfind(ard + "\t01\tSENDER 16:00:00\t", 0), 0u) << zeilen[1];
    EXPECT_EQ(zeilen[2].rfind(zdf + "\t01\tSENDER 17:30:00\t", 0), 0u) << zeilen[2];
    // identical copies share their content hash (the fourth field)
    const auto hash = [](const std::string& z) {
        // Steps over three tabs to reach the fourth field, then cuts at the next tab.
        std::size_t a = 0;
        for (int i = 0; i < 3; ++i) a = z.find('\t', a) + 1;
        return z.substr(a, z.find('\t', a) - a);
    };
    EXPECT_EQ(hash(zeilen[1]).size(), 16u);
    // These two pages have different header clocks, so equal hashes also show that the clock does
    // not enter the hash.
    EXPECT_EQ(hash(zeilen[1]), hash(zeilen[2]));
    EXPECT_NE(hash(zeilen[0]), hash(zeilen[1]));
}

TEST_F(werkzeug_test, ServicesListTheirDaysAndPageCountsAndKeepTheUsersNames) {
    // A second page for zdf on the same day, so that one count differs from 1.
    seite(archiv / "zdf" / "1997-03-18", 0x100, 0, "17:30:00", "Übersicht");
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    lauf l = aufrufen("services " + q(db));
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus, "ard\t1997-03-17\t1\nard\t1997-03-18\t1\nzdf\t1997-03-18\t2\n");

    l = aufrufen("services " + q(db) + " --rename zdf 'Das Erste'");
    EXPECT_EQ(l.code, 0);
    // The renamed service moves to the front because a capital D sorts before a small a.
    EXPECT_EQ(l.aus, "Das Erste\t1997-03-18\t2\nard\t1997-03-17\t1\nard\t1997-03-18\t1\n");  // byte order
    // a name given twice merges; the name outlives an update
    ASSERT_EQ(aufrufen("services " + q(db) + " --rename ard 'Das Erste'").code, 0);
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    l = aufrufen("services " + q(db));
    // Under the shared name Tuesday adds up to 3, one page from ard and two from zdf, while Monday
    // keeps its single page.
    EXPECT_EQ(l.aus, "Das Erste\t1997-03-17\t1\nDas Erste\t1997-03-18\t3\n");
    // nothing was written into the page folders
    for (const auto& e : fs::recursive_directory_iterator(archiv)) {
        if (e.is_regular_file()) {
            EXPECT_EQ(e.path().extension(), ".htt") << e.path();
        }
    }

    // Three ways to fail with three codes: 1 for a service the catalogue does not know, 2 for a
    // call without the new name, 3 for a catalogue that does not exist.
    EXPECT_EQ(aufrufen("services " + q(db) + " --rename fehlt neu").code, 1);
    EXPECT_EQ(aufrufen("services " + q(db) + " --rename ard").code, 2);
    EXPECT_EQ(aufrufen("services " + q(wurzel / "fehlt.sqlite")).code, 3);
}

TEST_F(werkzeug_test, DiffPrintsTheDifferingCellsAndSaysByItsExitCodeWhetherAny) {
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    const fs::path montag = archiv / "ard" / "1997-03-17" / orvendo::bauer::dateiname(0x150, 1, 0);
    const fs::path ard = archiv / "ard" / "1997-03-18" / orvendo::bauer::dateiname(0x150, 1, 0);
    const fs::path zdf = archiv / "zdf" / "1997-03-18" / orvendo::bauer::dateiname(0x150, 1, 0);
    // "Wetter am Montag" against "Wetter am Dienstag", row 4 from column 10
    lauf l = aufrufen("diff " + q(db) + " " + q(montag) + " " + q(ard));
    EXPECT_EQ(l.code, 1);
    // Columns count from 0: "Wetter am " fills 0 to 9, so M against D is the first difference.
    // Each cell prints its character with its colours.
    EXPECT_EQ(l.aus.substr(0, l.aus.find('\n') + 1), "4\t10\tM 7/0\tD 7/0\n");
    // The shorter word is followed by two blank cells that differ from "ag", which makes eight
    // lines rather than six.
    EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 8);  // "Montag  " against "Dienstag"
    // the same rows under another header clock: equal, unless the header counts
    l = aufrufen("diff " + q(db) + " " + q(ard) + " " + q(zdf));
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus, "");
    l = aufrufen("diff " + q(db) + " " + q(ard) + " " + q(zdf) + " --header");
    EXPECT_EQ(l.code, 1);
    // The header text begins at column 8. "SENDER 1" takes the eight columns up to 15, so 6
    // against 7 falls on column 16 and 0 against 3 on column 18.
    EXPECT_EQ(l.aus, "0\t16\t6 7/0\t7 7/0\n0\t18\t0 7/0\t3 7/0\n");  // 16:00:00 against 17:30:00

    // One or three page files are a wrong call and give 2; a page or catalogue that cannot be read
    // gives 3.
    EXPECT_EQ(aufrufen("diff " + q(db) + " " + q(ard)).code, 2);
    EXPECT_EQ(aufrufen("diff " + q(db) + " " + q(ard) + " " + q(zdf) + " " + q(montag)).code, 2);
    EXPECT_EQ(aufrufen("diff " + q(db) + " " + q(ard) + " " + q(wurzel / "fehlt.htt")).code, 3);
    EXPECT_EQ(aufrufen("diff " + q(db) + " " + q(archiv) + " " + q(ard)).code, 3);  // a folder is no page file
    EXPECT_EQ(aufrufen("diff " + q(wurzel / "fehlt.sqlite") + " " + q(ard) + " " + q(zdf)).code, 3);
}

TEST_F(werkzeug_test, HistoryOfOneServiceAndTheDateCheck) {
    // the same page again on Tuesday, and a grab filed two years early (1995-03-18
    // was a Saturday, the header says Tuesday)
    seite(archiv / "ard" / "1997-03-18" / "wieder", 0x150, 1, "Di 18.03. 18:00:00", "Wetter am Dienstag");
    seite(archiv / "ard" / "1995-03-18", 0x150, 1, "Di 18.03. 16:00:00", "Wetter am Dienstag, Regen");
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    lauf l = aufrufen("history " + q(db) + " 150 --service ard");
    EXPECT_EQ(l.code, 0);
    std::vector<std::vector<std::string>> zeilen;
    for (std::size_t a = 0, e; (e = l.aus.find('\n', a)) != std::string::npos; a = e + 1) {
        std::vector<std::string> felder;
        const std::string z = l.aus.substr(a, e - a);
        // The field is stored before the loop ends, so an empty last field still counts. The date
        // remark is that last field and is empty on lines without one, yet each line must have
        // eleven.
        for (std::size_t b = 0, t;; b = t + 1) {
            t = z.find('\t', b);
            felder.push_back(z.substr(b, t == std::string::npos ? std::string::npos : t - b));
            if (t == std::string::npos) break;
        }
        zeilen.push_back(felder);
    }
    // Four ard files give three lines, since Tuesday's two copies have the same content.
    ASSERT_EQ(zeilen.size(), 3u);
    for (const auto& f : zeilen) ASSERT_EQ(f.size(), 11u);
    // oldest first: the early grab, Monday, Tuesday's two copies as one line
    EXPECT_EQ(zeilen[0][5], "1995-03-18");
    EXPECT_EQ(zeilen[0][10], "Kopfzeile nennt Dienstag 18.03., im Jahr 1995 ein Samstag");
    EXPECT_EQ(zeilen[1][5], "1997-03-17");
    EXPECT_EQ(zeilen[1][10], "");
    EXPECT_EQ(zeilen[2][4], "ard");
    EXPECT_EQ(zeilen[2][5], "1997-03-18");
    EXPECT_EQ(zeilen[2][6], "16:00:00");
    // The number of copies, followed by the times of the first and the last one, 16:00 and 18:00.
    EXPECT_EQ(zeilen[2][7], "2");
    EXPECT_EQ(zeilen[2][8], "1997-03-18 16:00:00");
    EXPECT_EQ(zeilen[2][9], "1997-03-18 18:00:00");
    EXPECT_EQ(zeilen[2][10], "");
    EXPECT_EQ(aufrufen("history " + q(db) + " 150 --service zdf").aus.find("\tard\t"), std::string::npos);
    // A service the catalogue does not hold is answered like a search without hits.
    EXPECT_EQ(aufrufen("history " + q(db) + " 150 --service mdr").code, 1);

    l = aufrufen("check " + q(db));
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 1) << l.aus;
    EXPECT_NE(l.aus.find("/1995-03-18/"), std::string::npos);
    // check is given the catalogue and no folder, so an update has to drop the removed page before
    // the next check can come out with 0.
    fs::remove_all(archiv / "ard" / "1995-03-18");
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    EXPECT_EQ(aufrufen("check " + q(db)).code, 0);
}

TEST_F(werkzeug_test, SearchFiltersAsOptions) {
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    const std::string zdf = (archiv / "zdf" / "1997-03-18" / orvendo::bauer::dateiname(0x150, 1, 0)).string();
    lauf l = aufrufen("search " + q(db) + " wetter --service zdf");
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus, zdf + "\t150\t01\t4\tWetter am Dienstag\n");
    EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 1);
    // The options may stand before the word, and a date may be written with or without dashes.
    // Both limits name the same day and still give two hits, so both ends are included.
    l = aufrufen("search " + q(db) + " --from 1997-03-18 --to 19970318 --page 100-1FF wetter");
    EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 2);
    EXPECT_EQ(aufrufen("search " + q(db) + " wetter --page 200-2FF").code, 1);
    EXPECT_EQ(aufrufen("search " + q(db) + " wetter --to 1997-03-16").code, 1);
    // In turn: an incomplete page number, a word for a date, an option without its value, two
    // words not quoted as one query, and no query at all.
    for (const char* falsch : {" wetter --page 2", " wetter --from gestern", " wetter --service", " wetter montag", " --page 150"}) {
        SCOPED_TRACE(falsch);
        EXPECT_EQ(aufrufen("search " + q(db) + falsch).code, 2);
    }
}

TEST_F(werkzeug_test, ExitCodes) {
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    struct fall {
        const char* name;
        std::string argumente;
        int code;
    };
    // The codes a script can rely on: 0 for hits, 1 for none, 2 for a wrong call, 3 for no usable
    // catalogue, 4 for a missing page folder. The SQL query stands in double quotes because it
    // holds a single quote, and it is searched for as plain words.
    const fall faelle[] = {
        {"hits", "search " + q(db) + " 'dienst*'", 0},
        {"no hit", "search " + q(db) + " nirgends", 1},
        {"bad query", "search " + q(db) + " '\"offen'", 2},
        {"query of SQL", "search " + q(db) + " \"'; DROP TABLE seiten; --\"", 1},
        {"no page file of that page", "history " + q(db) + " 100", 1},
        {"page number in lower case", "history " + q(db) + " 1fa", 1},
        {"no page number", "history " + q(db) + " 9AB", 2},
        {"page number too short", "history " + q(db) + " 10", 2},
        {"no command", "", 2},
        {"unknown command", "delete " + q(db), 2},
        {"update without folder", "update " + q(db), 2},
        {"search without catalogue", "search " + q(wurzel / "fehlt.sqlite") + " wetter", 3},
        {"history without catalogue", "history " + q(wurzel / "fehlt.sqlite") + " 150", 3},
        {"update with a missing folder", "update " + q(db) + " " + q(archiv) + " " + q(wurzel / "fehlt"), 4},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(aufrufen(f.argumente).code, f.code);
    }
    // the query with SQL in it changed nothing
    EXPECT_EQ(aufrufen("search " + q(db) + " wetter").code, 0);
    // the readers created no catalogue
    EXPECT_FALSE(fs::exists(wurzel / "fehlt.sqlite"));
}

TEST_F(werkzeug_test, RepeatedTermsFoldAndLongQueriesAreRefused) {
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    std::string viele;
    // The same term 4000 times over, about 12000 characters. It passes because repeats count once,
    // and all three pages have a word beginning with w.
    for (int i = 0; i < 4000; ++i) viele += "w* ";
    const lauf l = aufrufen("search " + q(db) + " '" + viele + "'");
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(zeilen_von(l.aus).size(), 3u);
    std::string zu_viele;
    // The words wort0 to wort64 are 65 different terms, one more than the limit.
    for (int i = 0; i < 65; ++i) zu_viele += "wort" + std::to_string(i) + " ";
    const fs::path meldung = wurzel / "meldung.txt";
    EXPECT_EQ(aufrufen("search " + q(db) + " '" + zu_viele + "'", meldung.string()).code, 2);
    EXPECT_NE(lesen(meldung).find("höchstens 64"), std::string::npos) << lesen(meldung);
}

TEST_F(werkzeug_test, FilesThatHoldNoPageAreCountedUnreadable) {
    // The temporary stream creates the file and closes it at the end of the statement, leaving it
    // empty.
    std::ofstream(archiv / "leer.htt", std::ios::binary);
    std::ofstream(archiv / "kurz.htt", std::ios::binary) << "x";
    // The two unreadable files are counted among the new ones as well, 3 + 2 = 5, and on the
    // second run among the unchanged. The line "unlesbar" appears here but not in the outputs of
    // runs without such files.
    EXPECT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).aus,
              "neu\t5\ngeändert\t0\nentfernt\t0\nunverändert\t0\nunlesbar\t2\n");
    EXPECT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).aus,
              "neu\t0\ngeändert\t0\nentfernt\t0\nunverändert\t5\nunlesbar\t2\n");
}

TEST_F(werkzeug_test, ASecondUpdateWaitsForTheFirstAndSaysSo) {
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    seite(archiv / "ard" / "1997-03-19", 0x150, 1, "16:00:00", "Wetter am Mittwoch");
    // another Orvendo holds the upkeep lock beside the catalogue
    const int sperre = ::open((db.string() + "-pflege").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(sperre, 0);
    // LOCK_NB makes the test fail at once if the lock is taken, where a plain call would wait. An
    // flock belongs to this open file, so the program, which opens the lock file itself, has to
    // wait for it.
    ASSERT_EQ(::flock(sperre, LOCK_EX | LOCK_NB), 0);
    const fs::path meldung = wurzel / "meldung.txt";
    lauf l{};
    // aufrufen returns only when the program has ended, and the program waits for the lock held
    // here, so the call needs its own thread.
    std::thread zweiter([&] { l = aufrufen("update " + q(db) + " " + q(archiv), meldung.string()); });
    // Waits at most 500 times 10 ms, about five seconds, for the message. As long as the message
    // file does not exist it reads as empty.
    for (int i = 0; i < 500 && lesen(meldung).find("anderes Orvendo") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // EXPECT and not ASSERT: leaving the test here would destroy a thread that has not been
    // joined, which ends the whole test process.
    EXPECT_NE(lesen(meldung).find("anderes Orvendo"), std::string::npos) << lesen(meldung);
    ::flock(sperre, LOCK_UN);
    ::close(sperre);
    // The lock must be released before this, or both sides would wait for each other. The thread
    // writes l, so it may be read only after the join.
    zweiter.join();
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus, "neu\t1\ngeändert\t0\nentfernt\t0\nunverändert\t3\n");
}

TEST_F(werkzeug_test, FilesThatAreNotItsCatalogueComeOutByteForByteUnchanged) {
    struct fall {
        const char* name;
        fs::path datei;
    };
    // SQLite itself would accept the last three: an empty file counts as a new database, and the
    // other two are valid ones. Refusing them is up to the program.
    const fall faelle[] = {
        {"text file", wurzel / "notes.txt"},
        {"empty file", wurzel / "leer.sqlite"},
        {"another program's database", wurzel / "fremd.sqlite"},
        {"a database with a table meta of another schema", wurzel / "meta.sqlite"},
    };
    std::ofstream(faelle[0].datei, std::ios::binary) << "Meine Notizen\nWetter am Montag\n";
    std::ofstream(faelle[1].datei, std::ios::binary);
    sql(faelle[2].datei, "CREATE TABLE kunden(name TEXT); INSERT INTO kunden VALUES('Wetter');");
    sql(faelle[3].datei, "CREATE TABLE meta(name TEXT PRIMARY KEY, wert TEXT NOT NULL);"
                         "INSERT INTO meta VALUES('schema', '7'); CREATE TABLE seiten(pfad BLOB);");
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string vorher = lesen(f.datei);
        for (const std::string& befehl : {"search " + q(f.datei) + " Wetter", "history " + q(f.datei) + " 150",
                                          "update " + q(f.datei) + " " + q(archiv)}) {
            SCOPED_TRACE(befehl);
            const fs::path meldung = wurzel / "meldung.txt";
            EXPECT_EQ(aufrufen(befehl, meldung.string()).code, 3);
            EXPECT_NE(lesen(meldung).find(f.datei.filename().string()), std::string::npos) << lesen(meldung);
            // Compared after each command, so a change shows up under the command that made it.
            EXPECT_EQ(lesen(f.datei), vorher);
            // SQLite puts these files beside a database when it writes to it or uses a write-ahead
            // log.
            for (const char* anhang : {"-wal", "-shm", "-journal"})
                EXPECT_FALSE(fs::exists(f.datei.string() + anhang)) << anhang;
        }
    }
}

TEST_F(werkzeug_test, SearchAndHistoryOnlyReadTheCatalogue) {
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    const std::string vorher = lesen(db);
    EXPECT_EQ(aufrufen("search " + q(db) + " wetter").code, 0);
    EXPECT_EQ(aufrufen("history " + q(db) + " 150").code, 0);
    EXPECT_EQ(lesen(db), vorher);
    // a catalogue of another layout is left for the next update to rebuild
    sql(db, "PRAGMA user_version = 1");
    const std::string alt = lesen(db);
    EXPECT_EQ(aufrufen("search " + q(db) + " wetter").code, 3);
    EXPECT_EQ(aufrufen("history " + q(db) + " 150").code, 3);
    EXPECT_EQ(lesen(db), alt);
    // All three pages count as new although their files are untouched, so the old entries were not
    // carried over.
    EXPECT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).aus, "neu\t3\ngeändert\t0\nentfernt\t0\nunverändert\t0\n");
    EXPECT_EQ(aufrufen("search " + q(db) + " wetter").code, 0);
}

TEST_F(werkzeug_test, AMissingFolderKeepsItsEntriesAndExitsWithFour) {
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    const fs::path weg = wurzel / "umbenannt";
    fs::rename(archiv, weg);  // an unplugged disk looks the same
    const fs::path meldung = wurzel / "meldung.txt";
    lauf l = aufrufen("update " + q(db) + " " + q(archiv), meldung.string());
    EXPECT_EQ(l.code, 4);
    // Nothing is counted as removed, and the search below still finds all three pages.
    EXPECT_EQ(l.aus, "neu\t0\ngeändert\t0\nentfernt\t0\nunverändert\t0\n");
    EXPECT_NE(lesen(meldung).find(archiv.string()), std::string::npos) << lesen(meldung);
    EXPECT_EQ(zeilen_von(aufrufen("search " + q(db) + " wetter").aus).size(), 3u);
    // back again: nothing changed
    fs::rename(weg, archiv);
    EXPECT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).aus, "neu\t0\ngeändert\t0\nentfernt\t0\nunverändert\t3\n");
}

TEST_F(werkzeug_test, EveryHitIsOneLineAndItsEscapedPathLeadsBackToTheFile) {
    const fs::path ordner = archiv / "sonder";
    fs::create_directories(ordner);
    // a name that would forge a second hit line, and a name that is no UTF-8
    const std::string gefaelscht = "x\t150\t01\t4\tWetter gefälscht\netc-passwd\\n\r.htt";
    // In this name 0xff cannot occur in UTF-8, while c2 85 is valid UTF-8 for a control character
    // that some readers take for a line break.
    const std::string kaputt = "P\xff\x01\x7f\xc2\x85.htt";
    for (const std::string& name : {gefaelscht, kaputt}) {
        // The page is built by hand because seite picks the file name itself.
        orvendo::bauer::kopf k;
        k.seitennummer = 0x150;
        k.text = "SENDER 18:00:00";
        orvendo::bauer::seitendatei d(k);
        d.zeile(4, "Wetter Sonder");
        orvendo::bauer::datei_schreiben(ordner / name, d);
    }
    ASSERT_EQ(aufrufen("update " + q(db) + " " + q(archiv)).code, 0);
    const lauf l = aufrufen("search " + q(db) + " sonder");
    EXPECT_EQ(l.code, 0);
    const auto zeilen = zeilen_von(l.aus);
    ASSERT_EQ(zeilen.size(), 2u) << l.aus;
    std::vector<std::string> gefunden;
    for (const std::string& z : zeilen) {
        const auto f = felder_von(z);
        // Five fields although the forged name holds tabs of its own, so those were escaped.
        ASSERT_EQ(f.size(), 5u) << z;
        EXPECT_EQ(f[1], "150");
        EXPECT_EQ(f[4], "Wetter Sonder");
        const std::string pfad = entmaskiert(f[0]);
        // Unescaping must give the exact bytes of the name; one wrong byte and no such file
        // exists.
        EXPECT_TRUE(fs::is_regular_file(pfad)) << f[0];
        gefunden.push_back(fs::path(pfad).filename().string());
    }
    // Sorted so that the order of the two hits does not matter; P comes before x.
    std::sort(gefunden.begin(), gefunden.end());
    EXPECT_EQ(gefunden, (std::vector<std::string>{kaputt, gefaelscht}));
}

}  // namespace
