/*
 * Fills a catalogue in memory through seite_eintragen, queries it with suchen and geschichte, and
 * compares the paths, hit rows and marked ranges that come back. The helper seite() turns a few
 * values into a complete page record, and pfade() reduces a search to its paths in result order,
 * so one comparison checks both the hits and their order. suche_beispiel adds a fixed set of pages
 * whose words and broadcast times decide the expected lists: a changed or added page there can
 * affect many cases. GoogleTest builds the fixture anew for each test, so no pages carry over.
 */
#include "katalog/suche.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "katalog/pflege.hpp"

namespace orvendo::katalog {
namespace {

// Pages straight into a catalogue in memory: path, page, broadcast time, header, rows.
struct katalog_im_speicher : ::testing::Test {
    // An in-memory SQLite database starts empty and is gone when its connection closes, so nothing
    // needs clearing up.
    datenbank db{":memory:"};

    // zeit is written as year, month, day, hour, minute and second in one number. inhalt stands
    // for the content hash and is the same for all pages by default, so a test about identical
    // copies has to pass its own values.
    void seite(const std::string& pfad, int nummer, std::int64_t zeit, const std::string& kopf,
               std::initializer_list<std::pair<int, const char*>> zeilen, const std::string& inhalt = "0",
               int unterseite = 0) {
        gefundene_datei f;
        f.pfad = pfad;
        f.quelle = "/archiv";
        // the folder name carries the date, the header the clock: zeit comes back as given
        const std::int64_t datum = zeit / 1000000, uhr = zeit % 1000000;
        char ordner[32], uhr_text[32];
        // For 19970317120000, datum is 19970317 and uhr is 120000. Dividing by 10000 gives 1997,
        // dividing by 100 and taking the last two digits gives 03, and the remainder is 17: the
        // folder is "1997-03-17".
        std::snprintf(ordner, sizeof ordner, "%04d-%02d-%02d", static_cast<int>(datum / 10000),
                      static_cast<int>(datum / 100 % 100), static_cast<int>(datum % 100));
        // The leading blank keeps the clock apart from the header text, as in "ZDF 102 12:00:00".
        // The clock becomes part of the stored header.
        std::snprintf(uhr_text, sizeof uhr_text, " %02d:%02d:%02d", static_cast<int>(uhr / 10000),
                      static_cast<int>(uhr / 100 % 100), static_cast<int>(uhr % 100));
        f.unterordner = ordner;
        seiten_daten d;
        d.seite = nummer;
        d.unterseite = unterseite;
        d.kopf = kopf + uhr_text;
        d.inhalt = inhalt;
        for (const auto& [y, text] : zeilen) d.zeilen[static_cast<std::size_t>(y - 1)] = text;
        // Takes the title from the rows just filled in, so this must come after the loop above.
        d.titel = titel_aus_zeilen(d.zeilen);
        // ASSERT leaves only this helper, not the test that called it. A page that could not be
        // stored is reported, but the test runs on without it.
        ASSERT_TRUE(seite_eintragen(db, f, d));
    }

    // Uses no limit. A rejected query fails the expectation and yields an empty list; without that
    // expectation, cases that expect no hits would pass on a bad query.
    std::vector<std::string> pfade(std::string_view anfrage, reihenfolge r = reihenfolge::neueste_zuerst) {
        const auto e = suchen(db, anfrage, r, alle_treffer);
        EXPECT_TRUE(std::holds_alternative<std::vector<treffer>>(e));
        std::vector<std::string> aus;
        if (const auto* t = std::get_if<std::vector<treffer>>(&e))
            for (const treffer& x : *t) aus.push_back(x.seite.pfad);
        return aus;
    }
};

// The pages are not inserted in order of time: umbruch comes last but is the oldest. Newest first
// is therefore wetter, umgekehrt, abend, election, mueller, umbruch, which neither insert order
// nor its reverse would give.
struct suche_beispiel : katalog_im_speicher {
    void SetUp() override {
        ASSERT_TRUE(db.offen());
        seite("mueller", 0x100, 19970317120000, "ARD Text 100", {{3, "Müller gewinnt die Wahl"}});
        seite("election", 0x101, 19970318120000, "TF1 101", {{5, "Élection présidentielle"}});
        seite("abend", 0x102, 19970319120000, "ZDF 102", {{2, "heute abend im Ersten"}});
        seite("umgekehrt", 0x103, 19970320120000, "ZDF 103", {{2, "abend heute"}});
        seite("wetter", 0x104, 19970321120000, "ZDF 104", {{7, "Wettervorhersage für morgen"}});
        // The phrase "heute abend" runs from the end of row 10 into the start of row 11, so it is
        // found only if the rows are searched as one running text.
        seite("umbruch", 0x105, 19970316120000, "ZDF 105", {{10, "Ende der Zeile heute"}, {11, "abend geht es weiter"}});
    }
};

TEST_F(suche_beispiel, CaseAccentsWordsPhrasesAndPrefixes) {
    struct fall {
        const char* name;
        const char* anfrage;
        std::vector<std::string> pfade;  // newest first
    };
    // Lists are in result order, not sorted. "wetter" finds nothing because the page has only the
    // longer word Wettervorhersage, which "wett*" does reach.
    const fall faelle[] = {
        {"accents left out", "muller", {"mueller"}},
        {"case left out", "MÜLLER", {"mueller"}},
        {"accent on a capital", "election", {"election"}},
        {"accent in the query", "ÉLECTION", {"election"}},
        {"words anywhere", "heute abend", {"umgekehrt", "abend", "umbruch"}},
        {"phrase keeps the order", "\"heute abend\"", {"abend", "umbruch"}},
        {"prefix", "wett*", {"wetter"}},
        {"whole words only", "wetter", {}},
        {"all words needed", "morgen wahl", {}},
        {"header text is searched too", "TF1", {"election"}},
        {"SQL in the query finds nothing", "x'); DROP TABLE seiten;--", {}},
        {"an operator word is a word", "NOT", {}},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(pfade(f.anfrage), f.pfade);
    }
    EXPECT_EQ(seiten_anzahl(db), 6);  // nothing dropped by the query with SQL in it
}

TEST_F(suche_beispiel, ExcludedWordsAndAlternatives) {
    struct fall {
        const char* name;
        const char* anfrage;
        std::vector<std::string> pfade;  // newest first
    };
    // OR binds first, so "heute OR wahl abend" needs abend in any case and leaves mueller out.
    // Excluding the phrase "heute abend" keeps only umgekehrt, which has the same two words the
    // other way round.
    const fall faelle[] = {
        {"without a word", "heute -ersten", {"umgekehrt", "umbruch"}},
        {"without a phrase", "heute -\"heute abend\"", {"umgekehrt"}},
        {"without a prefix", "abend -erst*", {"umgekehrt", "umbruch"}},
        {"either word", "wahl OR wettervorhersage", {"wetter", "mueller"}},
        {"either, and another", "heute OR wahl abend", {"umgekehrt", "abend", "umbruch"}},
        {"either, but not", "wahl OR wettervorhersage -morgen", {"mueller"}},
        {"NOT is a word", "heute NOT abend", {}},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(pfade(f.anfrage), f.pfade);
    }
}

TEST_F(katalog_im_speicher, GermanSpellingsFindEachOtherAndOtherLanguagesAreFoundAsWritten) {
    // Counts up by one for each page and so moves only the seconds. The list may hold at most 60
    // pages before the clock would read 60 seconds.
    std::int64_t zeit = 19970301120000;
    for (const auto& [pfad, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"duesseldorf", "Wetter in Düsseldorf"},
             {"flughafen", "Flughafen Duesseldorf"},
             {"strasse", "Sperrung der Straße"},
             {"orleans", "Élection à Orléans, fête"},
             {"polen", "Pogoda w Łodzi i Gdańsku"},
             {"moskau", "Погода в Москве"},
             {"quelle", "Quelle: dpa"},
             {"neue", "neue Regierung"},
             {"wasser", "Wasser"},
             {"masse", "Masse"},
             {"masze", "Maße"},
             {"malmoe", "Malmö"},
             {"muenchen", "Mu\u0308nchen"},  // the umlaut as a mark placed on the u
         })
        seite(pfad, 0x100, zeit++, "ARD", {{3, text}});
    struct fall {
        const char* anfrage;
        std::vector<std::string> pfade;  // sorted
    };
    // A word with an umlaut is found by its plain letter and by its spelling with e: Malmo and
    // Malmoe both reach Malmö. It does not work between those two, so Dusseldorf misses the page
    // that spells Duesseldorf. Quelle, neue and Wasser hold ue or ss by nature and must still be
    // found as written.
    const fall faelle[] = {
        {"Düsseldorf", {"duesseldorf", "flughafen"}},
        {"Duesseldorf", {"duesseldorf", "flughafen"}},
        {"DÜSSELDORF", {"duesseldorf", "flughafen"}},
        {"Dusseldorf", {"duesseldorf"}},  // accents left out, as before
        {"Düss*", {"duesseldorf", "flughafen"}},
        {"Duess*", {"duesseldorf", "flughafen"}},
        {"\"in Düsseldorf\"", {"duesseldorf"}},
        {"Straße", {"strasse"}},
        {"Strasse", {"strasse"}},
        {"STRASSE", {"strasse"}},
        {"Stra*", {"strasse"}},
        {"Orléans", {"orleans"}},
        {"orleans", {"orleans"}},
        {"fête", {"orleans"}},
        {"Łodzi", {"polen"}},
        {"Gdańsku", {"polen"}},
        {"Москве", {"moskau"}},
        {"МОСКВЕ", {"moskau"}},
        {"Quelle", {"quelle"}},
        {"neue", {"neue"}},
        {"Wasser", {"wasser"}},
        {"Masse", {"masse", "masze"}},
        {"Maße", {"masse", "masze"}},
        {"Malmö", {"malmoe"}},
        {"Malmo", {"malmoe"}},
        {"Malmoe", {"malmoe"}},
        {"München", {"muenchen"}},
        {"Muenchen", {"muenchen"}},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.anfrage);
        auto gefunden = pfade(f.anfrage);
        // Order is not the point here. The expected lists have to be in alphabetical order to
        // match.
        std::sort(gefunden.begin(), gefunden.end());
        EXPECT_EQ(gefunden, f.pfade);
    }
    // the mark covers the word as the page spells it
    const auto e = std::get<std::vector<treffer>>(suchen(db, "Strasse", reihenfolge::neueste_zuerst, 10));
    ASSERT_EQ(e.size(), 1u);
    ASSERT_EQ(e[0].zeilen.size(), 1u);
    ASSERT_EQ(e[0].zeilen[0].markiert.size(), 1u);
    // The range is in bytes and its end is exclusive. The word begins after the 13 bytes of
    // "Sperrung der " and is 7 bytes long, as ß takes two, so the pair is 13 and 20.
    const auto [von, bis] = e[0].zeilen[0].markiert[0];
    EXPECT_EQ(e[0].zeilen[0].text.substr(von, bis - von), "Straße");
    const auto m = std::get<std::vector<treffer>>(suchen(db, "Muenchen", reihenfolge::neueste_zuerst, 10));
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(m[0].zeilen.size(), 1u);
    ASSERT_EQ(m[0].zeilen[0].markiert.size(), 1u);
    // The query has 8 bytes, but the word on the page has 9, as the combining mark takes two. A
    // range measured by the query's length would cut off the final n.
    EXPECT_EQ(m[0].zeilen[0].text.substr(m[0].zeilen[0].markiert[0].first,
                                         m[0].zeilen[0].markiert[0].second - m[0].zeilen[0].markiert[0].first),
              "Mu\u0308nchen");
}

TEST_F(katalog_im_speicher, FilesThatHoldNoPageAreLeftOutOfSearchAndHistory) {
    gefundene_datei f;
    f.pfad = "/archiv/leer.htt";
    f.quelle = "/archiv";
    seiten_daten ohne;  // page 0: no header record read
    ohne.zeilen[2] = "Wetter ohne Kopf";
    // The file is still accepted into the catalogue; it is searches and the history that have to
    // pass over page 0. Both result orders are checked for that.
    ASSERT_TRUE(seite_eintragen(db, f, ohne));
    seite("mit", 0x100, 19970301120000, "ARD", {{3, "Wetter mit Kopf"}});
    EXPECT_EQ(pfade("wetter"), std::vector<std::string>{"mit"});
    EXPECT_EQ(pfade("wetter", reihenfolge::nach_seite), std::vector<std::string>{"mit"});
    EXPECT_TRUE(geschichte(db, 0).empty());
}

TEST_F(suche_beispiel, AGivenUpSearchStopsWithoutResults) {
    std::atomic<bool> abbrechen{true};
    db.abbruch_setzen(&abbrechen);
    // The flag is up before the search begins. The result is an empty list and not an
    // anfrage_fehler, so a caller can tell a stopped search from one without hits only by asking
    // db.fehler().
    const auto e = suchen(db, "heute OR abend OR wahl", reihenfolge::neueste_zuerst, alle_treffer);
    ASSERT_TRUE(std::holds_alternative<std::vector<treffer>>(e));
    EXPECT_TRUE(std::get<std::vector<treffer>>(e).empty());
    ASSERT_TRUE(db.fehler().has_value());
    // SQLite keeps the primary code in the low byte, so the mask also accepts an extended form of
    // it.
    EXPECT_EQ(db.fehler()->kode & 0xFF, 9);  // SQLITE_INTERRUPT
    // and searches again once the flag is down
    abbrechen = false;
    db.fehler_vergessen();
    EXPECT_EQ(pfade("abend").size(), 3u);
}

TEST_F(suche_beispiel, ResultsNewestFirstOrGroupedByPage) {
    // Shares page 0x102 with abend but is over a year older. By time it comes last; grouped by
    // page it follows abend directly, ahead of 0x103 and 0x105, as the newest comes first within a
    // page.
    seite("abend_alt", 0x102, 19960101120000, "ZDF 102", {{2, "heute abend"}});
    EXPECT_EQ(pfade("abend"), (std::vector<std::string>{"umgekehrt", "abend", "umbruch", "abend_alt"}));
    EXPECT_EQ(pfade("abend", reihenfolge::nach_seite),
              (std::vector<std::string>{"abend", "abend_alt", "umgekehrt", "umbruch"}));
}

TEST_F(suche_beispiel, HitRowsComeWithTheHitsMarked) {
    const auto e = std::get<std::vector<treffer>>(suchen(db, "muller", reihenfolge::neueste_zuerst, 10));
    ASSERT_EQ(e.size(), 1u);
    ASSERT_EQ(e[0].zeilen.size(), 1u);
    const treffer_zeile& z = e[0].zeilen[0];
    EXPECT_EQ(z.zeile, 3);
    EXPECT_EQ(z.text, "Müller gewinnt die Wahl");
    ASSERT_EQ(z.markiert.size(), 1u);
    // The query was typed without the umlaut, yet the range covers all 7 bytes of the word on the
    // page.
    EXPECT_EQ(z.text.substr(z.markiert[0].first, z.markiert[0].second - z.markiert[0].first), "Müller");
    EXPECT_EQ(e[0].seite.titel, "Müller gewinnt die Wahl");

    // the header row is row 0
    const auto k = std::get<std::vector<treffer>>(suchen(db, "TF1", reihenfolge::neueste_zuerst, 10));
    ASSERT_EQ(k.size(), 1u);
    ASSERT_EQ(k[0].zeilen.size(), 1u);
    EXPECT_EQ(k[0].zeilen[0].zeile, 0);
}

TEST_F(suche_beispiel, APhraseOverARowEndMarksBothRows) {
    const auto e = std::get<std::vector<treffer>>(suchen(db, "\"heute abend\"", reihenfolge::neueste_zuerst, 10));
    ASSERT_EQ(e.size(), 2u);
    // Both pages hold the phrase; umbruch is the older one and so comes second.
    const treffer& t = e[1];
    ASSERT_EQ(t.seite.pfad, "umbruch");
    ASSERT_EQ(t.zeilen.size(), 2u);
    EXPECT_EQ(t.zeilen[0].zeile, 10);
    EXPECT_EQ(t.zeilen[1].zeile, 11);
    ASSERT_EQ(t.zeilen[0].markiert.size(), 1u);
    ASSERT_EQ(t.zeilen[1].markiert.size(), 1u);
    // No end is given to substr because the mark has to reach the end of the row; anything after
    // heute would show up here.
    EXPECT_EQ(t.zeilen[0].text.substr(t.zeilen[0].markiert[0].first), "heute");
    EXPECT_EQ(t.zeilen[1].markiert[0], (std::pair<std::size_t, std::size_t>{0, 5}));
}

TEST_F(suche_beispiel, ABadQueryIsAMessageNotAnError) {
    const auto e = suchen(db, "\"offen", reihenfolge::neueste_zuerst, 10);
    ASSERT_TRUE(std::holds_alternative<anfrage_fehler>(e));
    // A mistake in the query is reported in the result alone and must not be recorded as a
    // database error.
    EXPECT_FALSE(db.fehler().has_value());
}

TEST_F(suche_beispiel, TheLimitKeepsTheNewest) {
    // Three pages contain heute. The limit of 2 drops umbruch, the oldest, so sorting has to come
    // before cutting.
    const auto e = std::get<std::vector<treffer>>(suchen(db, "heute", reihenfolge::neueste_zuerst, 2));
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].seite.pfad, "umgekehrt");
    EXPECT_EQ(e[1].seite.pfad, "abend");
}

TEST_F(katalog_im_speicher, PagesOfTheSameSecondAreAllKeptInInsertOrder) {
    for (int i = 0; i < 5; ++i)
        seite("/gleich/" + std::to_string(i), 0x100 + i, 19970317120000, "ARD", {{1, "Gleichzeitig"}});
    seite("/frueher", 0x200, 19970317115959, "ARD", {{1, "Gleichzeitig"}});
    // With equal times, the page inserted last comes first. /frueher was inserted after all of
    // them but is one second older, so time still counts before insert order.
    EXPECT_EQ(pfade("gleichzeitig"), (std::vector<std::string>{"/gleich/4", "/gleich/3", "/gleich/2", "/gleich/1",
                                                                "/gleich/0", "/frueher"}));
}

TEST_F(katalog_im_speicher, HistoryIsInBroadcastOrderWithIdenticalCopiesGrouped) {
    // inserted out of order; copies b and d are the same page as a, c differs
    seite("/d/c", 0x101, 19970319080000, "BBC 101", {{1, "Neu"}}, "22");
    seite("/d/a", 0x101, 19970317080000, "BBC 101", {{1, "Alt"}}, "11");
    seite("/d/b", 0x101, 19970318080000, "BBC 101", {{1, "Alt"}}, "11");
    seite("/d/d", 0x101, 19970320080000, "BBC 101", {{1, "Alt"}}, "11");
    seite("/d/e", 0x101, 19970318090000, "BBC 101", {{1, "Alt"}}, "11", 2);  // another subpage
    seite("/d/x", 0x102, 19970317080000, "BBC 102", {{1, "Andere Seite"}}, "11");
    const auto h = geschichte(db, 0x101);
    std::vector<std::string> reihe;
    for (const auto& f : h) reihe.push_back(f.pfad);
    // /d/x is missing although its content value equals that of a, because only the page asked for
    // belongs to the history. Subpages are listed together, so e stands between b and c by its
    // time.
    EXPECT_EQ(reihe, (std::vector<std::string>{"/d/a", "/d/b", "/d/e", "/d/c", "/d/d"}));
    const auto gruppen = gleiche_gruppieren(h);
    // The numbers are positions in h: a 0, b 1, e 2, c 3, d 4. d joins a and b even though c was
    // broadcast in between. e has the same content value but is another subpage, so it stays
    // alone. Groups follow the order of their first member.
    EXPECT_EQ(gruppen, (std::vector<std::vector<std::size_t>>{{0, 1, 4}, {2}, {3}}));
    EXPECT_TRUE(geschichte(db, 0x8FF).empty());
}

}  // namespace
}  // namespace orvendo::katalog
